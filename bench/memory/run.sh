#!/usr/bin/env bash
# Peak memory of a profiling run over a 1 GB corpus, in three shapes: 64 files
# of 16 MB, one file of 1 GB, and one file of one 1 GB line; with BIG_MB, also one generated file of
# BIG_MB megabytes (10240 for 10 GB), written for the run and removed after it.
# Usage: bash bench/memory/run.sh [TOTAL_MB [BIG_MB]]
#
# Builds the Release `brixtel` in build-memory/release/ (or takes $BRIXTEL),
# writes the corpus and a list of 100,000 collocations under build-memory/
# (kept between runs), runs `brixtel profile` over each shape with the node
# file in a scratch folder, and prints the peak resident set size and the
# time of each run; the table is also kept in build-memory/results.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
TOTAL_MB=${1:-1024}
BIG_MB=${2:-0}
OUT=build-memory

. bench/release_brixtel.sh
release_brixtel "$OUT"

# profile LABEL DIR: profiles the corpus DIR/corpus-N with the list in DIR/root.
profile() {
  local label=$1 dir=$2 corpus
  corpus=$(echo "$PWD/$dir"/corpus-*)
  local root=$PWD/$dir/root work="$OUT/work"
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && /usr/bin/time -f "%M %e" -o ../time.txt "$BRIXTEL" profile --root "$root" --lists 1 --off 2 --off 3 \
     --sort freq --out result "$corpus"/*.txt >log.txt)
  read -r rss_kb seconds <"$OUT/time.txt"
  read -r tokens types < <(grep -a -m1 '^Total ' "$work/result_collo.txt" | awk '{print $2, $3}')
  local mb
  mb=$(du -sm "$corpus" | cut -f1)
  echo "| $label | $mb | $((rss_kb / 1024)) | $seconds | $tokens | $types |" >>"$OUT/results.md"
}

mkdir -p "$OUT"
{
  echo "| corpus | MB | peak RSS (MB) | seconds | tokens found | types found |"
  echo "|---|---|---|---|---|---|"
} >"$OUT/results.md"
for shape in 64 1 line; do
  if [ "$shape" = line ]; then
    files=1 lines=one-line label="1 x $TOTAL_MB MB, one line"
  else
    files=$shape lines="" label="$shape x $((TOTAL_MB / shape)) MB"
  fi
  dir="$OUT/shape-$shape"
  stamp="$dir.stamp"  # the size and the generator the corpus was made with
  want="$TOTAL_MB $(sha256sum bench/memory/make_corpus.py | cut -d' ' -f1)"
  if [ "$(cat "$stamp" 2>/dev/null)" != "$want" ]; then
    rm -rf "$dir"
    python3 bench/memory/make_corpus.py "$dir" "$TOTAL_MB" "$files" $lines
    echo "$want" >"$stamp"
  fi
  profile "$label" "$dir"
done
if [ "$BIG_MB" -gt 0 ]; then
  dir="$OUT/big"
  rm -rf "$dir"
  trap 'rm -rf "$OUT/big"' EXIT
  python3 bench/memory/make_corpus.py "$dir" "$BIG_MB" 1
  profile "1 x $BIG_MB MB (generated)" "$dir"
fi
cat "$OUT/results.md"
