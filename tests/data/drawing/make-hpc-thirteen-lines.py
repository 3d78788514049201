#!/usr/bin/env python3
# Writes a high-pressure compressor map of 13 speed lines as raw measured
# data (points from surge to choke), from which hpc-thirteen-lines.MEA and
# its smooth lines on 15 beta lines are made:
#   python3 make-hpc-thirteen-lines.py raw.MEA
#   maptool prepare raw.MEA hpc-thirteen-lines.MEA
#   maptool smooth-grid hpc-thirteen-lines.MEA hpc-thirteen-lines.SMO --betas 15 --default
# A made-up map, not measured data: speeds 0.50 .. 1.10 in steps of 0.05, nine
# points per line. Per line, with t from 0 (surge) to 1 (choke):
#   surge pressure ratio Ps = 1 + 16 N^2.6, choke Pc = 1 + 0.55 (Ps - 1)
#   pressure ratio Ps - (Ps - Pc) t^1.8, flow 55 N^1.35 (0.86 + 0.14 t^0.6)
#   efficiency 0.87 - 0.28 (t - 0.45)^2 - 0.12 (N - 0.92)^2
import sys

speeds = [0.50 + 0.05 * k for k in range(13)]
n = 9


def points(N):
    ps = 1 + 16 * N ** 2.6
    pc = 1 + 0.55 * (ps - 1)
    out = []
    for k in range(n):
        t = k / (n - 1)
        pr = ps - (ps - pc) * t ** 1.8
        w = 55 * N ** 1.35 * (0.86 + 0.14 * t ** 0.6)
        eff = 0.87 - 0.28 * (t - 0.45) ** 2 - 0.12 * (N - 0.92) ** 2
        out.append((pr, w, eff))
    return out


with open(sys.argv[1], "w", newline="") as f:
    f.write("1 HPC of thirteen speed lines (made up)\r\n")
    f.write(f"{len(speeds)} Non-Relativized Map\r\n")
    for N in speeds:
        f.write(f"  {N:.9f}   {n}   1\r\n")
        for pr, w, eff in points(N):
            f.write(f"  {pr:.9f}   {w:.9f}   {eff:.9f}\r\n")
