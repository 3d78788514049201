#!/usr/bin/env bash
# maptool write-map into what is no file: a pipe, a FIFO, a device node and
# links to them take the bytes where they stand and stay what they are; a
# link to a file leaves the link and gives the file the bytes. The bytes are
# those the command writes into a file. The pipe is named as the descriptor
# it is (/dev/fd/1, what /dev/stdout names) and the device is a null device of
# the test's own, so that nothing here can replace a name of the system's.
# Usage: MaptoolWriteThrough.sh MAPTOOL IN.SMO WORK
set -euo pipefail
maptool=$1 smo=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
fail() { echo "maptool write-map: $*" >&2; exit 1; }

"$maptool" write-map "$smo" file.MAP

"$maptool" write-map "$smo" /dev/fd/1 | cat > piped.MAP
cmp -s file.MAP piped.MAP || fail "the pipe got other bytes"

mkfifo fifo
ln -s fifo fifo-link
for name in fifo fifo-link; do
  cat fifo > "from-$name.MAP" &
  reader=$!
  "$maptool" write-map "$smo" "$name"
  wait "$reader"
  cmp -s file.MAP "from-$name.MAP" || fail "$name: the reader got other bytes"
done
[ -p fifo ] && [ -L fifo-link ] || fail "the FIFO or its link was replaced"

echo old > target.MAP
ln -s target.MAP link.MAP
"$maptool" write-map "$smo" link.MAP
[ -L link.MAP ] || fail "the link to a file was replaced"
cmp -s file.MAP target.MAP || fail "the file behind the link got other bytes"

if mknod null c 1 3 2>/dev/null; then
  ln -s null null-link
  "$maptool" write-map "$smo" null
  "$maptool" write-map "$smo" null-link
  [ -c null ] && [ -L null-link ] || fail "the device node or its link was replaced"
else
  echo "no device node: the user may not make one" >&2
fi

# A folder is refused with the system's reason, and nothing is left beside
# any of them.
mkdir folder
if "$maptool" write-map "$smo" folder 2> refused.txt; then fail "a folder was written"; fi
grep -q "Is a directory" refused.txt || fail "the refusal does not say why: $(cat refused.txt)"
if ls | grep -q '\.tmp'; then fail "a temporary file was left"; fi
echo "written through"
