#!/bin/sh
# Installs what is missing, builds, and then starts the program ("run") or
# runs the whole test suite ("test"). Safe to run again: it only installs
# what is missing and only rebuilds what changed.
set -eu
mode=${1:-run}
cd "$(dirname "$0")/.."

# xdg-utils opens links, mail addresses and the help guide; desktop-file-utils,
# appstream and dpkg-dev check the desktop files and build the Debian package.
packages="g++ cmake ninja-build pkg-config qt6-base-dev libqt6network6 libsqlite3-dev sqlite3 \
libtinyxml-dev libsdl2-mixer-dev libespeak-ng-dev espeak-ng-data libxss-dev libx11-dev libgtest-dev \
xdg-utils desktop-file-utils appstream dpkg-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $missing
fi

build=build/release
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
    run) exec "$build/bin/mnemorion" ;;
    test) cd "$build" && ctest --output-on-failure --parallel "$(nproc)" ;;
    *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
