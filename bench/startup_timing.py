#!/usr/bin/env python3
"""Times whole processes, alternating between them so that both see the same machine, and
prints the median wall time and the median peak resident memory of each.

    startup_timing.py RUNS NAME=COMMAND NAME=COMMAND
"""
import os
import statistics
import sys
import time


def run_once(command):
    started = time.perf_counter()
    quiet = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    pid = os.posix_spawn(command, [command], os.environ, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - started
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command} failed")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0  # ms, MiB


def main():
    runs = int(sys.argv[1])
    probes = [argument.split("=", 1) for argument in sys.argv[2:]]
    samples = {name: [] for name, _ in probes}
    for _, command in probes:  # warm the file cache
        run_once(command)
    for _ in range(runs):
        for name, command in probes:
            samples[name].append(run_once(command))
    for name, _ in probes:
        wall = statistics.median(s[0] for s in samples[name])
        memory = statistics.median(s[1] for s in samples[name])
        print(f"{name} {wall:.1f} {memory:.1f}")


if __name__ == "__main__":
    main()
