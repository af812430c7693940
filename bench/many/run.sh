#!/usr/bin/env bash
# Time and peak memory of a combined run over many files: the benchmark bed's
# corpus cut into FILES files (4,000 unless given), profiled with the bed's
# large list, beside the same corpus as its own files.
# Usage: bash bench/many/run.sh [FILES]
#
# Takes the corpus and list of build-bed/ (bash bench/bed/run.sh makes them;
# BED=dir takes them from another folder), builds the Release `brixtel` in
# build-many/release/ (or takes $BRIXTEL), cuts the corpus under build-many/
# (kept between runs) and prints the peak resident set size and the time of
# each run; the table is also kept in build-many/results.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
FILES=${1:-4000}
BED=${BED:-build-bed}
OUT=build-many

. bench/release_brixtel.sh
release_brixtel "$OUT"
corpus=$(realpath "$BED/corpus")
root=$(realpath "$BED/root-large")

mkdir -p "$OUT"
cut="$OUT/cut-$FILES"
if [ ! -f "$cut.stamp" ]; then
  rm -rf "$cut"
  python3 bench/many/cut_corpus.py "$corpus" "$cut" "$FILES"
  touch "$cut.stamp"
fi

# profile LABEL DIR: one combined run over the .txt files of DIR.
profile() {
  local label=$1 dir work="$OUT/work"
  dir=$(realpath "$2")
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && /usr/bin/time -f "%M %e %U %S" -o ../time.txt "$BRIXTEL" profile --root "$root" --lists 1 \
     --off 2 --off 3 --sort freq --out result "$dir" >log.txt)
  read -r rss_kb seconds user sys <"$OUT/time.txt"
  read -r tokens types < <(grep -a -m1 '^Total ' "$work/result_collo.txt" | awk '{print $2, $3}')
  local files mb
  files=$(find "$dir" -name '*.txt' | wc -l)
  mb=$(du -sm "$dir" | cut -f1)
  echo "| $label | $files | $mb | $((rss_kb / 1024)) | $seconds | $(echo "$user + $sys" | bc) | $tokens | $types |" \
    >>"$OUT/results.md"
}

{
  echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  echo "| corpus | files | MB | peak RSS (MB) | seconds | CPU s | tokens found | types found |"
  echo "|---|---|---|---|---|---|---|---|"
} >"$OUT/results.md"
profile "bed corpus as it is" "$corpus"
profile "bed corpus cut into $FILES" "$cut"
cat "$OUT/results.md"
