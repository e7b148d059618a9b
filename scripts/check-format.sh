#!/usr/bin/env bash
# Fails when a C++ file of the tree is not as clang-format (.clang-format)
# writes it, and names the files. Run by scripts/test.sh; clang-format -i on
# the files named mends them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh clang-format-14
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fixtures/')
unformatted=()
for file in "${files[@]}"; do
    if ! clang-format-14 --style=file --dry-run --Werror "$file" 2>/dev/null; then
        unformatted+=("$file")
    fi
done
if ((${#unformatted[@]})); then
    printf 'check-format: not as .clang-format writes it: %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format writes them"
