#!/usr/bin/python3
"""Times the profiler and its peers over shares of the benchmark corpus and
prints a Markdown table with the derived figures.

Usage: bench.py --corpus DIR --large ROOT --small ROOT --work DIR
                [--brixtel PATH] [--runs N] [--shares 10,30,100]
                [--unicode-corpus DIR --unicode-root ROOT]

Every tool runs under /usr/bin/time, which gives the peak resident set; the
wall time is taken around it with a monotonic clock, because the figure of
/usr/bin/time has only hundredths of a second. Runs go round-robin over the
tools, so a passing load on the machine spreads over all of them, and the
median of each tool's runs is reported. The files of a share are read once
before its runs, so every run finds them in the page cache.

With a non-ASCII corpus and its list, the profiler with Unicode text on is
timed on it too (whole corpus), beside wc -w, and its MB/s are set against
those of the English corpus.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"
WC = "wc -w"
BRIXTEL = "brixtel"
BRIXTEL_SMALL = "brixtel (small list)"
BRIXTEL_UTF8 = "brixtel --utf8"
ASCII_BED = ""
UNICODE_BED = " (non-ASCII bed)"
PYTHON_PEERS = ("Python dict", "Python ahocorasick", "NLTK MWETokenizer")


class Tool:
    def __init__(self, name, command, out_name=None):
        self.name = name
        self.command = command      # (files, out path) -> argv
        self.out_name = out_name    # result file, for the occurrences found


def peer(interpreter, script, phrases):
    return lambda files, out: [interpreter, os.path.join(HERE, script), phrases, out] + files


def brixtel_profile(binary, root, *options):
    return lambda files, out: [binary, "profile", "--root", root, "--lists", "1",
                               "--off", "2", "--off", "3", "--sort", "freq",
                               *options, "--out", out] + files


def tools(args):
    phrases = os.path.join(args.large, "phrases.txt")
    found = []
    if args.brixtel:
        found.append(Tool(BRIXTEL, brixtel_profile(args.brixtel, args.large), "result_collo.txt"))
        found.append(Tool(BRIXTEL_SMALL, brixtel_profile(args.brixtel, args.small), "result_collo.txt"))
        found.append(Tool(BRIXTEL_UTF8, brixtel_profile(args.brixtel, args.large, "--utf8"),
                          "result_collo.txt"))
    found += [
        Tool(WC, lambda files, out: ["wc", "-w"] + files),
        Tool("grep -F pipeline", peer("bash", "peer_grep.sh", phrases), "counts.txt"),
        Tool("Python dict", peer(PYTHON, "peer_dict.py", phrases), "counts.txt"),
        Tool("Python ahocorasick", peer(PYTHON, "peer_aho.py", phrases), "counts.txt"),
        Tool("NLTK MWETokenizer", peer(PYTHON, "peer_nltk.py", phrases), "counts.txt"),
    ]
    return found


def share_files(all_files, percent):
    """An evenly spread selection: of every ten files in name order, the
    share takes percent/10 of them, so each source is represented."""
    p = percent / 100
    return [f for i, f in enumerate(all_files) if int((i + 1) * p) != int(i * p)]


def warm(files):
    for path in files:
        with open(path, "rb") as f:
            while f.read(1 << 20):
                pass


def timed_run(tool, files, work):
    """One run in the tool's own folder; returns (seconds, peak RSS KiB)."""
    os.makedirs(work, exist_ok=True)
    out = os.path.join(work, tool.out_name or "out.txt")
    if os.path.exists(out):
        os.remove(out)
    stats = os.path.join(work, "time.txt")
    argv = ["/usr/bin/time", "-f", "%e %M", "-o", stats] + tool.command(files, out)
    start = time.perf_counter()
    proc = subprocess.run(argv, cwd=work, stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seconds = time.perf_counter() - start
    if proc.returncode != 0:
        raise RuntimeError("%s failed (exit %d): %s" % (
            tool.name, proc.returncode, proc.stderr.decode(errors="replace")[-2000:]))
    with open(stats) as f:
        rss_kib = int(f.read().split()[-1])
    return seconds, rss_kib


def occurrences(tool, work):
    """Occurrences the tool reported, as a check that the tools did like work."""
    if not tool.out_name:
        return None
    path = os.path.join(work, tool.out_name)
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    if tool.out_name == "counts.txt":
        return sum(int(line.split("\t", 1)[0]) for line in text.splitlines() if line)
    totals = re.findall(r"Number of collocations:\s*([0-9][0-9,. \u00a0]*)", text)
    return int(re.sub(r"\D", "", totals[-1])) if totals else None


def corpus_files(corpus):
    return sorted(os.path.join(corpus, n) for n in os.listdir(corpus) if n.endswith(".txt"))


def measure_share(args, bed, percent, files, share_tools):
    """The rows of share_tools timed on files, round-robin."""
    megabytes = sum(os.path.getsize(f) for f in files) / 1e6
    warm(files)
    runs = {t.name: [] for t in share_tools}
    found = {}
    for _ in range(args.runs):
        for tool in share_tools:
            work = os.path.join(args.work, re.sub(r"\W+", "-", tool.name + bed).strip("-"))
            runs[tool.name].append(timed_run(tool, files, work))
            found[tool.name] = occurrences(tool, work)
    rows = []
    for tool in share_tools:
        seconds = statistics.median(s for s, _ in runs[tool.name])
        rss = max(r for _, r in runs[tool.name]) / 1024
        rows.append(dict(tool=tool.name, bed=bed, percent=percent, files=len(files), mb=megabytes,
                         seconds=seconds, rss=rss, found=found[tool.name]))
    return rows


def measure(args):
    all_files = corpus_files(args.corpus)
    rows = []
    for percent in args.shares:
        rows += measure_share(args, ASCII_BED, percent, share_files(all_files, percent), tools(args))
        print("share %d%% done" % percent, file=sys.stderr, flush=True)
    if args.brixtel and args.unicode_corpus:
        unicode_tools = [
            Tool(BRIXTEL_UTF8, brixtel_profile(args.brixtel, args.unicode_root, "--utf8"),
                 "result_collo.txt"),
            Tool(WC, lambda files, out: ["wc", "-w"] + files),
        ]
        rows += measure_share(args, UNICODE_BED, 100, corpus_files(args.unicode_corpus), unicode_tools)
        print("non-ASCII bed done", file=sys.stderr, flush=True)
    return rows


def row_of(rows, tool, percent, bed=ASCII_BED):
    return next((r for r in rows if r["tool"] == tool and r["percent"] == percent
                 and r["bed"] == bed), None)


def table(rows):
    lines = ["| tool | share | files | MB | wall s | MB/s | peak RSS MB | × wc -w | occurrences |",
             "|---|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for r in rows:
        wc = row_of(rows, WC, r["percent"], r["bed"])
        found = "" if r["found"] is None else format(r["found"], ",")
        lines.append("| %s | %d%% | %d | %.1f | %.3f | %.1f | %.1f | %.2f | %s |" % (
            r["tool"] + r["bed"], r["percent"], r["files"], r["mb"], r["seconds"],
            r["mb"] / r["seconds"], r["rss"], r["seconds"] / wc["seconds"], found))
    return lines


def targets(rows, shares):
    full = max(shares)
    big = row_of(rows, BRIXTEL, full)
    if not big:
        return ["brixtel was not run: peers only."]
    lines = ["| figure (full share unless noted) | value | target |", "|---|---:|---|"]
    wc = row_of(rows, WC, full)
    lines.append("| brixtel time ÷ wc -w time | %.2f | ≤ 1.0 |" % (big["seconds"] / wc["seconds"]))
    fastest = min((row_of(rows, p, full) for p in PYTHON_PEERS), key=lambda r: r["seconds"])
    lines.append("| fastest Python peer (%s) time ÷ brixtel time | %.1f | > 15 |" % (
        fastest["tool"], fastest["seconds"] / big["seconds"]))
    if 30 in shares and full == 100:
        lines.append("| brixtel 100%% time ÷ 30%% time | %.2f | ≤ 3.5 |" % (
            big["seconds"] / row_of(rows, BRIXTEL, 30)["seconds"]))
    small = row_of(rows, BRIXTEL_SMALL, full)
    lines.append("| brixtel large list ÷ small list time | %.2f | ≤ 1.3 |" % (
        big["seconds"] / small["seconds"]))
    lines.append("| brixtel peak RSS, MB | %.1f | < 300 |" % big["rss"])
    lines.append("| brixtel --utf8 time ÷ brixtel time | %.2f | ≤ 1.10 |" % (
        row_of(rows, BRIXTEL_UTF8, full)["seconds"] / big["seconds"]))
    other = row_of(rows, BRIXTEL_UTF8, 100, UNICODE_BED)
    if other:
        lines.append("| brixtel --utf8 MB/s, non-ASCII bed ÷ English bed | %.2f | ≥ 0.5 |" % (
            (other["mb"] / other["seconds"]) / (big["mb"] / big["seconds"])))
    least = min(shares)
    if least != full:
        lines.append("| brixtel peak RSS %d%% ÷ %d%% of the files | %.2f | no growth with files |" % (
            full, least, big["rss"] / row_of(rows, BRIXTEL, least)["rss"]))
    return lines


def machine():
    with open("/proc/cpuinfo") as f:
        model = next((l.split(":", 1)[1].strip() for l in f if l.startswith("model name")), "?")
    with open("/proc/meminfo") as f:
        mem_kib = int(f.readline().split()[1])
    return "%s; nproc %d; %s; %.0f GiB memory; load average at start %.2f" % (
        time.strftime("%Y-%m-%d"), os.cpu_count(), model, mem_kib / 2**20, os.getloadavg()[0])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--corpus", required=True)
    parser.add_argument("--large", required=True)
    parser.add_argument("--small", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--brixtel")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--shares", default="10,30,100",
                        type=lambda s: [int(p) for p in s.split(",")])
    parser.add_argument("--unicode-corpus")
    parser.add_argument("--unicode-root")
    args = parser.parse_args()
    for name in ("corpus", "large", "small", "work", "brixtel", "unicode_corpus", "unicode_root"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))
    os.environ["LC_ALL"] = "C"
    os.environ["PYTHONDONTWRITEBYTECODE"] = "1"  # keep the source folder clean
    header = "Machine: " + machine() + "; median of %d runs." % args.runs
    rows = measure(args)
    print("\n".join([header, ""] + table(rows) + [""] + targets(rows, args.shares)))


if __name__ == "__main__":
    main()
