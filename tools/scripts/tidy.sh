#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the files named. Needs a finished release build.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."

if [ $# -gt 0 ]; then printf '%s\n' "$@"; else find src tools bench -name '*.cpp' | sort; fi |
  xargs -P "${JOBS:-$(nproc)}" -n 8 clang-tidy-19 -p build/release --quiet 2>&1 |
  sed -e '/ generated\.$/d' -e '/ Processing file /d'
