#!/bin/bash
# Starts Bralt survival from the folder it was unpacked to (or installed in), as it
# stands: through the dynamic loader and the libraries carried beside it, with the
# run folder (every asset) as the game's working directory.
#   bralt-survival [--record FILE | --replay FILE [--watch | --profile] | --version]
# BRALT_GL=software uses the carried renderer even where the host has OpenGL.
set -eu
here=$(dirname "$(readlink -f "$0")")

# The game reads its assets from the run folder, so it starts there: a file named on
# the command line is made absolute first, so that it still means the file where the
# player stands.
cwd=$(pwd)
args=()
for arg in "$@"; do
  case $arg in
    -* | /* | '') args+=("$arg") ;;
    *) args+=("$cwd/$arg") ;;
  esac
done

# The host's OpenGL driver where it has one (a player's GPU), else the software
# renderer carried in lib/gl. The loader finds the host's libraries through the
# host's own library cache.
host_has_opengl() {
  local ldconfig dir
  for ldconfig in /sbin/ldconfig /usr/sbin/ldconfig; do
    [ -x "$ldconfig" ] || continue
    "$ldconfig" -p 2>/dev/null | grep -q 'libGL\.so\.1 (libc6,x86-64)'
    return
  done
  for dir in /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu /usr/lib64 /lib64 /usr/lib; do
    [ -e "$dir/libGL.so.1" ] && return 0
  done
  return 1
}
libs=$here/lib
case ${BRALT_GL:-} in
  software) libs=$libs:$here/lib/gl ;;
  host) ;;
  *) host_has_opengl || libs=$libs:$here/lib/gl ;;
esac

# X's locale tables (for the window's title) come from the host, or from the package
# where the host has none.
[ -d /usr/share/X11/locale ] || export XLOCALEDIR="$here/share/X11/locale"

# Sound goes to the desktop's sound server (PulseAudio, or PipeWire's PulseAudio
# socket), through the client library in lib/sound. Without one the game plays
# silently: that is said in one line here, in place of the sound library's own.
runtime=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}
if [ -n "${PULSE_SERVER:-}" ] || [ -S "$runtime/pulse/native" ] || [ -S /run/pulse/native ]; then
  libs=$libs:$here/lib/sound
else
  [ "${1:-}" = --version ] || echo "bralt-survival: no sound server (PulseAudio or PipeWire) found: playing without sound" >&2
  exec 2> >(grep --line-buffered -v -e 'NULL audio playback device' -e '^miniaudio ERROR: \[PulseAudio\]' >&2)
fi

cd "$here/run"
# Named bralt-survival (not after the loader): window managers group its window by it.
exec -a bralt-survival "$here/lib/ld-linux-x86-64.so.2" --library-path "$libs" "$here/libexec/bralt_survival" ${args[@]+"${args[@]}"}
