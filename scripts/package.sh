#!/usr/bin/env bash
# Makes the player package: sets up the toolchain (once), builds the game in Release
# and packs it with everything it needs to run on a bare Debian 12 or newer:
#   scripts/package.sh         dist/bralt-survival-VERSION-linux-x86_64.tar.xz
#   scripts/package.sh --deb   that, and dist/bralt-survival_VERSION_amd64.deb
#   scripts/package.sh --windows   dist/bralt-survival-VERSION-windows-x86_64.zip, cross-built
#                                  (scripts/package-windows.sh), with the same run folder
source "$(dirname "${BASH_SOURCE[0]}")/buildroot.sh"
deb=0 windows=0
case "${1:-}" in
  "") ;;
  --deb) deb=1 ;;
  --windows) windows=1 ;;
  *) die "usage: scripts/package.sh [--deb | --windows]" ;;
esac
# The version is the project's, kept in CMakeLists.txt alone.
version=$(sed -n 's/^project(BraltSurvival VERSION \([0-9][0-9.]*\).*/\1/p' "$BRALT_PROJECT/CMakeLists.txt")
[ -n "$version" ] || die "no project version in CMakeLists.txt"
# The archive unpacks to one folder of its own name.
name=bralt-survival-$version-linux-x86_64

bralt_setup
say "building the game (Release)"
bralt_run bash -c 'cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRALT_BENCH=OFF >/dev/null && cmake --build build/package --target bralt_survival bralt_assets >/dev/null' \
  || die "the build failed"
[ $windows = 0 ] || exec "$BRALT_PROJECT/scripts/package-windows.sh" "$version" build/package
say "packing $name"
bralt_run packaging/stage.sh build/package "dist/$name" || die "could not assemble the package"
tarball=dist/$name.tar.xz
bralt_run env XZ_OPT='-6 -T0' tar -C dist --owner=0 --group=0 --sort=name -cJf "$tarball.tmp" "$name" &&
  mv "$BRALT_PROJECT/$tarball.tmp" "$BRALT_PROJECT/$tarball" || die "could not pack $tarball"
say "$tarball ($(du -h "$BRALT_PROJECT/$tarball" | cut -f1))"
if [ $deb = 1 ]; then
  bralt_run packaging/make-deb.sh "dist/$name" "$version" dist || die "could not make the Debian package"
  say "dist/bralt-survival_${version}_amd64.deb ($(du -h "$BRALT_PROJECT/dist/bralt-survival_${version}_amd64.deb" | cut -f1))"
fi
