# Sourced by the package tests (after scripts/buildroot.sh): a bare Debian 12 as a
# player's machine has it (minbase: no X, OpenGL, sound or SFML libraries), with one
# ordinary user, gracz (uid 1000), and the Debian packages $1 (comma-separated) if
# given. Made once with mmdebstrap and cached beside the build root; prints its folder.
bare_system() {
  local hook='chroot "$1" useradd --create-home --uid 1000 --shell /bin/bash gracz'
  local root="$BRALT_CACHE/bare-bookworm-$(printf '%s\n' minbase "$hook" "${1:-}" | sha256sum | cut -c1-16)"
  make_root "$root" "bare Debian 12${1:+ with $1}" bookworm --variant=minbase --customize-hook="$hook" \
    ${1:+--include="$1"} >&2 || return
  echo "$root"
}

# Runs CMD... in bare system $1 as gracz, with a cleared environment and the display
# $DISPLAY of the X server whose socket folder is $2, with home folder $3 and /tmp $4;
# the system itself read-only. The process's id on the host is written to $5.
as_player() {
  local root=$1 x11=$2 home=$3 tmp=$4 pidfile=$5; shift 5
  bwrap --ro-bind "$root" / --dev /dev --proc /proc --bind "$tmp" /tmp --bind "$x11" /tmp/.X11-unix \
    --bind "$home" /home/gracz --unshare-net --die-with-parent --chdir /home/gracz --info-fd 5 \
    setpriv --reuid=1000 --regid=1000 --clear-groups -- \
    env -i DISPLAY="$DISPLAY" HOME=/home/gracz PATH=/usr/bin:/bin "$@" 5>"$pidfile"
}

# as_player with a deadline of $1 seconds (the game is ended after it).
as_player_within() {
  local seconds=$1; shift
  timeout "$seconds" bash -c 'source "$1"; shift; as_player "$@"' _ "${BASH_SOURCE[0]}" "$@"
}
