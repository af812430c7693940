#!/usr/bin/env bash
# Candidates against a profile on the benchmark bed, side by side, pinned to
# two cores: each round times `brixtel profile` (the bed's large list) and
# `brixtel candidates` (defaults, the same list for in_list) one after the
# other, and once more with --memory 64 to show the counts' memory bound.
# Usage: bash bench/bed/candidates.sh [--runs N] [--cores 0,1]
# REQUIRES: bench/bed/run.sh has prepared build-bed/ and built build-release/.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=5
cores=0,1
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
brixtel=$PWD/build-release/src/cli/brixtel
bed=$PWD/build-bed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
list=(--root "$bed/root-large" --lists 1 --off 2 --off 3)
timed() {  # name command...: one line "name seconds peak-KB"
  local name=$1
  shift
  /usr/bin/time -f "$name %e %M" taskset -c "$cores" "$@" >/dev/null 2>>times.txt || true
  tail -n 1 times.txt
}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
  timed profile "$brixtel" profile "${list[@]}" --sort freq --out result_collo.txt "$bed/corpus"
  timed candidates "$brixtel" candidates "${list[@]}" --out cand "$bed/corpus"
  timed candidates-64MB "$brixtel" candidates "${list[@]}" --memory 64 --out small "$bed/corpus"
done
cmp -s cand_collo_tables/candidates.tsv small_collo_tables/candidates.tsv && echo "same candidates with --memory 64"
echo "rows: $(($(wc -l < cand_collo_tables/candidates.tsv) - 1))"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - times.txt <<'PY'
import sys, statistics
rows = {}
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) == 3:
        rows.setdefault(parts[0], []).append((float(parts[1]), int(parts[2])))
base = statistics.median(t for t, _ in rows["profile"])
print("| run | median s | ratio to profile | peak MB |")
print("|---|---|---|---|")
for name, values in rows.items():
    median = statistics.median(t for t, _ in values)
    print(f"| {name} | {median:.2f} | {median / base:.2f} | {max(m for _, m in values) / 1024:.0f} |")
PY
