#!/usr/bin/env python3
# Writes examples/propeller.MEA (9 points a line) and propeller.SMO (11 beta
# lines): python3 make-propeller.py propeller.MEA propeller.SMO
# Synthetic propeller map: lines of constant blade angle theta (deg),
# advance ratio J from 0.95 Jmax down to 0.2 Jmax, Jmax = 0.05 theta,
# power coefficient Cp = 0.006 theta (1 - (J/Jmax)^2),
# efficiency 0.88 - 1.2 (J/Jmax - 0.78)^2 - 0.0002 (theta - 30)^2.
import sys
def line_points(theta, n):
    jmax = 0.05 * theta
    pts = []
    for k in range(n):
        r = 0.95 - (0.95 - 0.2) * k / (n - 1)
        j = r * jmax
        cp = 0.006 * theta * (1 - r * r)
        eff = 0.88 - 1.2 * (r - 0.78) ** 2 - 0.0002 * (theta - 30) ** 2
        pts.append((cp, j, eff))
    return pts
thetas = [15, 20, 25, 30, 35, 40]
def write(path, code, n, extra=""):
    with open(path, "w", newline="") as f:
        f.write(f"{code} Synthetic propeller (Cambrel example)\r\n")
        f.write(extra)
        f.write(f"{len(thetas)} Non-Relativized Map\r\n")
        for t in thetas:
            pts = line_points(t, n)
            f.write(f"  {t:.9f}   {n}   {n}\r\n")
            for cp, j, eff in pts:
                f.write(f"  {cp:.9f}   {j:.9f}   {eff:.9f}\r\n")
write(sys.argv[1], 21, 9)
write(sys.argv[2], 23, 11)
