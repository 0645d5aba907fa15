#!/usr/bin/env bash
# Cross-builds the libraries the Windows build links, static, into PREFIX (runs in the
# cross root, scripts/crossroot.sh):
#   packaging/windows/libs.sh PREFIX SFML_TARBALL WORK_DIR
# FreeType, Ogg, Vorbis and FLAC from Debian's source packages unpacked in the root
# (/usr/src/bralt), GoogleTest from Debian's googletest package (/usr/src/googletest),
# SFML 3.0.2 from the tarball given (its hash already checked); WORK_DIR is scratch.
set -euo pipefail
prefix=$1 sfml=$2 work=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export BRALT_WINDOWS_PREFIX=$prefix
jobs=${BRALT_JOBS:-8}
rm -rf "$work"; mkdir -p "$work" "$prefix/licences"

# One CMake project from SOURCE (its name NAME) built and installed into the prefix.
build() {
  local name=$1 source=$2; shift 2
  cmake -S "$source" -B "$work/$name" -G Ninja --toolchain "$here/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_VERSION_MINIMUM=3.5 "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/$name" >>"$work/$name.log" 2>&1 ||
    { tail -n 30 "$work/$name.log" >&2; echo "libs.sh: $name failed (log: $work/$name.log)" >&2; exit 1; }
}
# The unpacked Debian source of package $1 (its folder is NAME-VERSION).
debian_source() { find /usr/src/bralt -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n1; }

ogg=$(debian_source libogg) vorbis=$(debian_source libvorbis) flac=$(debian_source flac) freetype=$(debian_source freetype)
build ogg "$ogg" -DINSTALL_DOCS=OFF
build vorbis "$vorbis"
build flac "$flac" -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF \
  -DBUILD_CXXLIBS=OFF -DINSTALL_MANPAGES=OFF -DWITH_STACK_PROTECTOR=OFF
build freetype "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build googletest /usr/src/googletest -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF
tar -C "$work" -xzf "$sfml"
build sfml "$work/SFML-3.0.2" -DSFML_USE_SYSTEM_DEPS=ON -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF \
  -DSFML_BUILD_TEST_SUITE=OFF -DSFML_BUILD_DOCUMENTATION=OFF -DSFML_USE_STATIC_STD_LIBS=ON

# The licences of what the game carries from each.
for p in "$ogg" "$vorbis" "$flac" "$freetype"; do
  cp "$p/debian/copyright" "$prefix/licences/$(basename "$p" | sed 's/-[0-9].*//').txt"
done
cp "$work/SFML-3.0.2/license.md" "$prefix/licences/sfml.txt"
rm -rf "$work"
