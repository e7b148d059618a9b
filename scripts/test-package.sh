#!/usr/bin/env bash
# The installed package as another project sees it: builds the libraries
# shared into build-shared/ (no tests, demo or examples), installs them into a
# temporary prefix, builds examples/settings-dialog and
# examples/stored-window-pictures on their own against that prefix and runs
# them off-screen; checks that a request for version 1.0 is refused and that
# pkg-config answers. Run by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

step() { echo "== test-package: $*"; }

step "shared libraries into build-shared/"
scripts/build-shared.sh "$prefix"
# Configured for /usr as scripts/package-debian.sh packs it: lib/<multiarch>.
libdir=$prefix/$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' build-shared/CMakeCache.txt)

step "the example as an outside project against $prefix"
build_outside() { # SOURCE BUILD
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_PREFIX_PATH="$prefix" "${cmake_launcher[@]}" >/dev/null
    cmake --build "$2" >/dev/null
}
locked build_outside examples/settings-dialog "$work/example"
# The program finds the libraries through the runpath CMake gave it, and they
# find each other through theirs: no LD_LIBRARY_PATH.
program=$work/example/settings-dialog
if ldd "$program" | grep htmlbtns | grep -v -F "$prefix/"; then
    echo "test-package: the example loads htmlbtns libraries from outside $prefix" >&2
    exit 1
fi
# The Designer plugin, where Designer's files let it be built, finds them too.
for plugin in "$libdir"/qt6/plugins/designer/*.so; do
    [ -e "$plugin" ] || continue
    if ldd "$plugin" | grep htmlbtns | grep -v -F "$prefix/"; then
        echo "test-package: the Designer plugin loads htmlbtns libraries from outside $prefix" >&2
        exit 1
    fi
done
QT_QPA_PLATFORM=offscreen examples/settings-dialog/check-screenshot.sh "$program" "$work/settings-dialog.png"

step "a stored-window program that fills a picture container, against $prefix"
locked build_outside examples/stored-window-pictures "$work/pictures"
# It checks the pictures it finds by name and sees on its button itself.
QT_QPA_PLATFORM=offscreen "$work/pictures/stored-window-pictures" --screenshot "$work/stored-window-pictures.png"

step "find_package(htmlbtns 1.0) is refused"
mkdir -p "$work/too-new"
cat >"$work/too-new/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(too_new LANGUAGES CXX)
find_package(htmlbtns 1.0 CONFIG REQUIRED)
EOF
if cmake -S "$work/too-new" -B "$work/too-new/build" -DCMAKE_PREFIX_PATH="$prefix" \
        >"$work/too-new.log" 2>&1; then
    echo "test-package: find_package(htmlbtns 1.0) accepted version 0.5" >&2
    exit 1
fi
grep -q 'considered but not accepted' "$work/too-new.log" || { cat "$work/too-new.log" >&2; exit 1; }

step "pkg-config --cflags --libs htmlbtns"
export PKG_CONFIG_PATH=$libdir/pkgconfig
flags=$(pkg-config --cflags --libs htmlbtns)
echo "$flags"
# The first include folder is the prefix's, written relative to the .pc file.
include=$(pkg-config --cflags-only-I htmlbtns | awk '{print substr($1, 3)}')
[ "$(realpath "$include")" = "$(realpath "$prefix/include")" ] ||
    { echo "test-package: pkg-config includes $include, not $prefix/include" >&2; exit 1; }
for library in -lhtmlbtns -lQt6Widgets; do
    [[ " $flags " == *" $library "* ]] || { echo "test-package: pkg-config gives no $library" >&2; exit 1; }
done
step "every installed header with only include/ on the path, and the exported interface linked"
# One program includes them all and calls into each layer the headers promise:
# a header that includes an uninstalled one, or a symbol left hidden, fails here.
{
    # The QML module's header needs Qt Quick, checked below.
    find "$prefix/include" -name '*.h' -not -path '*/htmlbtns/quick/*' | sort | sed "s|^$prefix/include/|#include <|; s|\$|>|"
    cat <<'EOF'
#include <cstdio>
#include <cstdlib>
#include <cstring>
int main()
{
    // Linked, not run: the stored-window controls and the engine need a window.
    if (std::getenv("HTMLBTNS_NEVER_SET")) {
        htmlbtns::TForm form(nullptr);
        htmlbtns::THTMLCheckBox box(&form);
        box.SetCaption("<B>x</B>");
        htmlbtns::TPictureContainer pictures(nullptr);
        box.SetPictureContainer(&pictures);
        htmlbtns::DrawMarkup(box.Canvas(), "<B>x</B>", {});
        htmlbtns::MarkupCheckBox widget("<B>x</B>");
    }
    // What the library raises is caught by its own type in the program.
    bool caught = false;
    try {
        htmlbtns::TPictureContainer pictures(nullptr);
        pictures.Items().Add()->Assign(nullptr);
    } catch (const htmlbtns::EInvalidCast&) {
        caught = true;
    }
    std::puts(htmlbtns::version());
    return caught && std::strcmp(htmlbtns::version(), HTMLBTNS_VERSION_STRING) == 0 ? 0 : 1;
}
EOF
} >"$work/all-headers.cpp"
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC "$work/all-headers.cpp" -o "$work/all-headers" $(pkg-config --cflags --libs htmlbtns) \
    -Wl,-rpath,"$libdir"
"$work/all-headers"
echo "$(find "$prefix/include" -name '*.h' | wc -l) headers installed"

plugin=$libdir/qt6/qml/Htmlbtns/libhtmlbtns_quickplugin.so
if [ -e "$plugin" ]; then
    step "the QML module Htmlbtns from $libdir/qt6/qml, and htmlbtns::quick in an outside project"
    if ldd "$plugin" | grep htmlbtns | grep -v -F "$prefix/"; then
        echo "test-package: the QML module loads htmlbtns libraries from outside $prefix" >&2
        exit 1
    fi
    # The module's own tests, as QML loads it from an import path.
    QT_QPA_PLATFORM=offscreen /usr/lib/qt6/bin/qmltestrunner -import "$libdir/qt6/qml" -input tests/quick
    mkdir -p "$work/quick"
    cat >"$work/quick/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(quick_item LANGUAGES CXX)
find_package(htmlbtns 0.5 CONFIG REQUIRED COMPONENTS quick)
add_executable(quick-item main.cpp)
target_link_libraries(quick-item PRIVATE htmlbtns::quick)
EOF
    cat >"$work/quick/main.cpp" <<'EOF'
#include <htmlbtns/quick/MarkupText.h>

#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    htmlbtns::MarkupText caption;
    caption.setText("<B>bold</B> words");
    return caption.plainText() == "bold words" && caption.implicitWidth() > 0 ? 0 : 1;
}
EOF
    locked build_outside "$work/quick" "$work/quick/build"
    QT_QPA_PLATFORM=offscreen "$work/quick/build/quick-item"
fi
step "passed"
