#!/usr/bin/env bash
# Installs what is missing, builds, and starts Cambrel. Without an argument it
# starts on the example map (examples/axi5.MEA with its smooth lines); an
# argument (a data directory or a ".MEA"/".SMO" file) is passed on. Without a
# display it starts under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ $# -eq 0 ]; then
  set -- "$PWD/examples/axi5.MEA"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display, so Cambrel runs on a virtual screen and shows nothing; to see it, run with a display, or take a picture: build/tools/appshot/appshot --out FILE.png -- $*" >&2
  exec xvfb-run -a build/src/app/cambrel "$@"
fi
exec build/src/app/cambrel "$@"
