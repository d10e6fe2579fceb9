C     Fortran 77 sample
      program hello
      integer i
      do 10 i = 1, 3
         write (*,*) 'Hello', i
   10 continue
      end
