#!/usr/bin/env python3
"""Times pairs of programs side by side for scripts/measure-performance.

Each run is timed by bench/timer/spawn_timer (named by QISMORA_SPAWN_TIMER):
posix_spawn and wait4 between two readings of a monotonic nanosecond clock
for the wall time, the child's rusage for the CPU time (user + system) and
the peak resident memory. Spawned from this interpreter instead, every
program would show at least the interpreter's memory (about 13 MiB) as its
peak; spawned by the small timer, a program's memory is its own down to
about 1 MiB.
The two programs of a pair alternate (reference, qismora, then qismora,
reference, ...) after one unmeasured warm-up run of each, so that a change of
the machine's load falls on both alike.

    measure_runs.py RUNS LABEL AIMS REFERENCE... -- QISMORA...

(AIMS like "wall=1.3,memory=1.25", or "" for none) prints the pair's rows: medians and quartiles of wall and CPU
time, the median peak resident memory, and the ratios qismora / reference
from the same run.
"""

import os
import statistics
import subprocess
import sys


# bench/timer/spawn_timer, which measure-performance builds.
TIMER = os.environ.get("QISMORA_SPAWN_TIMER", "")


def run_once(argv):
    """Runs argv once; returns (wall ms, cpu ms, peak rss KiB)."""
    done = subprocess.run([TIMER, *argv], stdout=subprocess.PIPE, check=True, text=True)
    wall, cpu, rss, status = (int(field) for field in done.stdout.split())
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"measure_runs: {' '.join(argv)} failed (wait status {status})")
    return wall / 1e6, cpu / 1e6, rss


def quartiles(values):
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q2, q3


def measure(runs, reference, qismora):
    samples = {"reference": [], "qismora": []}
    run_once(reference)
    run_once(qismora)
    for i in range(runs):
        order = [("reference", reference), ("qismora", qismora)]
        if i % 2:
            order.reverse()
        for side, argv in order:
            samples[side].append(run_once(argv))
    return samples


def report(label, samples, aims):
    def column(side, index):
        return [sample[index] for sample in samples[side]]

    rows = [("wall", 0, "ms"), ("CPU", 1, "ms"), ("memory", 2, "MiB")]
    print(label)
    for name, index, unit in rows:
        scale = 1 / 1024 if unit == "MiB" else 1
        q = [v * scale for v in quartiles(column("qismora", index))]
        r = [v * scale for v in quartiles(column("reference", index))]
        ratio = q[1] / r[1]
        aim = aims.get(name)
        verdict = f"   at most {aim:.2f}: {'met' if ratio <= aim else 'MISSED'}" if aim else ""
        print(f"  {name:<7} qismora {q[1]:7.1f} {unit:<3} ({q[0]:.1f}-{q[2]:.1f})"
              f"   reference {r[1]:7.1f} {unit:<3} ({r[0]:.1f}-{r[2]:.1f})   ratio {ratio:5.3f}{verdict}")


def main(argv):
    if not TIMER:
        sys.exit("measure_runs: set QISMORA_SPAWN_TIMER to bench/timer/spawn_timer")
    runs, label, aims_text = int(argv[1]), argv[2], argv[3]
    split = argv.index("--", 4)
    reference, qismora = argv[4:split], argv[split + 1:]
    aims = dict((k, float(v)) for k, v in (a.split("=") for a in aims_text.split(",") if a))
    report(label, measure(runs, reference, qismora), aims)


if __name__ == "__main__":
    main(sys.argv)
