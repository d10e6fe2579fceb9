% Sum of squares
function s = sumsq(v)
  s = 0;
  for k = 1:numel(v)
    s = s + v(k)^2;
  end
end
