#!/usr/bin/env bash
# Runs the built htmlbtns-render as a user does: exit codes, messages, the
# PNG it writes, markup from a file and from standard input, and the JSON.
# Usage: RenderToolTest.sh PATH-TO-htmlbtns-render
set -uo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run ARGS...: runs the tool, keeping status, standard output and standard error.
run() {
    "$tool" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

expect_status() { [ "$status" -eq "$1" ] || fail "$2: exit $status, expected $1 (stderr: $(cat "$work/err"))"; }
expect_out() { grep -qF -- "$1" "$work/out" || fail "$2: output lacks $1: $(cat "$work/out")"; }

# The width and height stored in a PNG's header, big-endian at bytes 16 to 23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

# A paint with -o: one JSON object with every field, and the image at the size asked.
run --size 155x22 -o "$work/out.png" '<B>Flat</B> style <FONT color="clBlue">checkbox</FONT>'
expect_status 0 "paint"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "paint: expected one line of JSON: $(cat "$work/out")"
for key in result anchorAtPoint plainText focusedAnchor measuredWidth measuredHeight anchorCount \
           anchorIndexAtPoint anchorRect; do
    expect_out "\"$key\": " "paint"
done
grep -qE '^\{"result": (true|false), .*"anchorRect": \[-?[0-9]+, -?[0-9]+, -?[0-9]+, -?[0-9]+\]\}$' "$work/out" \
    || fail "paint: JSON shape: $(cat "$work/out")"
expect_out '"plainText": "Flat' "paint"
if [ -f "$work/out.png" ]; then
    [ "$(head -c 8 "$work/out.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "paint: not a PNG file"
    [ "$(png_size "$work/out.png")" = 155x22 ] || fail "paint: PNG is $(png_size "$work/out.png"), expected 155x22"
else
    fail "paint: no PNG written"
fi

# Markup from a file and from standard input gives what the argument gives;
# the Windows-1252 byte 0xA9 comes out as the UTF-8 copyright sign, and the
# file's carriage return as an escape.
printf 'A\xa9B' >"$work/caption.txt"
run --measure 'A&copy;B'
expect_out '"plainText": "A©B"' "argument"
from_argument=$(cat "$work/out")
run --measure --file "$work/caption.txt"
expect_status 0 "--file"
[ "$(cat "$work/out")" = "$from_argument" ] || fail "--file: $(cat "$work/out") differs from $from_argument"
"$tool" --measure - <"$work/caption.txt" >"$work/out" 2>"$work/err"
status=$?
expect_status 0 "stdin"
[ "$(cat "$work/out")" = "$from_argument" ] || fail "stdin: $(cat "$work/out") differs from $from_argument"
printf 'x\ry' | "$tool" --measure --no-wrap - >"$work/out" 2>"$work/err"
grep -qE '"plainText": "x(\\r|\\u000[dD])y"' "$work/out" || fail "carriage return: $(cat "$work/out")"

# Usage errors: exit 2, one line on standard error, nothing on standard output.
mkdir "$work/folder"
while IFS='|' read -r label args; do
    eval "run $args"
    expect_status 2 "$label"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$label: expected one line on stderr: $(cat "$work/err")"
    grep -q '^htmlbtns-render: ' "$work/err" || fail "$label: message lacks the program name: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "$label: unexpected stdout: $(cat "$work/out")"
done <<EOT
unknown option|--frobnicate caption
bad size|--size 10by10 caption
bad colour|--color clPink caption
bad hex colour|--background '#12345G' caption
missing file|--file "$work/missing.txt"
directory as file|--file "$work/folder"
no markup|--size 10x10
EOT

# An image that cannot be written: exit 1, the JSON still printed.
run -o "$work/no/such/dir/out.png" caption
expect_status 1 "unwritable PNG"
expect_out '"measuredHeight": ' "unwritable PNG"
grep -q 'cannot write PNG' "$work/err" || fail "unwritable PNG: stderr: $(cat "$work/err")"

run --help
expect_status 0 "--help"
expect_out 'Usage: htmlbtns-render' "--help"

# Malformed markup ends normally.
run --hit 3,3 '<FONT color="<<<&amp;&lt;<P align=<#<'
expect_status 0 "malformed markup"

# --images: an image list of the folder's files at the first one's size; the
# others are left out with a warning, and the image lays out at the list's size.
mkdir "$work/images"
printf 'no picture' >"$work/images/b-broken.png"
run --size 40x40 -o "$work/images/a-first.png" 'x'
run --size 20x10 -o "$work/images/c-other-size.png" 'x'
run --measure --images "$work/images" '<IMG src="IDX:0">'
expect_status 0 "--images"
expect_out '"measuredWidth": 40' "--images"
grep -qF 'b-broken.png: does not load' "$work/err" || fail "--images: no warning for b-broken.png: $(cat "$work/err")"
grep -qF 'c-other-size.png: does not load as an image of 40x40' "$work/err" \
    || fail "--images: no warning for c-other-size.png: $(cat "$work/err")"
run --measure --images "$work/images" --scale 0.5 '<IMG src="IDX:0">'
expect_out '"measuredWidth": 20' "--scale"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all htmlbtns-render checks passed"
