#!/usr/bin/env python3
"""Runs a program once and prints what it took: "wall_us cpu_us peak_rss_kB", the CPU time
being its user and system time together, as the kernel counts them for the ended process."""
import os
import sys
import time


def main() -> int:
    if len(sys.argv) < 2:
        print("usage: run_measured.py PROGRAM [ARGUMENT...]", file=sys.stderr)
        return 2
    start = time.monotonic_ns()
    pid = os.fork()
    if pid == 0:
        try:
            os.execv(sys.argv[1], sys.argv[1:])
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    wall_us = (time.monotonic_ns() - start) // 1000
    if os.waitstatus_to_exitcode(status) != 0:
        print(f"{sys.argv[1]} failed: {os.waitstatus_to_exitcode(status)}", file=sys.stderr)
        return 1
    cpu_us = round((usage.ru_utime + usage.ru_stime) * 1e6)
    print(wall_us, cpu_us, usage.ru_maxrss)
    return 0


if __name__ == "__main__":
    sys.exit(main())
