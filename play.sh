#!/usr/bin/env bash
# Builds the game (setting up the toolchain once) and opens its window on your desktop.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/buildroot.sh"
[ -n "${DISPLAY:-}" ] || die "no display: Bralt survival needs a desktop session (DISPLAY is not set)"
bralt_setup
say "building"
bralt_run bash -c 'cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRALT_TESTS=OFF -DBRALT_BENCH=OFF >/dev/null && cmake --build build/play --target bralt_survival bralt_assets' \
  || die "the build failed"
if [ "$BRALT_MODE" = root ]; then
  # Hand the desktop to the sandbox: the X server, the GPU and the sound server.
  BRALT_DESKTOP_ARGS=(--setenv DISPLAY "$DISPLAY")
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
bralt_run bash -c 'cd build/play/run && exec ../bralt_survival'
