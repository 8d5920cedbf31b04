#!/usr/bin/env bash
# Formats every C++ file of the tree with the root's .clang-format.
# --check: change nothing, list the files that are not formatted, fail if any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
