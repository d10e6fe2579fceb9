// Sum the squares of the arguments.
#include <cstdio>
#include <cstdlib>

/** The square of a number. */
static long Square(long n)
{
    return n * n;
}

int main(int argc, char** argv)
{
    long sum = 0;
    for (int i = 1; i < argc; i++)
        sum += Square(std::atol(argv[i]));
    std::printf("%ld\n", sum); /* done */
    return 0;
}
