#!/usr/bin/env bash
# Sets everything up and fuzzes the deciphered save text under ASan and UBSan, for ten minutes on one core.
# Usage: scripts/fuzz.sh [--screens] [libFuzzer option...]
#
# Each text is loaded and taken through the rules of a day; with --screens the robot plays that day in the whole game.
# A text that fails is kept in build/fuzz/findings. To try it again: build/fuzz/solvarra-fuzz [--screens] FILE
# If the robot gets stuck, stuck.png in the working folder shows where.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh fuzz solvarra-fuzz
cd build/fuzz

corpus=corpus-rules
[[ ${1:-} != --screens ]] || corpus=corpus-screens
mkdir -p seeds findings "$corpus"
./solvarra-fuzz --write-seeds=seeds
# Leaks are looked for once, at the end, instead of after every text.
exec ./solvarra-fuzz -max_total_time=600 -timeout=120 -max_len=200000 -detect_leaks=0 -artifact_prefix=findings/ \
    -print_final_stats=1 "$@" "$corpus" seeds
