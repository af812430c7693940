#!/usr/bin/env bash
# Benchmark peer: a grep -F pipeline. Usage: peer_grep.sh PHRASES OUT FILE...
# The text is lower-cased and every run of non-word bytes becomes one blank.
# Each word is then wrapped in blanks on both sides (" make  up "), phrases
# and text alike, so that grep -F matches whole words only (grep's own -w is
# impractically slow with a hundred thousand patterns) and two adjacent
# phrases do not share a blank. sort | uniq -c counts the matches.
set -euo pipefail
export LC_ALL=C
phrases=$1 out=$2
shift 2
wrap_words='s/ /  /g; s/^/ /; s/$/ /'
patterns=$(mktemp)
trap 'rm -f "$patterns"' EXIT
sed "$wrap_words" "$phrases" > "$patterns"
cat -- "$@" | tr 'A-Z' 'a-z' | tr -cs 'a-z0-9\n' ' ' | sed "$wrap_words" \
  | { grep -F -o -f "$patterns" || [ $? -eq 1 ]; } \
  | sort | uniq -c | awk '{ n = $1; $1 = ""; sub(/^ /, ""); print n "\t" $0 }' \
  | sort -t "$(printf '\t')" -k1,1nr -k2,2 > "$out"
