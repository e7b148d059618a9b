#!/usr/bin/env bash
# Draws the pictures of docs/markup.md with htmlbtns-render: each picture
# ![...](markup/NAME.png) shows the html block that follows it in the page, so
# the page and its pictures say the same. Run after changing an example
# (BUILD, build/ unless given, holds the render tool).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/lib.sh
if [ -e "$build/build.ninja" ]; then
    locked cmake --build "$build" --target htmlbtns-render >/dev/null
else
    scripts/build.sh --target htmlbtns-render >/dev/null
fi
/usr/bin/python3 - "$build/tools/render/htmlbtns-render" <<'PY'
import re, subprocess, sys

render = sys.argv[1]
# The layout rectangle of each picture.
sizes = {"styles": "330x40", "paragraphs": "300x58", "anchors": "330x22",
         "pictures": "300x26", "lists": "220x70", "lines": "220x56"}
page = open("docs/markup.md", encoding="utf-8").read()
examples = re.findall(r"!\[[^\]]*\]\(markup/(\w+)\.png\)\s*```html\n(.*?)```", page, re.S)
assert sorted(name for name, _ in examples) == sorted(sizes), examples
for name, markup in examples:
    subprocess.run([render, "--size", sizes[name], "--font-size", "10", "--pixel-ratio", "2",
                    "--pictures", "demo/pictures", "-o", f"docs/markup/{name}.png", "--", markup.strip()],
                   check=True, stdout=subprocess.DEVNULL)
print(f"render-markup-examples: {len(examples)} pictures in docs/markup/")
PY
