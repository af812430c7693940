#!/usr/bin/python3
"""Builds the non-ASCII benchmark corpus: text in other languages shipped by
Debian packages, cut into files the way the English corpus is.

Usage: prepare_unicode_corpus.py OUT_DIR

Sources: the German, Spanish, Italian, Polish, Russian and Chinese fortune
files (fortunes-de, -es, -it, -pl, -ru, -zh) and the French and German
manual pages (manpages-fr, manpages-de) rendered to UTF-8 text. Every source
file is UTF-8 or is converted from Latin-1 when it is not.
"""
import concurrent.futures
import gzip
import os
import subprocess
import sys

from prepare_corpus import write_corpus

FORTUNES = "/usr/share/games/fortunes"
FORTUNE_PACKAGES = ["fortunes-de", "fortunes-es", "fortunes-it", "fortunes-pl",
                    "fortunes-ru", "fortunes-zh"]
MAN = "/usr/share/man"
MIN_TOTAL_BYTES = 15_000_000


def as_utf8(data):
    try:
        data.decode("utf-8")
        return data
    except UnicodeDecodeError:
        return data.decode("latin-1").encode("utf-8")


def package_files(package):
    listed = subprocess.run(["dpkg-query", "-L", package], stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, check=True, text=True).stdout
    return sorted(p for p in listed.split("\n")
                  if p.startswith(FORTUNES + "/") and os.path.isfile(p)
                  and not os.path.islink(p) and not p.endswith((".dat", ".u8")))


def fortune_text(package):
    parts = []
    for path in package_files(package):
        with open(path, "rb") as f:
            parts.append(as_utf8(f.read()))
    return b"".join(parts)


def is_alias(path):
    """A page that only points at another one (".so man1/other.1")."""
    with gzip.open(path, "rb") as f:
        return f.read(4) == b".so "


def rendered(path):
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    man = subprocess.Popen(["man", "-E", "UTF-8", "--nh", "--nj", "-l", path],
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, env=env)
    text = subprocess.run(["col", "-bx"], stdin=man.stdout, stdout=subprocess.PIPE,
                          env=env, check=True).stdout
    man.wait()
    return as_utf8(text)


def man_text(language):
    pages = []
    for root, _, names in os.walk(os.path.join(MAN, language)):
        for name in names:
            path = os.path.join(root, name)
            if name.endswith(".gz") and not os.path.islink(path) and not is_alias(path):
                pages.append(path)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        return b"".join(pool.map(rendered, sorted(pages)))


SOURCES = [(p.split("-", 1)[1], (lambda p=p: fortune_text(p))) for p in FORTUNE_PACKAGES] + [
    ("man-fr", lambda: man_text("fr")),
    ("man-de", lambda: man_text("de")),
]


def main():
    _, total = write_corpus(sys.argv[1], SOURCES)
    if total < MIN_TOTAL_BYTES:
        sys.exit("corpus too small: need >= %d bytes" % MIN_TOTAL_BYTES)


if __name__ == "__main__":
    main()
