#!/usr/bin/env python3
"""Times the window's run (window_run, offscreen) against `brixtel profile`
on the same files and list, the two in turn, and prints a small table: the
median wall time of each and the median ratio window / command line over the
pairs. Both make their scratch files in a folder of their own on the same
file system; the result files are compared apart from the timing lines.
The window's own time from the press of "Process Files" to the run's end
(window_run's "run_s") is given too, against the command line's whole run."""
import argparse
import os
import shutil
import statistics
import subprocess
import time


def timed(argv, cwd):
    """The wall seconds of the whole process, and what it printed."""
    start = time.monotonic()
    proc = subprocess.run(argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=dict(os.environ, LC_ALL="C", QT_QPA_PLATFORM="offscreen"))
    seconds = time.monotonic() - start
    if proc.returncode != 0:
        raise SystemExit(f"{argv[0]} failed ({proc.returncode}): {proc.stderr.decode(errors='replace')}")
    return seconds, proc.stdout.decode(errors="replace")


def run_seconds(printed):
    for line in printed.splitlines():
        if line.startswith("run_s "):
            return float(line.split()[1])
    raise SystemExit("window_run printed no run_s line")


def without_timing(path):
    with open(path, "rb") as f:
        return [line for line in f if b"Process Time" not in line and b"disk nodes per second" not in line]


def main():
    parser = argparse.ArgumentParser()
    for name in ("corpus", "lists", "brixtel", "window", "work"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    files = sorted(os.path.abspath(os.path.join(args.corpus, f)) for f in os.listdir(args.corpus))
    megabytes = sum(os.path.getsize(f) for f in files) / 1e6
    # The window makes its scratch files in the lists folder: a copy of the
    # list in the work folder, so both write to the same file system.
    args.work = os.path.abspath(args.work)
    shutil.rmtree(args.work, ignore_errors=True)
    cli_dir = os.path.join(args.work, "cli")
    lists = os.path.join(args.work, "lists")
    os.makedirs(cli_dir)
    shutil.copytree(args.lists, lists, ignore=shutil.ignore_patterns("phrases.txt"))
    brixtel = os.path.abspath(args.brixtel)
    window = os.path.abspath(args.window)
    cli = [brixtel, "profile", "--root", lists, "--lists", "1", "--off", "2", "--off", "3", "--sort", "freq",
           "--out", os.path.join(cli_dir, "result_collo.txt")] + files
    gui = [window, lists, os.path.join(args.work, "window")] + files

    for f in files:  # into the page cache
        with open(f, "rb") as handle:
            while handle.read(1 << 20):
                pass
    timed(cli, cli_dir)  # warm-up of each
    timed(gui, args.work)
    cli_times, gui_times, gui_runs = [], [], []
    for _ in range(args.runs):
        cli_times.append(timed(cli, cli_dir)[0])
        seconds, printed = timed(gui, args.work)
        gui_times.append(seconds)
        gui_runs.append(run_seconds(printed))
    if without_timing(os.path.join(cli_dir, "result_collo.txt")) != \
            without_timing(os.path.join(args.work, "window_collo.txt")):
        raise SystemExit("the window's result differs from the command line's")

    ratios = [g / c for g, c in zip(gui_times, cli_times)]
    run_ratios = [g / c for g, c in zip(gui_runs, cli_times)]
    load = os.getloadavg()[0]
    print(f"{len(files)} files, {megabytes:.1f} MB, {args.runs} runs each in turn, load average {load:.1f} at the end")
    print()
    print("| run | median wall s | min | max |")
    print("|---|---:|---:|---:|")
    print(f"| brixtel profile | {statistics.median(cli_times):.3f} | {min(cli_times):.3f} | {max(cli_times):.3f} |")
    print(f"| window | {statistics.median(gui_times):.3f} | {min(gui_times):.3f} | {max(gui_times):.3f} |")
    print(f"| window, press to end of run | {statistics.median(gui_runs):.3f} | {min(gui_runs):.3f} | "
          f"{max(gui_runs):.3f} |")
    print()
    print(f"window / brixtel, median of the pairs: {statistics.median(ratios):.2f} "
          f"(min {min(ratios):.2f}, max {max(ratios):.2f}); target <= 1.2")
    print(f"window press to end of run / brixtel, median of the pairs: {statistics.median(run_ratios):.2f} "
          f"(min {min(run_ratios):.2f}, max {max(run_ratios):.2f})")


if __name__ == "__main__":
    main()
