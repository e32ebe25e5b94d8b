#!/usr/bin/env bash
# Formats the C++ sources, or with --check only says what is out of shape.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 40 clang-format "${mode[@]}"
