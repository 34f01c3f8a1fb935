#!/bin/sh
# Runs lintian on the package in the folder $1: any error or warning fails,
# and with "hardened" as $2 so does any hardening tag (lintian reports a
# missing hardening flag only as information);
# info, pedantic and experimental tags are listed only, and so are the
# package's own overrides (each with its reason). Lintian reads nothing from
# the network, and no user or system profile of it is read.
set -eu
command -v lintian >/dev/null || { echo "lintian is missing (./tools/setup.sh installs it)"; exit 1; }
deb=$(ls "$1"/*.deb)
hardened=${2:-}
home=$(mktemp -d "${TMPDIR:-/tmp}/mnemorion-lintian.XXXXXX")
trap 'rm -rf "$home"' EXIT
status=0
env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" LC_ALL=C.UTF-8 \
    lintian --no-cfg --display-info --pedantic --display-experimental --tag-display-limit 0 \
    --fail-on error,warning "$deb" >"$home/lintian.log" 2>&1 || status=$?
cat "$home/lintian.log"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/lintian/overrides/mnemorion | sed 's/^/overridden: /'
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian reports errors or warnings (status $status)"
    exit 1
fi
if [ "$hardened" = hardened ] && grep -q ' hardening-' "$home/lintian.log"; then
    echo "FAIL: the program lacks a hardening flag"
    exit 1
fi
echo "lintian: no error and no warning"
