#!/usr/bin/env bash
# Feeds the library input that an attacker writes (scripts/hostile_inputs.py)
# through the render tool, the widget classes and the stored windows, one row
# at a time under ulimit and /usr/bin/time, and fails when a row takes more
# than its time (1 s; 2 s for markup that repeats a tag hundreds of thousands
# of times), more than 256 MB, or leaves more than 16 MB on the heap once the
# caption changed; a row still running after ten times its time (blocked, or
# far too slow) is killed. Expects a build in build/ (scripts/test.sh makes it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh python3 time
export QT_QPA_PLATFORM=offscreen
render=build/tools/render/htmlbtns-render
hostile=build/tools/hostile/htmlbtns-hostile
inputs=build/hostile
[ -x "$render" ] && [ -x "$hostile" ] || scripts/build.sh --target htmlbtns-render htmlbtns-hostile
# Written again whenever the script that writes them changed.
[ "$inputs/indents.txt" -nt scripts/hostile_inputs.py ] || python3 scripts/hostile_inputs.py "$inputs"

most_kb=$((256 * 1024))
most_held=$((16 << 20))
captions=("$inputs"/many/caption*.txt)
mapfile -t long_words <"$inputs/text/words.list"

# Swaps $1 between a file and a FIFO, each put in place at once, and removes
# it between rounds, for at most a minute: a reader that looks at the name and
# then opens it may open the FIFO and wait for a writer for ever.
# shellcheck disable=SC2317 # run by its row
swap_file_and_fifo() {
    exec python3 - "$1" <<'EOF'
import os, sys, time
path, end = sys.argv[1], time.monotonic() + 60
file, fifo = path + ".file", path + ".fifo"
for left in (path, file, fifo):  # by a round that was killed
    if os.path.lexists(left):
        os.unlink(left)
while time.monotonic() < end:
    open(file, "wb").close()
    os.rename(file, path)
    os.mkfifo(fifo)
    os.rename(fifo, path)
    os.unlink(path)
EOF
}
helper=
trap '[ -z "$helper" ] || kill "$helper" 2>/dev/null' EXIT

