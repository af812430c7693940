#!/usr/bin/env python3
"""Writes the corpus and list of the peak-memory benchmark.

Usage: make_corpus.py OUT_DIR TOTAL_MB FILES [one-line]

OUT_DIR/root/BaseCollo1.txt: 20,000 families of five collocations, 100,000
distinct texts "q" + four letters + " " + a second word. OUT_DIR/corpus-FILES/:
FILES text files of TOTAL_MB / FILES megabytes each, lines of filler words with
listed collocations among them, so that a run finds nearly every collocation of
the list and the node store spills over into its node file. With "one-line",
each file is one line: the same text with its line ends made blanks.
"""
import os
import random
import string
import sys

FAMILIES = 20000
MEMBERS = ("za", "zb", "zc", "zd", "ze")
FILLER = "the of and to in a is that for it as was with be by on not he this are or his from at which".split()


def collocation(family, member):
    letters = []
    for _ in range(4):
        letters.append(string.ascii_lowercase[family % 26])
        family //= 26
    return "q" + "".join(reversed(letters)) + " " + member


def write_list(root):
    os.makedirs(root, exist_ok=True)
    with open(os.path.join(root, "BaseCollo1.txt"), "w", newline="") as out:
        for family in range(FAMILIES):
            for index, member in enumerate(MEMBERS):
                out.write(("\t" if index else "") + collocation(family, member) + "\r\n")


def block(rng, size):
    """About size bytes of text lines, each of filler words and two collocations."""
    lines = []
    total = 0
    while total < size:
        words = rng.choices(FILLER, k=12)
        for _ in range(2):
            words.insert(rng.randrange(len(words)),
                         collocation(rng.randrange(FAMILIES), rng.choice(MEMBERS)))
        line = " ".join(words) + ".\n"
        lines.append(line)
        total += len(line)
    return "".join(lines)


def write_corpus(folder, total_mb, files, one_line):
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(1)
    # A few distinct 1 MB blocks, repeated in turn: fast to write, and every
    # file still holds collocations from all over the list.
    blocks = [block(rng, 1 << 20) for _ in range(16)]
    if one_line:
        blocks = [text.replace("\n", " ") for text in blocks]
    blocks = [text.encode() for text in blocks]
    per_file = total_mb // files
    for number in range(files):
        with open(os.path.join(folder, "part%03d.txt" % number), "wb") as out:
            for k in range(per_file):
                out.write(blocks[(number + k) % len(blocks)])
            if one_line:
                out.write(b"\n")


def main():
    out_dir, total_mb, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    one_line = sys.argv[4:] == ["one-line"]
    write_list(os.path.join(out_dir, "root"))
    write_corpus(os.path.join(out_dir, "corpus-%d" % files), total_mb, files, one_line)


if __name__ == "__main__":
    main()
