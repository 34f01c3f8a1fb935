#!/bin/sh
# Validates the desktop entry and the AppStream metainfo of the folder $1.
set -eu
dir=$1
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (./tools/setup.sh installs it)"; exit 1; }
done
set -- "$dir"/*.desktop
[ -f "$1" ] || { echo "no desktop entry in $dir"; exit 1; }
for entry in "$dir"/*.desktop; do
    out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
    # Hints are failures here too: the entry should be clean.
    [ -z "$out" ] || { echo "$out"; exit 1; }
    grep -qx 'Categories=Education;Languages;' "$entry" || { echo "$entry: categories"; exit 1; }
    grep -qx 'Exec=mnemorion' "$entry" || { echo "$entry: Exec is not the command"; exit 1; }
done
for meta in "$dir"/*.metainfo.xml; do
    appstreamcli validate --no-net --pedantic "$meta"
done
