#!/usr/bin/python3
"""Adds pattern entries to a benchmark base list.

Usage: make_pattern_list.py LIST_ROOT OUT_ROOT [COUNT]

OUT_ROOT/BaseCollo1.txt gets LIST_ROOT's BaseCollo1.txt and, after it, COUNT
(default 1,000) new families headed by a pattern made from heads spread
evenly over the list, in turn: a gap after the first word ("take ... into
account"), a one-word slot in place of a middle word ("take * account", for
heads of three words or more, else a gap) and a wildcard ending on the last
word ("take into acco*").
"""
import os
import sys


def pattern_of(words, kind):
    if kind == 1 and len(words) >= 3:
        middle = len(words) // 2
        return words[:middle] + ["*"] + words[middle + 1:]
    if kind == 2:
        last = words[-1]
        return words[:-1] + [last[:max(3, len(last) - 2)] + "*"]
    return words[:1] + ["..."] + words[1:]


def main():
    source, out = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    with open(os.path.join(source, "BaseCollo1.txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    heads = [line for line in lines if line and not line[0].isspace()]
    step = max(1, len(heads) // count)
    written = set(lines)
    patterns = []
    for i, head in enumerate(heads[::step][:count]):
        text = " ".join(pattern_of(head.split(), i % 3))
        if text not in written:
            written.add(text)
            patterns.append(text)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "BaseCollo1.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines + patterns) + "\n")
    print(f"{len(patterns)} patterns added to {len(lines)} lines")


if __name__ == "__main__":
    main()
