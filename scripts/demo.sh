#!/usr/bin/env bash
# The README's main command: installs what is needed, builds the demonstration
# program and starts it. Without a display (DISPLAY unset) it starts the program
# on a virtual X server with a small window manager, waits until the window is
# drawn, saves a screenshot of it to build/demo.png, closes both and says where
# the picture is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh xvfb x11-utils imagemagick twm
scripts/build.sh --target htmlbtns-demo
demo=build/demo/htmlbtns-demo

if [ -n "${DISPLAY:-}" ]; then
    exec "$demo"
fi

title="Orlix HTML Button Controls"
shot=build/demo.png

# A display number that no X server holds.
n=99
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=":$n"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

# Waits up to 10 seconds for a command to succeed.
wait_for() {
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "demo.sh: timed out waiting for: $*" >&2
    return 1
}

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
wait_for xdpyinfo
twm >/dev/null 2>&1 &
pids+=($!)

"$demo" &
pids+=($!)
wait_for sh -c "xwininfo -name '$title' | grep -q IsViewable"
sleep 1 # the first paint follows the mapping

# The window with the frame and title bar that the window manager put around it.
client=$(xwininfo -name "$title" | awk '/Window id:/ {print $4; exit}')
frame=$(xwininfo -tree -id "$client" | awk '/Parent window id:/ {print $4; exit}')
root=$(xwininfo -root | awk '/Window id:/ {print $4; exit}')
[ "$frame" = "$root" ] && frame=$client
read -r x y w h b < <(xwininfo -id "$frame" | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} /Border width:/ {b = $NF}
    END {print x, y, w, h, b}')
w=$((w + 2 * b)) h=$((h + 2 * b)) x=$((x - b)) y=$((y - b))
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shot"
echo "Screenshot of the demonstration window: $shot (${w} x ${h} pixels)"
