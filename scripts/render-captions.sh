#!/usr/bin/env bash
# Renders the captions of the demonstration window's check boxes and radio
# buttons to PNG files with htmlbtns-render, at the size of each control.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
scripts/build.sh --target htmlbtns-render
out=build/captions
mkdir -p "$out"
render=build/tools/render/htmlbtns-render

# name, width x height, caption
captions=(
  "HTMLRadioButton1|177x20|<B>Standard</B> style <FONT color=\"clRed\">radiobutton</FONT>"
  "HTMLRadioButton2|177x20|<B>Flat</B> style <FONT color=\"clBlue\">radiobutton</FONT>"
  "HTMLRadioButton3|177x20|<B>Borland</B> style <FONT color=\"clLime\">radiobutton</FONT>"
  "HTMLRadioButton4|180x20|<B>Orlix</B> style <FONT color=\"clWhite\">radiobutton</FONT>"
  "HTMLRadioButton5|177x43|Multiline<BR>radiobutton"
  "HTMLCheckBox1|155x22|<B>Standard</B> style <FONT color=\"clRed\">checkbox</FONT>"
  "HTMLCheckBox2|155x22|<B>Flat</B> style <FONT color=\"clBlue\">checkbox</FONT>"
  "HTMLCheckBox3|155x21|<B>Borland</B> style <FONT color=\"clLime\">checkbox</FONT>"
  "HTMLCheckBox4|162x21|<B>Orlix</B> style <FONT color=\"clWhite\">checkbox</FONT>"
  "HTMLCheckBox5|155x36|Multiline<BR>checkbox"
)
for entry in "${captions[@]}"; do
    IFS='|' read -r name size caption <<<"$entry"
    "$render" --size "$size" --background clBtnFace \
        -o "$out/$name.png" -- "$caption" >/dev/null
done
echo "Rendered ${#captions[@]} captions into $out/"
