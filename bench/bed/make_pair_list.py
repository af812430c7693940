#!/usr/bin/python3
"""Builds the base list of the non-ASCII benchmark corpus from its frequent
word pairs.

Usage: make_pair_list.py CORPUS_DIR ROOT

Words are runs of letters (Unicode categories L and M), lower-cased and in
NFC; a pair is two words next to each other on a line with only blanks
between them. Pairs holding a word of a script written without spaces (Han,
kana, Thai and the like) are left out, as this script has no dictionary to
split such runs the way the profiler does. The MAX_PAIRS most frequent pairs
seen at least MIN_COUNT times are listed, grouped into families by their
first word: the most frequent pair of a first word heads the family, the
others are its members.

ROOT/BaseCollo1.txt gets the list (UTF-8), ROOT/phrases.txt its texts.
"""
import collections
import os
import re
import sys
import unicodedata

MIN_COUNT = 3
MAX_PAIRS = 60_000
MIN_PAIRS = 10_000
PAIR = re.compile(r"(?=(?<![^\W\d_])([^\W\d_]+)[ \t]+([^\W\d_]+)(?![^\W\d_]))")
UNSPACED = re.compile("[\u0e00-\u0eff\u1000-\u109f\u1780-\u17ff\u3040-\u30ff"
                      "\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff66-\uff9f]")


def pairs(corpus):
    counts = collections.Counter()
    for name in sorted(os.listdir(corpus)):
        with open(os.path.join(corpus, name), encoding="utf-8", errors="replace") as f:
            for line in f:
                line = unicodedata.normalize("NFC", line.lower())
                for first, second in PAIR.findall(line):
                    if not UNSPACED.search(first + second):
                        counts[first + " " + second] += 1
    return [p for p, n in counts.most_common(MAX_PAIRS) if n >= MIN_COUNT]


def main():
    corpus, root = sys.argv[1:3]
    listed = pairs(corpus)
    if len(listed) < MIN_PAIRS:
        sys.exit("only %d pairs; need %d" % (len(listed), MIN_PAIRS))
    families = {}
    for text in listed:  # most frequent first
        families.setdefault(text.split(" ", 1)[0], []).append(text)
    os.makedirs(root, exist_ok=True)
    with open(os.path.join(root, "BaseCollo1.txt"), "w", encoding="utf-8",
              newline="\r\n") as lst, \
         open(os.path.join(root, "phrases.txt"), "w", encoding="utf-8") as phrases:
        for first in sorted(families):
            head, *members = families[first]
            lst.write(head + "\n")
            lst.writelines("\t" + m + "\n" for m in members)
            phrases.writelines(t + "\n" for t in families[first])
    print("list %s: %d families, %d collocations" % (root, len(families), len(listed)))


if __name__ == "__main__":
    main()