# name | seconds | command [| what runs beside it]
rows=(
    "200 spellings of one 7 MB file|1|$render --file $inputs/spellings.txt"
    "the same, in a label|1|$hostile captions --measure $inputs/spellings.txt"
    "150 one-picture captions in a label never shown|1|$hostile captions ${captions[*]}"
    "a path climbing in and out of 1,336 entries 14,000 times|1|$render --file $inputs/climbing.txt"
    "background of 1 x 15,000,000 (run-length BMP)|1|$render --file $inputs/tall-rle.txt -o /dev/null"
    "background of 1 x 1,000,000 (PNG)|1|$render --file $inputs/tall-png.txt -o /dev/null"
    "stored window of twenty 4000 x 4000 pictures|1|$hostile form $inputs/pictures-form.txt"
    # Qt removes a child widget from its parent by a search of the parent's
    # children: destroying 40,000 costs about half a second of that alone. It
    # takes about 1.1 s on a quiet host and twice that on a busy one; a
    # quadratic cost would take minutes.
    "stored radio group of 40,000 items|4|$hostile form $inputs/radio-form.txt"
    # Made and emptied in time linear in the items but for QButtonGroup's
    # search of its list for each button it lets go of (0.2 s of 40,000):
    # 1.9 to 3.2 s while other builds loaded the host (2.6 on 2 cores); with
    # the old quadratic costs it took 5.7 s.
    "radio group widget given 40,000 items, then none|4|$hostile radio-items 40000"
    "stored window of 10,000 labels at one place, shown|1|$hostile form $inputs/labels-form.txt"
    "the same with 32,000 labels (refused past 10,000 controls)|1|$hostile form $inputs/too-many-labels-form.txt"
    "stored popup menu of 40,000 items|1|$hostile form $inputs/menu-form.txt"
    "215,000 pictures 10,000 wide on one line|1|$render --pictures $inputs/wide --measure --file $inputs/wide-line.txt"
    "the same, one per line|1|$render --pictures $inputs/wide --measure --file $inputs/wide-lines.txt"
    "10 mouse moves over 32,000 resource pictures|1|$hostile moves $inputs/resources.txt 10"
    "six 4000 x 4000 PNGs in a check box, 20 mouse moves|1|$hostile moves $inputs/six-large.txt 20"
    "eight 35-byte GIFs of 4096 x 4096 screens, 20 mouse moves|1|$hostile moves $inputs/eight-screens.txt 20"
    "two 4000 x 3000 photos at 400 x 300, 20 mouse moves|1|$hostile moves $inputs/two-photos.txt 20"
    "stored window of 20 boxes naming one 4000 x 4000 PNG|1|$hostile form $inputs/file-pictures-form.txt"
    "the same, 80 windows|1|$hostile form --windows 80 $inputs/file-pictures-form.txt"
    # Past the stored pixel limit, each box's own picture counts in the one
    # budget: the first two are decoded, the others keep their places. Two
    # 4000 x 4000 decodings and 1,600 controls made and shown take 0.6 s on a
    # host at a load of 2.5 on its 2 cores, and twice that on a busier one.
    "the same, 80 windows, no stored pixel limit|2|$hostile form --windows 80 --most-pixels 1000000000000 $inputs/file-pictures-form.txt"
    "an icon of one 5000 x 5000 PNG its directory calls 256|1|$render --file $inputs/one-icon.txt -o /dev/null"
    "an icon of 32 x 32 and five such, at pixel ratio 2|1|$render --pixel-ratio 2 --file $inputs/six-icons.txt -o /dev/null"
    "pipes, devices and /proc through files and icons|1|$render --file $inputs/devices.txt -o /dev/null"
    "a million nested lists|2|$render --file $inputs/nested-lists.txt -o /dev/null"
    "200,000 rules|2|$render --file $inputs/rules.txt -o /dev/null"
    "200,000 indents|2|$render --file $inputs/indents.txt -o /dev/null"
    "3,000 spellings of a path swapped between file and FIFO|1|$render --file $inputs/swapped.txt -o /dev/null|swap_file_and_fifo $inputs/swap/x"
    # Ordinary text, only long: cost grows with the text. A MarkupLabel of
    # 64,000 words takes 0.35 s where QLabel takes 1.1 s (scripts/bench.sh
    # compares them); the limits leave room for a busy host.
    "16,000 distinct words without a tag measured in 300 px|1|$render --measure --size 300x100 --file $inputs/text/distinct-words.txt"
    "a label of 64,000 words of a small vocabulary, 300 px|2|$hostile label 300 $inputs/text/vocabulary.txt"
    "a label of 2,000 equal words, 300 px|1|$hostile label 300 $inputs/text/dates.txt"
    # Each caption's word is shaped twice (its plain text, then its size),
    # too long to keep: 120 shapings of 100,000 letters, 1.2 to 1.5 s on a
    # quiet host and 2.2 s when a build ran beside it. What the row guards is
    # the memory: held and peak stay small.
    "60 captions of one 100 KB word each in turn in a label|4|$hostile captions --measure ${long_words[*]:0:60}"
    # Shaping 100,000 letters takes HarfBuzz about 10 ms, and a caption draws
    # them once it has measured them: 200 such take about 5 s.
    "200 such drawn, then the caches cleared|10|$hostile draw ${long_words[*]}"
    "1 MB of Thai without spaces in a label, then plain|4|$hostile captions --measure $inputs/text/thai-1mb.txt"
    "a label of 328 KB of Thai, 300 px|2|$hostile label 300 $inputs/text/thai-328kb.txt"
    "a label of 25,000 CJK characters, 300 px|1|$hostile label 300 $inputs/text/cjk.txt"
    "a label of one letter with 100,000 combining marks|1|$hostile label 300 $inputs/text/marks.txt"
    "a label of 64,000 alternating LRM and RLM marks|1|$hostile label 300 $inputs/text/lrm-rlm.txt"
    "30,000 \"RLI a PDI b\" in a label|1|$hostile captions --measure $inputs/text/isolates.txt"
    "32,000 \"a\" and Hebrew pairs in a check box, 100 mouse moves|1|$hostile moves $inputs/text/hebrew-pairs.txt 100"
    "1,000 missing pictures in a system folder|1|$render --file $inputs/missing-system.txt -o /dev/null"
    "100 missing pictures in a folder of 100,000 entries|1|$render --file $inputs/missing-crowd.txt -o /dev/null"
    "a link to \".\" followed 1 to 40 times in that folder|1|$render --file $inputs/linked-dots.txt -o /dev/null"
)

failed=0
printf '%-58s %8s %8s %10s\n' "input" "seconds" "MB" "held MB"
for row in "${rows[@]}"; do
    IFS='|' read -r name seconds command beside <<<"$row"
    if [ -n "$beside" ]; then
        # shellcheck disable=SC2086 # the helper's words
        $beside &
        helper=$!
    fi
    set +e
    # A process that waits uses no processor time: the wall-clock limit ends it.
    # shellcheck disable=SC2086 # the command's words
    (ulimit -v $((4 << 20)); ulimit -t 30
        exec /usr/bin/time -f '%e %M' -o build/hostile.time timeout -s KILL $((seconds * 10)) $command) \
        >build/hostile.out 2>build/hostile.err
    status=$?
    set -e
    if [ -n "$helper" ]; then
        kill "$helper" 2>/dev/null || true
        wait "$helper" 2>/dev/null || true
        helper=
    fi
    # time writes a line before its figures when the command failed.
    read -r elapsed kb < <(tail -n 1 build/hostile.time) || { elapsed=99; kb=0; }
    held=$(sed -n 's/^held //p' build/hostile.out)
    verdict=ok
    if ((status != 0 && status != 1)); then verdict="exit $status"; fi
    if awk -v e="$elapsed" -v s="$seconds" 'BEGIN { exit !(e > s) }'; then verdict="slow"; fi
    if ((status == 137)); then verdict="killed"; fi
    if ((kb > most_kb)); then verdict="memory"; fi
    if [ -n "$held" ] && ((held > most_held)); then verdict="held"; fi
    printf '%-58s %8s %8d %10s  %s\n' "$name" "$elapsed" $((kb / 1024)) \
        "${held:+$(awk -v h="$held" 'BEGIN { printf "%.1f", h / 1048576 }')}" "$verdict"
    if [ "$verdict" != ok ]; then
        failed=1
        head -c 2000 build/hostile.err
    fi
done
exit $failed
