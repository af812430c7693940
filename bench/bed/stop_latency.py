#!/usr/bin/python3
"""How soon a signal ends a run on the benchmark bed.

Usage: stop_latency.py --brixtel PATH --corpus DIR --root DIR --work DIR
                       [--tries N] [--cores 0,1] [--before PATH] [--workbook]

Times one whole run of `brixtel profile --update --tables --kwic` (and
--workbook when asked)
over the bed's corpus with the large list, then starts it again N times and
sends SIGINT, SIGTERM and SIGHUP in turn at moments spread over the run's
length, and measures the time from the signal to the program's end. Each
stopped run must end with 128 + the signal's number and " Stopped." and leave
the list, the tables folder and the concordance as they were; a signal that
comes after the run has put its files in place finds it ended (status 0).
Every run is pinned to the cores given. With --before, an older brixtel is
measured the same way, try for try, alternately.
"""
import argparse
import hashlib
import os
import shutil
import signal
import statistics
import subprocess
import time

SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


def command(binary, args, root):
    files = sorted(os.path.join(args.corpus, name) for name in os.listdir(args.corpus))
    return ["taskset", "-c", args.cores, binary, "profile", "--root", root, "--lists", "1", "--off", "2",
            "--off", "3", "--sort", "freq", "--update", "--no-backup", "--tables"] + \
        (["--workbook"] if args.workbook else []) + ["--kwic", "kwic.tsv", "--out", "result"] + files


def digest(folder):
    """The names and contents of everything in folder, as one hash."""
    h = hashlib.sha256()
    for base, dirs, names in sorted(os.walk(folder)):
        dirs.sort()
        for name in sorted(names):
            path = os.path.join(base, name)
            h.update(os.path.relpath(path, folder).encode())
            with open(path, "rb") as f:
                h.update(f.read())
    return h.hexdigest()


def fresh_work(args):
    """A work folder with a copy of the list and an earlier run's outputs."""
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    root = os.path.join(args.work, "root")
    shutil.copytree(args.root, root)
    return root


def whole_run(binary, args):
    root = fresh_work(args)
    start = time.monotonic()
    subprocess.run(command(binary, args, root), cwd=args.work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    return time.monotonic() - start


def stopped_run(binary, args, delay, sig, earlier):
    """Signal after delay seconds; (latency, status, stopped, unchanged)."""
    root = fresh_work(args)
    # The outputs of an earlier run are in place, to see that a stop keeps them.
    for name, path in earlier.items():
        target = os.path.join(args.work, name)
        if os.path.isdir(path):
            shutil.copytree(path, target)
        else:
            shutil.copy(path, target)
    before = digest(args.work)
    log_path = os.path.join(os.path.dirname(args.work), "stop-log.txt")
    with open(log_path, "wb") as log:
        process = subprocess.Popen(command(binary, args, root), cwd=args.work, stdout=log)
        time.sleep(delay)
        sent = time.monotonic()
        process.send_signal(sig)
        status = process.wait()
        latency = time.monotonic() - sent
    with open(log_path, "rb") as log:
        stopped = log.read().rstrip().endswith(b" Stopped.")
    unchanged = digest(args.work) == before
    return latency, status, stopped, unchanged


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--brixtel", required=True)
    parser.add_argument("--before")
    parser.add_argument("--corpus", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--tries", type=int, default=24)
    parser.add_argument("--cores", default="0,1")
    parser.add_argument("--workbook", action="store_true")
    args = parser.parse_args()
    args.work = os.path.abspath(args.work)
    args.corpus = os.path.abspath(args.corpus)
    args.root = os.path.abspath(args.root)

    binaries = [("now", os.path.abspath(args.brixtel))]
    if args.before:
        binaries.append(("before", os.path.abspath(args.before)))
    # The outputs a whole run leaves, kept as the earlier ones of each try.
    whole = min(whole_run(binaries[0][1], args) for _ in range(3))
    kept = os.path.join(os.path.dirname(args.work), "stop-earlier")
    shutil.rmtree(kept, ignore_errors=True)
    os.makedirs(kept)
    earlier = {}
    for name in ("result_collo.txt", "result_collo_tables", "kwic.tsv"):
        source = os.path.join(args.work, name)
        target = os.path.join(kept, name)
        (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, target)
        earlier[name] = target

    results = {label: [] for label, _ in binaries}
    for k in range(args.tries):
        delay = 0.1 + (whole - 0.2) * k / max(args.tries - 1, 1)
        sig = SIGNALS[k % len(SIGNALS)]
        for label, binary in binaries:
            results[label].append((delay, sig) + stopped_run(binary, args, delay, sig, earlier))

    print("One whole run%s: %.2f s; %d tries each, signals at 0.1 s to %.2f s; cores %s; load average %s"
          % (" with the workbook" if args.workbook else "", whole, args.tries, whole - 0.1, args.cores,
             " ".join(open("/proc/loadavg").read().split()[:3])))
    print()
    print("| brixtel | stopped (128 + signal, \" Stopped.\", nothing changed) | ended normally | of those, over"
          " 0.2 s after the signal | other | signal to end, stopped: median | max |")
    print("|---|---|---|---|---|---|---|")
    for label, rows in results.items():
        stopped = [r for r in rows if r[3] == 128 + r[1] and r[4] and r[5]]
        ended = [r for r in rows if r[3] == 0]
        late = [r for r in ended if r[2] > 0.2]  # a run that went on to its end after the signal
        other = len(rows) - len(stopped) - len(ended)
        latencies = [r[2] for r in stopped] or [float("nan")]
        print("| %s | %d | %d | %d | %d | %.3f s | %.3f s |" % (label, len(stopped), len(ended), len(late), other,
                                                                statistics.median(latencies), max(latencies)))
    for label, rows in results.items():
        for delay, sig, latency, status, was_stopped, unchanged in rows:
            if status != 0 and not (status == 128 + sig and was_stopped and unchanged):
                print("%s: signal %d at %.2f s: status %d, stopped %s, unchanged %s" % (
                    label, sig, delay, status, was_stopped, unchanged))


if __name__ == "__main__":
    main()
