#!/bin/sh
# Installs what is missing, builds, and then starts the program ("run") or
# runs the whole test suite ("test"). Safe to run again: it only installs
# what is missing and only rebuilds what changed.
set -eu
mode=${1:-run}
cd "$(dirname "$0")/.."

# xdg-utils opens links, mail addresses and the help guide; desktop-file-utils,
# appstream, dpkg-dev and lintian check the desktop files and build and check
# the Debian package; libglib2.0-bin's gio starts the autostart entry in a
# test as a desktop session would; ccache keeps compiled files between runs.
packages="g++ cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n libsqlite3-dev sqlite3 \
libtinyxml-dev libsdl2-mixer-dev libespeak-ng-dev espeak-ng-data libxss-dev libx11-dev libgtest-dev \
xdg-utils desktop-file-utils appstream dpkg-dev lintian libglib2.0-bin ccache \
clang libclang-rt-14-dev valgrind libxml2-utils python3"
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

# Compiled files are kept by ccache, so a second build of the same sources
# (the next run, another clone) compiles nothing again.
cache="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
build=build/release
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release $cache
fi
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
    run) exec "$build/bin/mnemorion" ;;
    test)
        (cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
        # The suite once more with AddressSanitizer and UndefinedBehaviorSanitizer
        # (clang), then each fuzz target for a fixed time over its seed corpus.
        sanitize=build/sanitize
        if [ ! -f "$sanitize/build.ninja" ]; then
            cmake -S . -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Release \
                -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
                -DMNEMORION_FUZZ=ON -DMNEMORION_BENCH=OFF $cache
        fi
        cmake --build "$sanitize" --parallel "$(nproc)"
        (cd "$sanitize" && ctest --output-on-failure --parallel "$(nproc)")
        # Side by side, one target per core.
        ./tests/fuzz/run_fuzz.sh "$sanitize" "${MNEMORION_FUZZ_SECONDS:-60}"
        ;;
    *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
