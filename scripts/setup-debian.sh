#!/usr/bin/env bash
# Installs the Debian packages that building and testing need. Quiet and quick
# when they are already there; run as root on a fresh machine.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libicu-dev libgl-dev libgtest-dev
          fonts-dejavu-core fonts-dejavu-extra adwaita-icon-theme qt6-tools-dev libqt6opengl6-dev
          # The QML module Htmlbtns and its tests (Qt Quick, its controls and QtTest).
          qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools qml6-module-qtquick qml6-module-qtquick-templates
          qml6-module-qtquick-controls qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qttest
          "$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
