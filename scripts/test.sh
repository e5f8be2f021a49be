#!/usr/bin/env bash
# Builds and runs every test: the optimised g++ build (unit, game, render and end-to-end tests)
# and the clang build with address and undefined-behaviour sanitizers (unit and game tests, and
# the fuzzers over their seed corpora).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

for preset in default sanitize; do
  echo "== ${preset} build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== ${preset} tests"
  ctest --preset "$preset"
done

# The sanitize preset always builds the fuzzers: a missing script is a failure, not a skip.
echo "== fuzzers over their seed corpora"
build/sanitize/fuzz/run-fuzzers.sh
