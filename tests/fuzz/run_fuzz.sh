#!/bin/sh
# Runs every fuzz program of a fuzz build for a fixed time over its seed
# corpus, each inside its own temporary home. New inputs go to a scratch
# folder (the seed corpus in the tree is left alone); a crash leaves its input
# in <build>/fuzz/artifacts/ and fails the run.
#
# Usage: tests/fuzz/run_fuzz.sh <build folder> [seconds per target]
set -eu
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"
status=0
for program in "$build"/fuzz/*_fuzz; do
    [ -x "$program" ] || continue
    name=$(basename "$program" _fuzz)
    seeds="$here/corpus/$name"
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/mnemorion-fuzz.XXXXXX")
    set -- "$scratch"
    [ -d "$seeds" ] && set -- "$scratch" "$seeds"  # a target without seeds starts from nothing
    echo "fuzzing $name for $seconds s"
    if ! "$here/../run_isolated.sh" "$program" -max_total_time="$seconds" -timeout=20 \
            -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$artifacts/${name}-" \
            "$@" >"$artifacts/$name.log" 2>&1; then
        echo "fuzz target $name failed; see $artifacts/$name.log" >&2
        tail -n 40 "$artifacts/$name.log" >&2
        status=1
    else
        grep -E '^stat::number_of_executed_units' "$artifacts/$name.log" || true
    fi
    rm -rf "$scratch"
done
exit $status
