# Sourced by the build scripts: sets cmake_launcher to the cmake options that
# compile through ccache, where it is installed. ccache shares compiled objects
# between work trees and build folders.
cmake_launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
    cmake_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
