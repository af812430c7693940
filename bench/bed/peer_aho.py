#!/usr/bin/python3
"""Benchmark peer: Aho-Corasick automaton over the phrases, longest
non-overlapping matches. Usage: peer_aho.py PHRASES OUT FILE...

Every word is wrapped in blanks on both sides (" make  up "), phrases and
text alike, so a match starts and ends at word boundaries and two adjacent
matches do not share a blank.
"""
import sys

import ahocorasick

from peer_text import file_lines, new_counts, read_phrases, write_counts


def wrapped(words):
    return " " + "  ".join(words) + " "


def main():
    phrases_path, out_path, inputs = sys.argv[1], sys.argv[2], sys.argv[3:]
    automaton = ahocorasick.Automaton()
    for phrase in read_phrases(phrases_path):
        automaton.add_word(wrapped(phrase.split()), phrase)
    automaton.make_automaton()
    counts = new_counts()
    for path in inputs:
        text = "\n".join(wrapped(line.split()) for line in file_lines(path))
        for _, phrase in automaton.iter_long(text):
            counts[phrase] += 1
    write_counts(out_path, counts)


if __name__ == "__main__":
    main()
