#!/usr/bin/python3
"""Benchmark peer: plain Python set lookups, longest phrase first at each
word, matched words skipped. Usage: peer_dict.py PHRASES OUT FILE..."""
import sys

from peer_text import file_lines, new_counts, read_phrases, write_counts


def main():
    phrases_path, out_path, inputs = sys.argv[1], sys.argv[2], sys.argv[3:]
    phrases = set(read_phrases(phrases_path))
    longest_by_first = {}
    for phrase in phrases:
        words = phrase.split()
        longest_by_first[words[0]] = max(len(words), longest_by_first.get(words[0], 0))
    counts = new_counts()
    for path in inputs:
        for line in file_lines(path):
            words = line.split()
            i = 0
            while i < len(words):
                step = 1
                for length in range(min(longest_by_first.get(words[i], 0), len(words) - i), 1, -1):
                    candidate = " ".join(words[i:i + length])
                    if candidate in phrases:
                        counts[candidate] += 1
                        step = length
                        break
                i += step
    write_counts(out_path, counts)


if __name__ == "__main__":
    main()
