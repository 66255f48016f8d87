#!/usr/bin/env bash
# Sets up whatever is missing, then builds and runs every test: first under AddressSanitizer and
# UndefinedBehaviorSanitizer (the run that counts), then in the optimised build, which also
# compiles the benchmarks. Stops at the first failure with a non-zero status.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
jobs=$(nproc)

for preset in sanitize default; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$jobs"
done
