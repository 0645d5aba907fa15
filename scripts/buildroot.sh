#!/usr/bin/env bash
# Shared set-up for play.sh and test.sh.
#
# Bralt survival needs SFML 3. Where the host has it, the game builds with the
# host's compiler and CMake. Debian 12 only ships SFML 2.5, so on such a host we
# keep a Debian testing build root (made once with mmdebstrap, cached outside
# the clone) and run the build, the tests and the game inside it with
# bubblewrap.
#
# Sourcing this file defines:
#   bralt_setup       make sure the toolchain is there (host or build root)
#   bralt_run CMD...  run CMD in the project folder with SFML 3 available
#   BRALT_MODE        "host" or "root"

set -euo pipefail

BRALT_PROJECT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BRALT_CACHE=${BRALT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bralt-survival}
BRALT_SUITE=forky

# Everything the build, the tests and the game need inside the build root.
BRALT_PACKAGES=(
  g++ cmake ninja-build pkgconf make
  libsfml-dev
  libgtest-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth xdotool x11-utils
  libxfixes-dev libxtst-dev
  libgl1-mesa-dri libglx-mesa0
  fonts-dejavu-core
  libpulse0 libasound2t64 libasound2-plugins
  ca-certificates
  xz-utils file patchelf
)

say() { printf '\033[1m[bralt]\033[0m %s\n' "$*" >&2; }
die() { printf '\033[1;31m[bralt] error:\033[0m %s\n' "$*" >&2; exit 1; }

host_has_sfml3() {
  command -v cmake >/dev/null 2>&1 || return 1
  command -v pkg-config >/dev/null 2>&1 || return 1
  pkg-config --atleast-version=3 sfml-graphics 2>/dev/null || return 1
  # The tests also need GoogleTest and a virtual X server on the host.
  command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1
}

# The Debian mirror the host's apt already uses (deb822 or one-line format).
host_mirror() {
  local f uri
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -r "$f" ] || continue
    uri=$(awk 'tolower($1)=="uris:" && $2 !~ /security/ {print $2; exit}' "$f")
    [ -n "$uri" ] && { echo "$uri"; return; }
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    uri=$(awk '$1=="deb" {for (i=2;i<=NF;i++) if ($i ~ /^(http|https|file):/) {print $i; exit}}' "$f" | grep -v security | head -n1 || true)
    [ -n "$uri" ] && { echo "$uri"; return; }
  done
  return 1
}

ensure_host_tools() {
  local missing=()
  command -v mmdebstrap >/dev/null 2>&1 || missing+=(mmdebstrap)
  command -v bwrap >/dev/null 2>&1 || missing+=(bubblewrap)
  [ ${#missing[@]} -eq 0 ] && return
  [ "$(id -u)" -eq 0 ] || die "need ${missing[*]}: run 'sudo apt-get install ${missing[*]}' or install SFML 3 on the host"
  say "installing ${missing[*]} on the host"
  apt-get update -qq || die "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null || die "could not install ${missing[*]}"
}

root_stamp() {
  printf '%s\n' "$BRALT_SUITE" "${BRALT_PACKAGES[@]}" | sha256sum | cut -c1-16
}

# A root in use by a build, a test or the game of any checkout on this machine
# is held through its lock file (shared); another checkout whose package list
# differs removes it only when it can take that lock for itself.
root_lock() { printf '%s.lock' "$1"; }

# The completion mark goes first: a removal cut short leaves a root that the next
# command sees as incomplete and makes again, never one that looks whole.
unmark_and_remove() { rm -f "$1/.complete" && rm -rf "$1"; }

# Removes the caches named $1-* (the build roots "root", the cross roots "cross", ...)
# other than $2 that nothing holds: each kind removes only its own others.
remove_unused() {
  local r
  for r in "$BRALT_CACHE/$1"-*; do
    [ -d "$r" ] || continue
    case "$r" in "$2" | *.partial) continue ;; esac
    ( flock -n -x 9 || exit 0; unmark_and_remove "$r"; rm -f "$(root_lock "$r")" ) 9>"$(root_lock "$r")"
  done
}

# Removes root $1 once nothing holds its lock any more (waits for those that do).
remove_root() {
  local lock; lock=$(root_lock "$1")
  (
    if ! flock -n -x 9; then
      say "waiting for the commands still running in $1 to end"
      flock -x 9
    fi
    unmark_and_remove "$1"
  ) 9>"$lock"
}

# Makes the Debian root $1 ($2 names it in messages) unless it is complete, with
# mmdebstrap of suite $3 from the host's mirror and the options $4...
make_root() {
  local root=$1 what=$2 suite=$3; shift 3
  [ -f "$root/.complete" ] && return
  ensure_host_tools
  local mirror
  mirror=$(host_mirror) || die "no Debian mirror found in the host's apt configuration"
  [ "$(id -u)" -eq 0 ] || die "creating the $what needs root (or install SFML 3 on the host)"
  mkdir -p "$BRALT_CACHE"
  # One creator at a time: a second one waits and then finds the root made.
  local create_fd
  exec {create_fd}>"$BRALT_CACHE/create.lock"
  flock "$create_fd"
  if [ ! -f "$root/.complete" ]; then
    local tmp="$root.partial"
    rm -rf "$tmp"
    # A root without its completion mark was cut short (an interrupted removal, a full
    # disk, an older set-up that removed it while in use): nothing can run in it, so it
    # is made again, once the commands that may still hold it have ended.
    if [ -e "$root" ]; then
      say "the $what in $root is incomplete (no completion mark): removing it to make it again"
      remove_root "$root" || die "could not remove the incomplete $what $root"
    fi
    say "creating the $what in $root (about a minute, once per machine)"
    mmdebstrap --aptopt='Acquire::Check-Valid-Until "false"' "$@" "$suite" "$tmp" \
      "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
      || { rm -rf "$tmp"; die "mmdebstrap could not create the $what"; }
    touch "$tmp/.complete"
    mv -T "$tmp" "$root"
    say "$what ready"
  fi
  exec {create_fd}>&-
}

ensure_root() {
  BRALT_ROOT="$BRALT_CACHE/root-$(root_stamp)"
  [ -f "$BRALT_ROOT/.complete" ] && return
  local list
  list=$(IFS=,; echo "${BRALT_PACKAGES[*]}")
  make_root "$BRALT_ROOT" "Debian $BRALT_SUITE build root" "$BRALT_SUITE" --variant=apt --include="$list"
  # Roots of other package lists that nothing uses any more.
  remove_unused root "$BRALT_ROOT"
}

bralt_setup() {
  if [ "${BRALT_FORCE_ROOT:-0}" != 1 ] && host_has_sfml3; then
    BRALT_MODE=host
  else
    BRALT_MODE=root
    ensure_root
  fi
}

# Extra bubblewrap arguments that hand a desktop (X display, GPU, sound server)
# to the game; set by play.sh.
BRALT_DESKTOP_ARGS=()

bralt_run() {
  if [ "$BRALT_MODE" = host ]; then
    (cd "$BRALT_PROJECT" && "$@")
  else
    flock -s "$(root_lock "$BRALT_ROOT")" \
      bwrap --bind "$BRALT_ROOT" / --dev /dev --proc /proc --tmpfs /tmp \
      --bind "$BRALT_PROJECT" "$BRALT_PROJECT" \
      "${BRALT_DESKTOP_ARGS[@]}" \
      --setenv HOME /tmp --setenv PATH /usr/local/bin:/usr/bin:/bin \
      --unshare-pid --die-with-parent --chdir "$BRALT_PROJECT" "$@"
  fi
}
