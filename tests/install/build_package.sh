#!/bin/sh
# Builds the Debian package with cpack $1 and the configuration $2 into the
# folder $3 (emptied first), for the tests that look at it.
set -eu
cpack=$1
config=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" --config "$config" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
set -- "$out"/*.deb
[ -f "$1" ] && [ $# -eq 1 ] || { echo "FAIL: cpack made no single package in $out"; exit 1; }
echo "Built $1"
