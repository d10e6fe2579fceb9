! Sum of an array
program total
  implicit none
  integer :: i
  real :: values(3) = (/ 1.0, 2.0, 3.0 /)
  print *, sum(values)
end program total
