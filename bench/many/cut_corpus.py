#!/usr/bin/env python3
"""Cuts a corpus into a number of files of nearly equal line counts.

Usage: cut_corpus.py SOURCE_DIR OUT_DIR FILES

The .txt files of SOURCE_DIR are taken in name order and their lines (bytes
as they are, line ends kept) dealt out in order, so the files together hold
the corpus's lines once each, in order.
"""
import pathlib
import sys


def main():
    source, out, files = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), int(sys.argv[3])
    lines = []
    for path in sorted(source.glob("*.txt")):
        text = path.read_bytes()
        if text and not text.endswith(b"\n"):
            text += b"\n"
        lines.extend(text.splitlines(keepends=True))
    out.mkdir(parents=True, exist_ok=True)
    width = len(str(files))
    for i in range(files):
        part = lines[i * len(lines) // files:(i + 1) * len(lines) // files]
        (out / f"part-{i + 1:0{width}d}.txt").write_bytes(b"".join(part))


if __name__ == "__main__":
    main()
