#!/usr/bin/python3
"""Times from launch to the first map of a window of at least 600x400 on the X display.

Usage: startup_time.py RUNS PROGRAM [PROGRAM...]
Runs the programs in turn (alternating, RUNS rounds), ends each with SIGTERM after
its window is mapped, and prints every time and the median of each program.
Needs DISPLAY (an Xvfb without a window manager) and python3-xlib.
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display

MIN_WIDTH, MIN_HEIGHT = 600, 400
TIMEOUT = 30.0


def time_to_map(dpy, root, command):
    # Events from an earlier run are no business of this one.
    while dpy.pending_events():
        dpy.next_event()
    start = time.monotonic()
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    try:
        while mapped is None and time.monotonic() - start < TIMEOUT:
            if not dpy.pending_events():
                select.select([dpy.fileno()], [], [], 0.05)
                if proc.poll() is not None:
                    raise RuntimeError(f"{command[0]} ended with {proc.returncode} before its window showed")
            while dpy.pending_events():
                event = dpy.next_event()
                if event.type != X.MapNotify:
                    continue
                now = time.monotonic()
                try:
                    geometry = event.window.get_geometry()
                except Exception:
                    continue
                if geometry.width >= MIN_WIDTH and geometry.height >= MIN_HEIGHT:
                    mapped = now - start
                    break
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if mapped is None:
        raise RuntimeError(f"no window of {command[0]} within {TIMEOUT} s")
    return mapped


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    programs = sys.argv[2:]
    dpy = display.Display()
    root = dpy.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    dpy.sync()
    times = {p: [] for p in programs}
    for _ in range(runs):
        for program in programs:
            times[program].append(time_to_map(dpy, root, [program]))
    medians = {}
    for program in programs:
        medians[program] = statistics.median(times[program])
        shown = " ".join(f"{t:.3f}" for t in times[program])
        print(f"{os.path.basename(program):24} median {medians[program]:.3f} s   ({shown})")
    if len(programs) == 2:
        first, second = programs
        print(f"ratio {os.path.basename(first)} / {os.path.basename(second)}: "
              f"{medians[first] / medians[second]:.2f}")


if __name__ == "__main__":
    main()
