# shellcheck shell=bash disable=SC2034 # the variables are for the scripts that source this
# Sourced by every script that builds: the one place for the machine-wide
# build lock, compiling through ccache and warnings as errors under CI.
#   locked CMD [ARG...]  runs CMD (a program or a shell function) holding the
#                        build lock, so that two builds never share the cores
#   cmake_launcher       the cmake options that compile through ccache, where
#                        it is installed; ccache shares compiled objects
#                        between work trees and build folders
#   werror               ON under CI, where a warning fails the build; else OFF
# The build folders and their options are the presets of CMakePresets.json.

cmake_launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
    cmake_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

werror=OFF
if [ "${CI:-}" = "true" ]; then
    werror=ON
fi

locked() {
    (
        flock 9
        "$@"
    ) 9>/tmp/htmlbtns-build.lock
}
