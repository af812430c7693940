#!/usr/bin/python3
"""Benchmark peer: NLTK's multi-word expression tokenizer; every merged
token is one occurrence. Usage: peer_nltk.py PHRASES OUT FILE..."""
import sys

from nltk.tokenize import MWETokenizer

from peer_text import file_lines, new_counts, read_phrases, write_counts


def main():
    phrases_path, out_path, inputs = sys.argv[1], sys.argv[2], sys.argv[3:]
    tokenizer = MWETokenizer([tuple(p.split()) for p in read_phrases(phrases_path)],
                             separator=" ")
    counts = new_counts()
    for path in inputs:
        for line in file_lines(path):
            for token in tokenizer.tokenize(line.split()):
                if " " in token:
                    counts[token] += 1
    write_counts(out_path, counts)


if __name__ == "__main__":
    main()
