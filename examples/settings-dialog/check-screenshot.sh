#!/usr/bin/env bash
# Runs the settings dialog with --screenshot FILE and checks that FILE is a
# non-empty PNG picture.
#   check-screenshot.sh PROGRAM FILE
set -euo pipefail
program=$1 shot=$2
rm -f "$shot"
"$program" --screenshot "$shot"
[ -s "$shot" ] || { echo "no picture at $shot" >&2; exit 1; }
signature=$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || { echo "$shot is not a PNG file" >&2; exit 1; }
echo "$shot: $(stat -c %s "$shot") bytes"
