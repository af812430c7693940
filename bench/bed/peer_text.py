"""Text preparation shared by the Python peers of the benchmark.

The peers see running text the way the profiler does, as near as a few
lines of Python allow: ASCII letters lower-cased, words made of letters and
digits, everything else a word break, lines kept apart so that no match
spans a line end.
"""
import collections

_KEEP = b"abcdefghijklmnopqrstuvwxyz0123456789\n"
_TABLE = bytes(
    c + 32 if 65 <= c <= 90 else c if bytes([c]) in _KEEP else 32
    for c in range(256))


def read_phrases(path):
    with open(path, encoding="ascii") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def file_lines(path):
    """The file's lines, lower-cased, with every non-word byte a blank."""
    with open(path, "rb") as f:
        return f.read().translate(_TABLE).decode("ascii").split("\n")


def write_counts(path, counts):
    """Counts by phrase, highest first, ties alphabetically."""
    found = sorted(((n, p) for p, n in counts.items() if n), key=lambda e: (-e[0], e[1]))
    with open(path, "w") as f:
        for n, p in found:
            f.write("%d\t%s\n" % (n, p))


def new_counts():
    return collections.Counter()
