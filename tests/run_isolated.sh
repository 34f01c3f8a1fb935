#!/bin/sh
# Runs one test program with its own temporary HOME and XDG folders, the
# offscreen Qt platform and SDL's dummy audio driver.
set -e
root=$(mktemp -d "${TMPDIR:-/tmp}/mnemorion-test.XXXXXX")
trap 'chmod -R u+w "$root" 2>/dev/null; rm -rf "$root"' EXIT
mkdir -p "$root/home/Documents" "$root/data" "$root/config" "$root/cache" "$root/runtime" "$root/state"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_DATA_HOME="$root/data"
export XDG_CONFIG_HOME="$root/config"
export XDG_CACHE_HOME="$root/cache"
export XDG_STATE_HOME="$root/state"
export XDG_RUNTIME_DIR="$root/runtime"
export XDG_DOCUMENTS_DIR="$root/home/Documents"
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export MNEMORION_TEST_ROOT="$root"
"$@"
