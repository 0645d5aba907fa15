#!/usr/bin/env bash
# Assembles the player package's folder from a Release build:
#   packaging/stage.sh BUILD_DIR TREE_DIR
# Runs where the game was built (the build root): the libraries it carries are the
# ones the game was linked against, found there.
set -euo pipefail
build=$1 tree=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
libdir=/usr/lib/x86_64-linux-gnu

# Opened at run time, so ldd of the game does not list them: the sound server's client
# (the audio library tries it first), in lib/sound, and OpenGL, in lib/gl: glvnd with
# Mesa's software renderer. The launcher adds each folder to the library path only
# where it is needed (a sound server to talk to; no OpenGL driver on the host).
sound_libs=(libpulse.so.0)
gl_libs=(libGL.so.1 libGLX.so.0 libGLdispatch.so.0 libGLX_mesa.so.0)

rm -rf "$tree"
mkdir -p "$tree/lib/sound" "$tree/lib/gl" "$tree/libexec" "$tree/licences"

# The shared libraries that FILE... need, one resolved path a line (the loader aside).
closure() { ldd "$@" | awk '$2 == "=>" && $3 ~ /^\// {print $3}' | sort -u; }

# Copies each library, under the name the loader looks for, into folder $1 unless
# lib/ (always on the library path) or $1 has it already.
carry() {
  local into=$1 path name; shift
  for path; do
    name=$(basename "$path")
    [ -e "$tree/lib/$name" ] || [ -e "$into/$name" ] || cp -L "$path" "$into/$name"
  done
}

# Each set: the libraries named, and everything they need that lib/ lacks.
carry_set() {
  local into=$1; shift
  local set=() lib
  for lib; do set+=("$libdir/$lib"); done
  set+=($(closure "${set[@]}"))
  carry "$into" "${set[@]}"
  carried+=("${set[@]}")
}

install -m 755 "$build/bralt_survival" "$tree/libexec/bralt_survival"
cp -L /lib64/ld-linux-x86-64.so.2 "$tree/lib/ld-linux-x86-64.so.2"
carried=(/lib64/ld-linux-x86-64.so.2 $(closure "$build/bralt_survival"))
carry "$tree/lib" "${carried[@]:1}"
carry_set "$tree/lib/sound" "${sound_libs[@]}"
carry_set "$tree/lib/gl" "${gl_libs[@]}"
# glvnd asks for the "indirect" vendor where the X server names none.
ln -s libGLX_mesa.so.0 "$tree/lib/gl/libGLX_indirect.so.0"
# Debug sections and symbol tables are of no use to a player.
find "$tree/lib" "$tree/libexec" -type f -exec strip --strip-unneeded {} +
chmod 644 "$tree"/lib/*.so* "$tree"/lib/*/*.so*
chmod 755 "$tree/lib/ld-linux-x86-64.so.2"

# X's locale tables, for hosts without them (the window's title needs them).
mkdir -p "$tree/share/X11"
cp -r /usr/share/X11/locale "$tree/share/X11/locale"

# The run folder: every picture, sound, the music and the font.
cp -r "$build/run" "$tree/run"
rm -f "$tree/run/.assets-stamp"

# The licence of every Debian package something was carried from (the font included).
packages=$(for f in "${carried[@]}" /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/X11/locale/locale.dir; do
             dpkg -S "$(realpath "$f")" 2>/dev/null || dpkg -S "$f"
           done | cut -d: -f1 | tr ', ' '\n\n' | grep . | sort -u)
for p in $packages; do cp -L "/usr/share/doc/$p/copyright" "$tree/licences/$p.txt"; done

install -m 755 "$here/launcher.sh" "$tree/bralt-survival"
install -m 644 "$here/README.txt" "$tree/README.txt"
install -m 644 "$here/bralt-survival.desktop" "$tree/bralt-survival.desktop"
install -m 644 "$build/run/sprites/icon.png" "$tree/bralt-survival.png"
