% a circle
beginfig(1);
  draw fullcircle scaled 2cm;
endfig;
end
