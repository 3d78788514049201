#!/usr/bin/env bash
# Rebuilds the example map from the public axi-5 compressor map data
# (compressor_axi5.csv beside this script: NASA's NPSS example map as
# published in OpenMDAO pyCycle, pycycle/maps/axi5.py, Apache License 2.0; see
# README.md here):
#   axi5.MEA  the measured-data file: one speed line per speed, the surge point
#             (the lowest flow) marked, lines in canonical order (maptool prepare)
#   axi5.SMO  its smooth lines on 15 beta lines, built by the program's own grid
#             routines (maptool grid)
# usage: examples/make-axi5.sh [compressor_axi5.csv [build directory]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
csv=${1:-$here/compressor_axi5.csv}
build=${2:-$here/../build}
maptool=$build/tools/maptool/maptool
raw=$(mktemp --suffix=.MEA)
trap 'rm -f "$raw"' EXIT

# Points as the source gives them: from the surge end (point 1) to the choke end.
awk -F, -v title="NASA NPSS axi-5 compressor map (OpenMDAO pyCycle, Apache-2.0)" '
  NR == 1 { next }
  { speed[$2] = 1; n[$2]++; line[$2, n[$2]] = sprintf("%s %s %s", $5, $4, $6) }
  END {
    count = 0
    for (s in speed) order[++count] = s
    # ascending speed
    for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++)
      if (order[j] + 0 < order[i] + 0) { t = order[i]; order[i] = order[j]; order[j] = t }
    printf "1 %s\r\n%d Non-Relativized Map\r\n", title, count
    for (i = 1; i <= count; i++) {
      s = order[i]
      printf "%s %d 1\r\n", s, n[s]
      for (p = 1; p <= n[s]; p++) printf "%s\r\n", line[s, p]
    }
  }' "$csv" > "$raw"

"$maptool" prepare "$raw" "$here/axi5.MEA"
"$maptool" grid "$here/axi5.MEA" "$here/axi5.SMO" --limits 0.00066 0.0609 0.62 0.0028 0.109 0.70 --betas 15
