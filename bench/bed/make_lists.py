#!/usr/bin/python3
"""Builds the benchmark's base lists from WordNet's multi-word lemmas.

Usage: make_lists.py LARGE_ROOT SMALL_ROOT

Every lemma of two to ten words (underscores, hyphens and apostrophes read
as word breaks, so that the entry is written the way the profiler splits
running text) heads one family. Nouns get their plural as a member, verbs
the inflected forms of their first word ("take part": "takes part", "took
part", "taken part", "taking part"). A text is listed once: a member that is
already a head or a member elsewhere is left out.

LARGE_ROOT/BaseCollo1.txt gets every family in alphabetical order,
SMALL_ROOT/BaseCollo1.txt every tenth of them. Beside each list,
phrases.txt holds all its collocation texts, one a line, for the peers.
"""
import os
import re
import sys

WORDNET = "/usr/share/wordnet"
MIN_LARGE_FAMILIES = 50_000
SMALL_EVERY = 10
WORD_BREAKS = str.maketrans("_-'", "   ")
LISTED = re.compile(r"[a-z]+( [a-z]+){1,9}")
VOWELS = "aeiou"


def lemmas(pos):
    with open(os.path.join(WORDNET, "index." + pos), encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):  # licence header
                continue
            text = " ".join(line.split(" ", 1)[0].translate(WORD_BREAKS).split())
            if LISTED.fullmatch(text):
                yield text


def exceptions(pos):
    """Irregular forms by base form, from WordNet's exception list."""
    forms = {}
    with open(os.path.join(WORDNET, pos + ".exc"), encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 2 and fields[0].isalpha():
                for base in fields[1:]:
                    forms.setdefault(base, []).append(fields[0])
    return forms


def short_cvc(word):
    """get, run, stop: a final consonant that doubles before -ed and -ing."""
    return (len(word) in (3, 4) and word[-1] not in VOWELS + "wxy"
            and word[-2] in VOWELS and word[-3] not in VOWELS)


def plural(word, irregular):
    if word in irregular:
        return irregular[word]
    if re.search(r"(s|x|z|ch|sh)$", word):
        return [word + "es"]
    if re.search(r"[^aeiou]y$", word):
        return [word[:-1] + "ies"]
    return [word + "s"]


def verb_forms(word, irregular):
    forms = list(irregular.get(word, []))
    forms.append(plural(word, {})[0])
    if not any(f.endswith("ing") for f in forms):
        if word.endswith("ie"):
            forms.append(word[:-2] + "ying")
        elif word.endswith("e") and not word.endswith(("ee", "ye", "oe")):
            forms.append(word[:-1] + "ing")
        elif short_cvc(word):
            forms.append(word + word[-1] + "ing")
        else:
            forms.append(word + "ing")
    if word not in irregular:
        if word.endswith("e"):
            forms.append(word + "d")
        elif re.search(r"[^aeiou]y$", word):
            forms.append(word[:-1] + "ied")
        elif short_cvc(word):
            forms.append(word + word[-1] + "ed")
        else:
            forms.append(word + "ed")
    return forms


def families():
    """Head text -> member texts, heads in alphabetical order."""
    members = {}
    plurals = exceptions("noun")
    for text in lemmas("noun"):
        words = text.split()
        members.setdefault(text, []).extend(
            " ".join(words[:-1] + [p]) for p in plural(words[-1], plurals))
    verbs = exceptions("verb")
    for text in lemmas("verb"):
        words = text.split()
        members.setdefault(text, []).extend(
            " ".join([f] + words[1:]) for f in verb_forms(words[0], verbs))
    for pos in ("adj", "adv"):
        for text in lemmas(pos):
            members.setdefault(text, [])
    listed = set(members)
    result = {}
    for head in sorted(members):
        kept = []
        for member in members[head]:
            if member not in listed:
                listed.add(member)
                kept.append(member)
        result[head] = kept
    return result


def write_list(root, heads, members):
    os.makedirs(root, exist_ok=True)
    with open(os.path.join(root, "BaseCollo1.txt"), "w", newline="\r\n") as lst, \
         open(os.path.join(root, "phrases.txt"), "w") as phrases:
        for head in heads:
            lst.write(head + "\n")
            phrases.write(head + "\n")
            for member in members[head]:
                lst.write("\t" + member + "\n")
                phrases.write(member + "\n")
    texts = len(heads) + sum(len(members[h]) for h in heads)
    print("list %s: %d families, %d collocations" % (root, len(heads), texts))


def main():
    large_root, small_root = sys.argv[1:3]
    members = families()
    heads = list(members)
    if len(heads) < MIN_LARGE_FAMILIES:
        sys.exit("only %d families; need %d" % (len(heads), MIN_LARGE_FAMILIES))
    write_list(large_root, heads, members)
    write_list(small_root, heads[::SMALL_EVERY], members)


if __name__ == "__main__":
    main()
