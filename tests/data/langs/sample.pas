{ Print a greeting }
program Hello;
var
  count: integer;
begin
  count := $10;
  writeln('Hello ', count); // done
end.
