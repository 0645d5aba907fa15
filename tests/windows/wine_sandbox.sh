# Sourced (after scripts/buildroot.sh and scripts/crossroot.sh, with the cross root and
# the Wine prefix ensured) by the Windows tests and the Windows profile: an X server
# shared by the build root and the cross root, and Windows programs run under Wine.
#   shared_xvfb WORK SIZE   starts Xvfb (WxH) from the build root, its socket in WORK/x11;
#                           sets DISPLAY and BRALT_DESKTOP_ARGS for bralt_run, and adds
#                           the server's job to jobs_to_end
#   wine_in FOLDER CMD...   runs CMD (a Windows program and its arguments) under Wine in
#                           the cross root, standing in FOLDER (/home/gracz there), in a
#                           throwaway copy of the Wine prefix, on that X server, with no
#                           sound device
# Each sandbox has a network of its own: no other test's server of the same display
# number is reached through the abstract socket.

shared_xvfb() {
  local work=$1 size=$2 display
  mkdir -p "$work/x11" && chmod 1777 "$work/x11"
  BRALT_DESKTOP_ARGS=(--bind "$work/x11" /tmp/.X11-unix --unshare-net)
  mkfifo "$work/displayfd"
  bralt_run Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
  jobs_to_end+=($!)
  read -r display <"$work/displayfd" || return 1
  export DISPLAY=:$display
  BRALT_DESKTOP_ARGS+=(--setenv DISPLAY "$DISPLAY")
  WINE_X11=$work/x11
}

wine_in() {
  local folder=$1; shift
  local BRALT_CROSS_ARGS=(--overlay-src "$BRALT_WINE_PREFIX" --tmp-overlay /wineprefix --bind "$WINE_X11" /tmp/.X11-unix
    --bind "$folder" /home/gracz --unshare-net --setenv DISPLAY "$DISPLAY" --setenv WINEPREFIX /wineprefix
    --setenv WINEDEBUG -all --setenv ALSA_CONFIG_PATH /dev/null --setenv PULSE_SERVER unix:/no-sound-server)
  cross_run bash -c 'cd /home/gracz && exec wine "$@"' _ "$@"
}
