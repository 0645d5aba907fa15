#!/usr/bin/env bash
# Makes the Debian package from the package's folder:
#   packaging/make-deb.sh TREE_DIR VERSION OUT_DIR   writes OUT_DIR/bralt-survival_VERSION_amd64.deb
# The folder goes to /opt/bralt-survival, its launcher onto the PATH, the desktop
# entry and the icon to the freedesktop places. It depends on nothing: the folder
# carries every library the game needs.
set -euo pipefail
tree=$1 version=$2 out=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

mkdir -p "$stage/opt" "$stage/usr/bin" "$stage/usr/share/applications" \
  "$stage/usr/share/icons/hicolor/64x64/apps" "$stage/usr/share/doc/bralt-survival" "$stage/DEBIAN"
cp -a "$tree" "$stage/opt/bralt-survival"
ln -s ../../opt/bralt-survival/bralt-survival "$stage/usr/bin/bralt-survival"
install -m 644 "$here/bralt-survival.desktop" "$stage/usr/share/applications/bralt-survival.desktop"
ln -s ../../../../../../opt/bralt-survival/bralt-survival.png "$stage/usr/share/icons/hicolor/64x64/apps/bralt-survival.png"
ln -s ../../../../opt/bralt-survival/README.txt "$stage/usr/share/doc/bralt-survival/README.txt"
chmod -R u=rwX,go=rX "$stage"

cat >"$stage/DEBIAN/control" <<CONTROL
Package: bralt-survival
Version: $version
Architecture: amd64
Maintainer: Bralt survival developers <bralt-survival@localhost>
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Section: games
Priority: optional
Description: 2D side-view action game: survive 300 seconds on the campus field
 Walk, run and jump while the weapons you own fire by themselves; rats,
 security guards and living exam sheets pour in from both sides. Every level
 offers a new weapon, a new passive item, or one more level of an owned one.
 The package carries the libraries it needs (SFML 3, the C++ runtime and a
 software OpenGL renderer for machines without a driver of their own).
CONTROL
dpkg-deb --root-owner-group -Zxz --build "$stage" "$out/bralt-survival_${version}_amd64.deb" >/dev/null
