#!/usr/bin/env bash
# Feeds the library input that an attacker writes (scripts/hostile_inputs.py)
# through the render tool, the widget classes and the stored windows, one row
# at a time under ulimit and /usr/bin/time, and fails when a row takes more
# than its time (1 s; 2 s for markup that repeats a tag hundreds of thousands
# of times), more than 256 MB, or leaves more than 16 MB on the heap once the
# caption changed. Expects a build in build/ (scripts/test.sh makes it).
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

# name | seconds | command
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
    "pipes, devices and /proc through files and icons|1|$render --file $inputs/devices.txt -o /dev/null"
    "a million nested lists|2|$render --file $inputs/nested-lists.txt -o /dev/null"
    "200,000 rules|2|$render --file $inputs/rules.txt -o /dev/null"
    "200,000 indents|2|$render --file $inputs/indents.txt -o /dev/null"
)

failed=0
printf '%-58s %8s %8s %10s\n' "input" "seconds" "MB" "held MB"
for row in "${rows[@]}"; do
    IFS='|' read -r name seconds command <<<"$row"
    set +e
    # shellcheck disable=SC2086 # the command's words
    (ulimit -v $((4 << 20)); ulimit -t 30; exec /usr/bin/time -f '%e %M' -o build/hostile.time $command) \
        >build/hostile.out 2>build/hostile.err
    status=$?
    set -e
    read -r elapsed kb <build/hostile.time || { elapsed=99; kb=0; }
    held=$(sed -n 's/^held //p' build/hostile.out)
    verdict=ok
    if ((status != 0 && status != 1)); then verdict="exit $status"; fi
    if awk -v e="$elapsed" -v s="$seconds" 'BEGIN { exit !(e > s) }'; then verdict="slow"; fi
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
