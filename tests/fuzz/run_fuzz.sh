#!/bin/sh
# Runs every fuzz program of a fuzz build for a fixed time over its seed
# corpus, each inside its own temporary home, side by side: as many at once
# as there are cores (MNEMORION_FUZZ_JOBS changes that). New inputs and every
# file a program writes go to a scratch folder of its own (in memory where
# there is /dev/shm), removed when it ends; the seed corpus in the tree is
# left alone. A crash, or an input that runs longer than 20 s (a hang),
# leaves its input in <build>/fuzz/artifacts/ and fails the run.
#
# Usage: tests/fuzz/run_fuzz.sh <build folder> [seconds per target]
set -eu
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--one" ]; then
    # One target: tests/fuzz/run_fuzz.sh --one <artifacts folder> <seconds> <program>
    artifacts=$2
    seconds=$3
    program=$4
    name=$(basename "$program" _fuzz)
    seeds="$here/corpus/$name"
    base=${TMPDIR:-/tmp}
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then base=/dev/shm; fi
    scratch=$(mktemp -d "$base/mnemorion-fuzz.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    trap 'exit 1' HUP INT TERM
    mkdir "$scratch/corpus" "$scratch/tmp"
    # The program's own files go under TMPDIR, and so into the scratch folder.
    export TMPDIR="$scratch/tmp"
    # Freed memory waits in AddressSanitizer's quarantine before it is used
    # again, 256 MB of it by default. A target that frees a whole converted
    # lesson at every input runs through that much memory again and again,
    # so most of its time went to page faults on fresh memory (and, with
    # many targets side by side, to the flushes they cause on every core);
    # 32 MB still holds many inputs' worth of freed memory.
    export ASAN_OPTIONS="quarantine_size_mb=32${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    set -- "$scratch/corpus"
    [ -d "$seeds" ] && set -- "$scratch/corpus" "$seeds"  # a target without seeds starts from nothing
    if ! "$here/../run_isolated.sh" "$program" -max_total_time="$seconds" -timeout=20 \
            -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$artifacts/${name}-" \
            "$@" >"$artifacts/$name.log" 2>&1; then
        # One block of output per target, whatever runs beside it.
        { echo "fuzz target $name failed; see $artifacts/$name.log"; tail -n 40 "$artifacts/$name.log"; } >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$artifacts/$name.log")
    echo "fuzzed $name for $seconds s: ${runs:-?} runs"
    exit 0
fi

build=$1
seconds=${2:-60}
jobs=${MNEMORION_FUZZ_JOBS:-$(nproc)}
artifacts=$(cd "$build" && pwd)/fuzz/artifacts
mkdir -p "$artifacts"
count=0
for program in "$build"/fuzz/*_fuzz; do
    [ -x "$program" ] && count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no fuzz programs in $build/fuzz" >&2; exit 1; }
rounds=$(( (count + jobs - 1) / jobs ))
echo "fuzzing $count targets for $seconds s each, $jobs at a time (about $((rounds * seconds)) s)"
for program in "$build"/fuzz/*_fuzz; do
    [ -x "$program" ] && printf '%s\n' "$program"
done | xargs -P "$jobs" -I '{}' "$0" --one "$artifacts" "$seconds" '{}' || {
    echo "fuzzing failed" >&2
    exit 1
}
