#!/bin/bash
# Starts Bralt survival from the folder it was unpacked to (or installed in), as it
# stands: through the dynamic loader and the libraries carried beside it, with the
# run folder (every asset) as the game's working directory.
#   bralt-survival [--record FILE | --replay FILE [--watch | --profile] | --version | --help]
# BRALT_GL=software uses the carried renderer even where the host has OpenGL.
set -eu
# The package's folder, whatever its name holds (a newline at its end too, which a
# plain command substitution would drop).
self=$(readlink -f -- "$0" && echo .)
self=${self%$'\n.'}
here=${self%/*}

# The game reads its assets from the run folder, so it starts there: a file named on
# the command line is made absolute first, so that it still means the file where the
# player stands.
cwd=$PWD
args=()
for arg in "$@"; do
  case $arg in
    -* | /* | '') args+=("$arg") ;;
    *) args+=("$cwd/$arg") ;;
  esac
done

# The loader's library path is a list split on ':' and ';', with '$ORIGIN' and the
# like expanded in it, so the package's folder, which may hold any of them, is never
# written into it: its folders are named from the run folder, the game's working
# directory for the whole of its life.
#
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
libs=../lib
case ${BRALT_GL:-} in
  software) libs=$libs:../lib/gl ;;
  host) ;;
  *) host_has_opengl || libs=$libs:../lib/gl ;;
esac

# X's locale tables (for the window's title) come from the host, or from the package
# where the host has none (named from the run folder too: X splits this on ':').
[ -d /usr/share/X11/locale ] || export XLOCALEDIR=../share/X11/locale

# Sound goes to the desktop's sound server (PulseAudio, or PipeWire's PulseAudio
# socket), through the client library in lib/sound. Without one the game plays
# silently, which is said here in one line (not for --help and --version, which play
# nothing); the game keeps the sound libraries' own complaints off the console.
runtime=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}
if [ -n "${PULSE_SERVER:-}" ] || [ -S "$runtime/pulse/native" ] || [ -S /run/pulse/native ]; then
  libs=$libs:../lib/sound
else
  case ${1:-} in
    --version | --help | -h) ;;
    *) echo "bralt-survival: no sound server (PulseAudio or PipeWire) found: playing without sound" >&2 ;;
  esac
fi

cd "$here/run"
# Named bralt-survival (not after the loader): window managers group its window by it.
exec -a bralt-survival ../lib/ld-linux-x86-64.so.2 --library-path "$libs" ../libexec/bralt_survival ${args[@]+"${args[@]}"}
