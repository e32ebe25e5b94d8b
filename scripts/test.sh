#!/usr/bin/env bash
# Sets everything up and runs the tests.
# Usage: scripts/test.sh [release|dev|sanitize] [ctest option...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
shift || true
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
