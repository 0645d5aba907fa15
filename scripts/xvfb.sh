# Sourced: start a private Xvfb on a free display and export DISPLAY; it ends with the shell.
# An argument WxH gives the screen another size than 1920x1080.
bralt_start_xvfb() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080}x24" -noreset -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  BRALT_XVFB_PID=$!
  local n; read -r n <"$fifo"; rm -f "$fifo"
  export DISPLAY=":$n"
  trap 'kill $BRALT_XVFB_PID 2>/dev/null || true' EXIT
}

