# Count the words of a file.
import sys


def count_words(path):
    """Return the number of words in a file."""
    with open(path) as stream:
        return len(stream.read().split())


class Counter(object):
    total = 0

    @staticmethod
    def add(n):
        Counter.total += n * 2


if __name__ == '__main__':
    print(count_words(sys.argv[1]))
