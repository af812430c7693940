#!/usr/bin/python3
"""Builds the benchmark corpus: English text shipped by Debian packages,
cut into files of about the same size at line boundaries.

Usage: prepare_corpus.py OUT_DIR

Sources: the dictd dictionaries (gcide, foldoc, jargon, devil), the WordNet
glosses, the fortune cookie files and the King James Bible. Each source is
cut into pieces of CHUNK_BYTES, preferring to cut at a blank line, and the
pieces are named <source>-<nnn>.txt.
"""
import gzip
import os
import subprocess
import sys

DICTD = "/usr/share/dictd"
WORDNET = "/usr/share/wordnet"
FORTUNES = "/usr/share/games/fortunes"
CHUNK_BYTES = 560_000
MIN_TOTAL_BYTES = 50_000_000
MIN_FILES = 100
MAX_FILES = 256  # the profiler takes at most this many input files in one run


def dictd_text(name):
    with gzip.open(os.path.join(DICTD, name + ".dict.dz"), "rb") as f:
        return f.read()


def wordnet_glosses():
    lines = []
    for pos in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(WORDNET, "data." + pos), "rb") as f:
            for line in f:
                if line.startswith(b"  "):  # licence header
                    continue
                bar = line.find(b" | ")
                if bar >= 0:
                    lines.append(line[bar + 3:].rstrip() + b"\n")
    return b"".join(lines)


def fortune_text():
    """The English fortune files: those of the packages fortunes and
    fortunes-min, so that the other languages' packages, which put files
    and folders beside them, are left out."""
    owned = set(subprocess.run(["dpkg-query", "-L", "fortunes", "fortunes-min"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               check=True, text=True).stdout.split("\n"))
    parts = []
    for name in sorted(os.listdir(FORTUNES)):
        path = os.path.join(FORTUNES, name)
        if ("." in name or name == "ascii-art" or os.path.islink(path)
                or path not in owned):
            continue
        with open(path, "rb") as f:
            parts.append(f.read())
    return b"".join(parts)


def bible_text():
    env = dict(os.environ, COLUMNS="80")
    return subprocess.run(["bible", "gen1:1-rev22:21"], stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, check=True, env=env).stdout


SOURCES = [
    ("gcide", lambda: dictd_text("gcide")),
    ("foldoc", lambda: dictd_text("foldoc")),
    ("jargon", lambda: dictd_text("jargon")),
    ("devil", lambda: dictd_text("devil")),
    ("wordnet", wordnet_glosses),
    ("fortunes", fortune_text),
    ("kjv", bible_text),
]


def chunks(text):
    """Pieces of about CHUNK_BYTES, cut after a blank line where one comes
    within a further tenth of the size, else after any line."""
    start = 0
    while start < len(text):
        if len(text) - start <= CHUNK_BYTES * 1.1:
            yield text[start:]
            return
        target = start + CHUNK_BYTES
        cut = text.find(b"\n\n", target, target + CHUNK_BYTES // 10)
        if cut < 0:
            cut = text.find(b"\n", target)
        if cut < 0:
            yield text[start:]
            return
        yield text[start:cut + 1]
        start = cut + 1
        while text.startswith(b"\n", start):
            start += 1


def write_corpus(out_dir, sources):
    """Cuts the text of each (name, load) source into files NAME-001.txt, ...
    in out_dir; returns the number of files and of bytes written."""
    os.makedirs(out_dir, exist_ok=True)
    total = 0
    count = 0
    for name, load in sources:
        for i, piece in enumerate(chunks(load()), 1):
            with open(os.path.join(out_dir, "%s-%03d.txt" % (name, i)), "wb") as f:
                f.write(piece)
            total += len(piece)
            count += 1
    print("corpus: %d files, %.1f MB in %s" % (count, total / 1e6, out_dir))
    return count, total


def main():
    count, total = write_corpus(sys.argv[1], SOURCES)
    if total < MIN_TOTAL_BYTES or not MIN_FILES <= count <= MAX_FILES:
        sys.exit("corpus out of bounds: need >= %d bytes in %d..%d files"
                 % (MIN_TOTAL_BYTES, MIN_FILES, MAX_FILES))


if __name__ == "__main__":
    main()
