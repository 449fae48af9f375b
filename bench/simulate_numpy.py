#!/usr/bin/python3
"""A vectorized NumPy simulation of EuroMillions tickets, the yardstick for the draw simulator.

Each ticket's draw is the smallest of random keys (argpartition over 50 and 12 keys); the ticket is
{0..4} + {0, 1}, so the matches are the drawn numbers below 5 and the drawn stars below 2.
Prints "numpy <tickets a second>" as its last line.
"""
import sys
import time

import numpy as np

tickets = int(float(sys.argv[1])) if len(sys.argv) > 1 else 10_000_000
batch = 500_000
rng = np.random.default_rng(1)
cells = np.zeros((6, 3), dtype=np.int64)
start = time.perf_counter()
done = 0
while done < tickets:
    n = min(batch, tickets - done)
    main = np.argpartition(rng.random((n, 50)), 5, axis=1)[:, :5]
    stars = np.argpartition(rng.random((n, 12)), 2, axis=1)[:, :2]
    hits = (main < 5).sum(axis=1)
    star_hits = (stars < 2).sum(axis=1)
    np.add.at(cells, (hits, star_hits), 1)
    done += n
seconds = time.perf_counter() - start
print(f"5N + 2E winners: {cells[5, 2]}, 2N + 0E winners: {cells[2, 0]}")
print(f"numpy {tickets / seconds:.0f}")
