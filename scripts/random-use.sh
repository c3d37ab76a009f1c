#!/usr/bin/env bash
# Drives the real windows at random, as a user can (tests/app/RandomUseTest.cpp), seed after seed,
# and stops at the first run that breaks a rule: the program can always be reached, it never
# shows two tray icons, no load stays half done (and, in the sanitizer build, no window is used
# after it is gone). A failed run prints its seed and the actions that led there.
# Usage: scripts/random-use.sh [duration] [seed]
#   duration: seconds with an "s" (300s by default), or a number of actions for one run
#   seed:     that seed only; otherwise every run of 500 actions takes a new random seed
# BUILD=build-asan runs it in the sanitizer build (configured as scripts/test-sanitize.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
duration=${1:-300s}
seed=${2:-}
build=${BUILD:-build}
actionsPerRun=500

# Configured each time: a build folder made before the test existed has no target for it.
if [[ "$build" == build-asan ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVELARCANA_SANITIZE=ON \
        -DVELARCANA_BENCHMARKS=OFF >/dev/null
else
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target test_random_use program_data

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# One run: seed, number of actions, seconds at most. Qt's notes about the offscreen platform
# are left out of what it prints.
run() {
    echo "== seed $1"
    local status=0
    VELARCANA_RANDOM_SEED=$1 VELARCANA_RANDOM_ACTIONS=$2 VELARCANA_RANDOM_SECONDS=$3 \
        "$build/tests/app/test_random_use" --gtest_brief=1 >"$log" 2>&1 || status=$?
    grep -v -e "^This plugin does not support" -e "requestActivate() called for" \
        -e "XDG_RUNTIME_DIR not set" "$log" || true
    return "$status"
}

if [[ "$duration" != *s ]]; then
    run "${seed:-$((RANDOM * 32768 + RANDOM))}" "$duration" -1
    exit
fi
seconds=${duration%s}
end=$((SECONDS + seconds))
runs=0
while ((SECONDS < end)); do
    left=$((end - SECONDS))
    if [[ -n "$seed" ]]; then
        run "$seed" 1000000000 "$left"
        exit
    fi
    run "$((RANDOM * 32768 + RANDOM))" "$actionsPerRun" "$left"
    runs=$((runs + 1))
done
echo "random-use.sh: $runs runs in ${seconds}s, every rule held"
