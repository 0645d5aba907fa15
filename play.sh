#!/usr/bin/env bash
# Builds the game (setting up the toolchain once) and opens its window on your desktop;
# arguments go to the game: ./play.sh --record run.txt, ./play.sh --replay run.txt --watch
source "$(dirname "${BASH_SOURCE[0]}")/scripts/buildroot.sh"
version=$(sed -n 's/^project(BraltSurvival VERSION \([0-9][0-9.]*\).*/\1/p' "$BRALT_PROJECT/CMakeLists.txt")
package=dist/bralt-survival-$version-linux-x86_64.tar.xz
if [ -f "$BRALT_PROJECT/$package" ]; then
  say "to play without building: unpack $package and start ./bralt-survival in it"
else
  say "to play without building: unpack the package (scripts/package.sh makes $package) and start ./bralt-survival in it"
fi
[ -n "${DISPLAY:-}" ] || die "no display: Bralt survival needs a desktop session (DISPLAY is not set)"

# The game starts in its run folder: a file named on the command line is made absolute
# first, so that it still means the file where you stand. Where the game runs in the
# build root, the file's folder is handed to it too.
args=() folders=()
for arg in "$@"; do
  case $arg in
    -* | '') ;;
    *)
      [ "${arg#/}" != "$arg" ] || arg=$PWD/$arg
      dir=$(dirname "$arg")
      [ -d "$dir" ] || die "no folder $dir for $arg"
      dir=$(cd "$dir" && pwd -P) arg=$dir/$(basename "$arg")
      case $dir/ in
        "$HOME"/* | /tmp/* | /home/* | /media/* | /mnt/* | /srv/* | "$BRALT_PROJECT"/*) folders+=("$dir") ;;
        *) die "$arg: keep the recordings in your home folder or /tmp" ;;
      esac
      ;;
  esac
  args+=("$arg")
done

bralt_setup
say "building"
bralt_run bash -c 'cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRALT_TESTS=OFF -DBRALT_BENCH=OFF >/dev/null && cmake --build build/play --target bralt_survival bralt_assets' \
  || die "the build failed"
if [ "$BRALT_MODE" = root ]; then
  # Hand the folders of the files named, and the desktop, to the sandbox: the X
  # server, the GPU and the sound server (mounted after the folders, which may hold them).
  BRALT_DESKTOP_ARGS=()
  for dir in "${folders[@]}"; do BRALT_DESKTOP_ARGS+=(--bind "$dir" "$dir"); done
  BRALT_DESKTOP_ARGS+=(--setenv DISPLAY "$DISPLAY")
  [ -d /tmp/.X11-unix ] && BRALT_DESKTOP_ARGS+=(--bind /tmp/.X11-unix /tmp/.X11-unix)
  if [ -n "${XAUTHORITY:-}" ] && [ -r "$XAUTHORITY" ]; then
    BRALT_DESKTOP_ARGS+=(--ro-bind "$XAUTHORITY" /tmp/.Xauthority --setenv XAUTHORITY /tmp/.Xauthority)
  elif [ -r "$HOME/.Xauthority" ]; then
    BRALT_DESKTOP_ARGS+=(--ro-bind "$HOME/.Xauthority" /tmp/.Xauthority --setenv XAUTHORITY /tmp/.Xauthority)
  fi
  [ -d /dev/dri ] && BRALT_DESKTOP_ARGS+=(--dev-bind /dev/dri /dev/dri)
  runtime=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}
  if [ -S "$runtime/pulse/native" ]; then
    BRALT_DESKTOP_ARGS+=(--ro-bind "$runtime/pulse/native" /tmp/pulse-native --setenv PULSE_SERVER unix:/tmp/pulse-native)
  fi
  [ -d /dev/snd ] && BRALT_DESKTOP_ARGS+=(--dev-bind /dev/snd /dev/snd)
fi
say "starting Bralt survival"
bralt_run bash -c 'cd build/play/run && exec ../bralt_survival "$@"' _ "${args[@]}"
