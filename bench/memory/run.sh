#!/usr/bin/env bash
# Peak memory of a profiling run over a 1 GB corpus, in two shapes: 64 files
# of 16 MB and one file of 1 GB. Usage: bash bench/memory/run.sh [TOTAL_MB]
#
# Builds the Release `brixtel` in build-memory/release/, writes the corpus and a list of 100,000 collocations under build-memory/
# (kept between runs), runs `brixtel profile` over each shape with the node
# file in a scratch folder, and prints the peak resident set size and the
# time of each run; the table is also kept in build-memory/results.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
TOTAL_MB=${1:-1024}
OUT=build-memory

cmake -S . -B "$OUT/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIXTEL_BUILD_GUI=OFF \
  -DBRIXTEL_BUILD_TESTS=OFF -DBRIXTEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$OUT/release" --target brixtel -j2 >/dev/null
BRIXTEL=$PWD/$OUT/release/src/cli/brixtel

mkdir -p "$OUT"
{
  echo "| corpus | MB | peak RSS (MB) | seconds | tokens found | types found |"
  echo "|---|---|---|---|---|---|"
} >"$OUT/results.md"
for files in 64 1; do
  corpus="$OUT/corpus-$files"
  stamp="$corpus.stamp"  # the size and the generator the corpus was made with
  want="$TOTAL_MB $(sha256sum bench/memory/make_corpus.py | cut -d' ' -f1)"
  if [ "$(cat "$stamp" 2>/dev/null)" != "$want" ]; then
    rm -rf "$corpus"
    python3 bench/memory/make_corpus.py "$OUT" "$TOTAL_MB" "$files"
    echo "$want" >"$stamp"
  fi
  work="$OUT/work-$files"
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && /usr/bin/time -f "%M %e" -o ../time.txt "$BRIXTEL" profile --root ../root --lists 1 --off 2 --off 3 \
     --sort freq --out result ../corpus-"$files"/*.txt >log.txt)
  read -r rss_kb seconds <"$OUT/time.txt"
  read -r tokens types < <(grep -a -m1 '^Total ' "$work/result_collo.txt" | awk '{print $2, $3}')
  mb=$(du -sm "$corpus" | cut -f1)
  echo "| $files x $((TOTAL_MB / files)) MB | $mb | $((rss_kb / 1024)) | $seconds | $tokens | $types |" >>"$OUT/results.md"
done
cat "$OUT/results.md"
