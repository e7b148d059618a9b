#!/usr/bin/env bash
# Debian packages of the shared build in build-shared/ (scripts/test-package.sh
# configures it for the prefix /usr and builds it; this builds what is missing):
# CPack packs libhtmlbtns0.5, libhtmlbtns-dev, htmlbtns-designer-plugin and
# qml6-module-htmlbtns (where Qt Quick is installed) into
# build-shared/packages/, then lintian checks them and fails on an error.
#   scripts/package-debian.sh           make and check the packages
#   scripts/package-debian.sh --install  then install them with apt-get, build
#                                       examples/settings-dialog against them with
#                                       no prefix given, run it, and remove them
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh dpkg-dev lintian file
source scripts/lib.sh

step() { echo "== package-debian: $*"; }

step "the shared build in build-shared/"
scripts/build-shared.sh

step "cpack"
rm -rf build-shared/packages
(cd build-shared && cpack -G DEB -B "$PWD/packages" >/dev/null)
rm -rf build-shared/packages/_CPack_Packages
packages=(build-shared/packages/*.deb)
for package in "${packages[@]}"; do
    echo "$package"
    dpkg-deb --field "$package" Package Depends | sed 's/^/    /'
done

step "lintian"
# Errors fail; warnings are shown. A package made outside a Debian source
# tree has no source package to compare against.
lintian --fail-on error --suppress-tags no-manual-page "${packages[@]}"

[ "${1:-}" = --install ] || { step "made"; exit 0; }

step "apt-get install the packages"
installed=()
for package in "${packages[@]}"; do
    installed+=("$(dpkg-deb --field "$package" Package)")
done
work=$(mktemp -d)
cleanup() {
    apt-get purge -y -qq "${installed[@]}" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends "${packages[@]/#/./}" >/dev/null

step "the example against the installed packages, no prefix given"
build_example() {
    cmake -S examples/settings-dialog -B "$work/example" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          "${cmake_launcher[@]}" >/dev/null
    cmake --build "$work/example" >/dev/null
}
locked build_example
program=$work/example/settings-dialog
# (/lib is /usr/lib on a Debian of merged folders.)
ldd "$program" | grep -E "libhtmlbtns\.so\.[0-9.]+ => (/usr)?/lib/x86_64-linux-gnu/" ||
    { echo "package-debian: the example does not load the packaged library" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen examples/settings-dialog/check-screenshot.sh "$program" "$work/settings-dialog.png"
pkg-config --exists htmlbtns || { echo "package-debian: pkg-config finds no htmlbtns" >&2; exit 1; }
# Qt Designer's plugin folder is where Debian's Qt looks for it.
plugin=$(dpkg -L htmlbtns-designer-plugin | grep '\.so$')
[ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/designer/$(basename "$plugin")" ] ||
    { echo "package-debian: the Designer plugin is not in Qt's plugin folder: $plugin" >&2; exit 1; }

# The QML module loads from Qt's QML folder with no import path given.
if dpkg-query -W -f='${Status}' qml6-module-htmlbtns 2>/dev/null | grep -q "install ok installed"; then
    QT_QPA_PLATFORM=offscreen /usr/lib/qt6/bin/qmltestrunner -input tests/quick >"$work/quick.log" 2>&1 ||
        { cat "$work/quick.log" >&2; echo "package-debian: the packaged QML module fails its tests" >&2; exit 1; }
fi

step "apt-get remove"
cleanup
trap - EXIT
if dpkg-query -W -f='${Status}' libhtmlbtns0.5 2>/dev/null | grep -q "install ok installed"; then
    echo "package-debian: libhtmlbtns0.5 is still installed" >&2
    exit 1
fi
step "passed"
