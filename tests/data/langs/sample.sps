-- a package
create or replace package counter as
  procedure increment(amount in number);
end counter;
