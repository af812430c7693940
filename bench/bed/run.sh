#!/usr/bin/env bash
# The benchmark bed: profiling speed against other tools on a real corpus.
# Usage: bash bench/bed/run.sh [--runs N] [--shares 10,30,100]
#
# Installs what it needs from Debian, builds the Release `brixtel`, prepares
# the corpus and the two base lists, and the non-ASCII corpus and its list of
# word pairs, once (cached in build-bed/, rebuilt when the script that makes
# them changes), then times every tool and prints the table, which is also
# kept in build-bed/results.md. When `brixtel` cannot be
# built, the peers are timed alone.
set -euo pipefail
cd "$(dirname "$0")/../.."
BED=build-bed
SCRIPTS=bench/bed

export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build time python3 python3-ahocorasick python3-nltk \
  dict-gcide dict-foldoc dict-jargon dict-devil wordnet-base fortunes bible-kjv \
  fortunes-de fortunes-es fortunes-it fortunes-pl fortunes-ru fortunes-zh manpages-fr manpages-de \
  man-db groff-base bsdextrautils >/dev/null

mkdir -p "$BED"
brixtel=()
if cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIXTEL_BUILD_GUI=OFF \
     -DBRIXTEL_BUILD_TESTS=OFF -DBRIXTEL_BUILD_BENCH=OFF >/dev/null \
   && cmake --build build-release --target brixtel -j2 >"$BED/build.log" 2>&1; then
  brixtel=(--brixtel build-release/src/cli/brixtel)
else
  echo "brixtel did not build (see $BED/build.log): timing the peers only" >&2
fi

. "$SCRIPTS/cached.sh"
cached "$SCRIPTS/prepare_corpus.py" "$BED/corpus"
cached "$SCRIPTS/make_lists.py" "$BED/root-large" "$BED/root-small"
cached "$SCRIPTS/prepare_unicode_corpus.py" "$BED/corpus-unicode"
# The pair list is made again with its corpus.
pairs_sum=$(cat "$SCRIPTS/make_pair_list.py" "$BED/prepare_unicode_corpus.stamp" | sha256sum | cut -d' ' -f1)
if [ "$(cat "$BED/make_pair_list.stamp" 2>/dev/null)" != "$pairs_sum" ]; then
  rm -rf "$BED/root-unicode" "$BED/make_pair_list.stamp"
  /usr/bin/python3 "$SCRIPTS/make_pair_list.py" "$BED/corpus-unicode" "$BED/root-unicode"
  echo "$pairs_sum" > "$BED/make_pair_list.stamp"
fi

/usr/bin/python3 "$SCRIPTS/bench.py" --corpus "$BED/corpus" --large "$BED/root-large" \
  --small "$BED/root-small" --unicode-corpus "$BED/corpus-unicode" --unicode-root "$BED/root-unicode" \
  --work "$BED/work" "${brixtel[@]}" "$@" | tee "$BED/results.md"
