#!/usr/bin/env python3
# Writes windmill-fan.MEA (a fan map with secondary data) and
# windmill-fan-primary.MEA (its primary stream alone):
#   python3 make-windmill-fan.py DIR
# A made-up fan map, not measured data: 14 speed lines 0.40 .. 1.05 of nine
# points each, choke end first. The two lowest lines are measured down to a
# pressure ratio of 1.000, where the fan gives no pressure rise for the work
# it takes in: efficiency 0 there. Per line, with t from 0 (choke) to 1 (surge):
#   surge pressure ratio Ps = 1 + 0.62 N^2, choke Pc = max(1, 1 + 0.62 N^2 (2 N - 0.92))
#   pressure ratio Pc + (Ps - Pc) (1 - (1 - t)^2), flow 100 N^1.1 (1 - 0.16 t^2)
#   efficiency 0.9 - 0.55 (t - 0.62)^2 - 0.05 (N - 0.85)^2, falling to 0 at a
#   choke end of pressure ratio 1
#   core stream: pressure ratio 1 + 0.78 (PR - 1), efficiency 0.03 below.
import os
import sys

speeds = [0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00, 1.05]
n = 9


def points(N):
    ps = 1 + 0.62 * N * N
    pc = max(1.0, 1 + 0.62 * N * N * (2 * N - 0.92))
    wc = 100 * N ** 1.1
    out = []
    for k in range(n):
        t = k / (n - 1)
        pr = pc + (ps - pc) * (1 - (1 - t) ** 2)
        w = wc * (1 - 0.16 * t * t)
        eff = 0.9 - 0.55 * (t - 0.62) ** 2 - 0.05 * (N - 0.85) ** 2
        if pc == 1.0:
            # the efficiency falls with the pressure rise, to 0 where there is none
            eff *= min(1.0, 4 * (pr - 1) / (ps - 1)) if t < 0.25 else 1.0
        pr2 = 1 + 0.78 * (pr - 1)
        eff2 = eff - 0.03 if eff > 0 else 0.0
        out.append((pr, w, eff, pr2, eff2))
    return out


def write(path, code, title, secondary):
    with open(path, "w", newline="") as f:
        f.write(f"{code} {title}\r\n")
        f.write(f"{len(speeds)} Non-Relativized Map\r\n")
        for N in speeds:
            f.write(f"  {N:.9f}   {n}   {n}\r\n")
            for pr, w, eff, pr2, eff2 in points(N):
                row = f"  {pr:.9f}   {w:.9f}   {eff:.9f}"
                if secondary:
                    row += f"   {pr2:.9f}   {eff2:.9f}"
                f.write(row + "\r\n")


d = sys.argv[1] if len(sys.argv) > 1 else "."
write(os.path.join(d, "windmill-fan.MEA"), 11, "Windmilling fan (made up)", True)
write(os.path.join(d, "windmill-fan-primary.MEA"), 1, "Windmilling fan, primary stream (made up)", False)
