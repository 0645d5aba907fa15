#!/usr/bin/env bash
# Makes the Windows package (scripts/package.sh --windows runs it, after the Linux build
# whose run folder it carries):
#   scripts/package-windows.sh VERSION NATIVE_BUILD_DIR
# cross-builds the game and its libraries in the cross root (scripts/crossroot.sh) and
# packs dist/bralt-survival-VERSION-windows-x86_64.zip: bralt-survival.exe, the run
# folder byte for byte the native build's, README.txt and the licences. The libraries
# are cached in ~/.cache/bralt-survival/winlibs-KEY, KEY the hash of their sources, of
# the compiler and of this build's own scripts. The cross build of the game and of its
# Windows tests is left in build/windows.
source "$(dirname "${BASH_SOURCE[0]}")/buildroot.sh"
source "$(dirname "${BASH_SOURCE[0]}")/crossroot.sh"
[ $# = 2 ] || die "usage: scripts/package-windows.sh VERSION NATIVE_BUILD_DIR"
version=$1 native=$2
name=bralt-survival-$version-windows-x86_64

# SFML 3.0.2's source, as its repository tags it.
sfml_sha256=4ec112c9d011405049ab3b96ba1915675f08d8ab16f5c62d317ed1b14fbe33d4
sfml_file=SFML-3.0.2.tar.gz
sfml_url=https://github.com/SFML/SFML/archive/refs/tags/3.0.2.tar.gz

# The local copy of SFML's source: BRALT_SFML_SOURCE, else shared/vendor beside the
# project (or beside the main checkout, for a git worktree); prints its path.
local_sfml() {
  if [ -n "${BRALT_SFML_SOURCE:-}" ]; then echo "$BRALT_SFML_SOURCE"; return; fi
  local common f
  common=$(git -C "$BRALT_PROJECT" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
  for f in "$BRALT_PROJECT/../shared/vendor/$sfml_file" ${common:+"$common/../../shared/vendor/$sfml_file"}; do
    [ -f "$f" ] && { echo "$f"; return; }
  done
  return 1
}

work=$BRALT_PROJECT/build/windows-package
mkdir -p "$work"
if source=$(local_sfml); then
  cp "$source" "$work/$sfml_file" || die "cannot read SFML's source $source"
else
  say "no local copy of SFML's source: downloading $sfml_url"
  curl -fsSL -o "$work/$sfml_file" "$sfml_url" || die "could not download SFML's source (set BRALT_SFML_SOURCE to a local copy)"
fi
echo "$sfml_sha256  $work/$sfml_file" | sha256sum --check --status \
  || die "SFML's source ${source:-from $sfml_url} is not SFML 3.0.2 (its SHA-256 differs from $sfml_sha256)"

ensure_cross_root
root=$BRALT_CROSS_ROOT
here=$BRALT_PROJECT/packaging/windows
key=$(cat "$root"/usr/src/bralt/*.dsc "$root/var/lib/dpkg/info/googletest.md5sums" \
          "$root/var/lib/dpkg/info/g++-mingw-w64-x86-64-posix.md5sums" "$root/var/lib/dpkg/info/mingw-w64-x86-64-dev.md5sums" \
          "$here/libs.sh" "$here/mingw-w64.cmake" <(echo "$sfml_sha256 $(cross_stamp)") | sha256sum | cut -c1-16)
libs=$BRALT_CACHE/winlibs-$key
# Held (shared) while this build uses them: another checkout removes them only when unused.
exec {libs_fd}>"$(root_lock "$libs")"
flock -s "$libs_fd"
BRALT_CROSS_ARGS=(--bind "$libs.partial" /opt/bralt-windows)
if [ ! -f "$libs/.complete" ]; then
  exec {create_fd}>"$BRALT_CACHE/winlibs.lock"
  flock "$create_fd"
  if [ ! -f "$libs/.complete" ]; then
    say "cross-building SFML 3.0.2, FreeType, Ogg, Vorbis, FLAC and GoogleTest for Windows (once, cached in $libs)"
    rm -rf "$libs.partial" "$libs"; mkdir -p "$libs.partial"
    cross_run packaging/windows/libs.sh /opt/bralt-windows "build/windows-package/$sfml_file" build/windows-package/libs \
      || { rm -rf "$libs.partial"; die "the libraries for Windows could not be built"; }
    touch "$libs.partial/.complete"
    mv -T "$libs.partial" "$libs"
  fi
  exec {create_fd}>&-
fi
remove_unused winlibs "$libs"
BRALT_CROSS_ARGS=(--bind "$libs" /opt/bralt-windows --setenv BRALT_WINDOWS_PREFIX /opt/bralt-windows)

say "cross-building the game for Windows"
cross_run bash -c 'cmake -S . -B build/windows -G Ninja --toolchain packaging/windows/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=/opt/bralt-windows -DSFML_STATIC_LIBRARIES=ON \
    -DBRALT_WERROR=ON -DBRALT_TESTS=ON -DBRALT_BENCH=OFF >/dev/null &&
  cmake --build build/windows -j "${BRALT_JOBS:-8}" --target bralt_survival test_windows_world >/dev/null' \
  || die "the Windows build failed"

say "packing $name"
tree=$BRALT_PROJECT/dist/$name
rm -rf "$tree"; mkdir -p "$tree/licences"
cp -r "$BRALT_PROJECT/$native/run" "$tree/run" && rm -f "$tree/run/.assets-stamp" || die "no run folder in $native"
cp "$here/README.txt" "$tree/README.txt" && cp "$libs"/licences/*.txt "$tree/licences/" || die "could not copy the README and the licences"
# The font's licence from the build root that generated the run folder; MinGW-w64's
# runtime and GCC's (linked into the exe) from the cross root.
bralt_setup
bralt_run cat /usr/share/doc/fonts-dejavu-core/copyright >"$tree/licences/fonts-dejavu-core.txt" || die "no licence of the font"
for p in mingw-w64-common gcc-mingw-w64-base; do cp "$root/usr/share/doc/$p/copyright" "$tree/licences/$p.txt"; done
cross_run bash -c 'x86_64-w64-mingw32-strip -o "$1/bralt-survival.exe" build/windows/bralt_survival.exe &&
  cd dist && rm -f "$2.zip.tmp" && zip -q -X -r -9 "$2.zip.tmp" "$2" && mv "$2.zip.tmp" "$2.zip"' _ "dist/$name" "$name" \
  || die "could not pack dist/$name.zip"
say "dist/$name.zip ($(stat -c %s "$BRALT_PROJECT/dist/$name.zip") bytes)"
