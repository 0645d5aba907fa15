#!/usr/bin/env bash
# The build root's set-up mends a root that was cut short: a half-removed root, a creation
# that ran out of disk, and one killed midway are each made again by the next command.
# Every root here lives in a cache of its own, and a stand-in for mmdebstrap makes them
# in a moment.
set -uo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "buildroot_test: skipped (making a build root needs root)"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export BRALT_CACHE="$work/cache"
mkdir -p "$work/bin"
# The stand-in: writes a small tree into its target (the argument ending in .partial);
# FAKE_MMDEBSTRAP=full stops halfway as on a full disk, =hang stops halfway and waits.
cat >"$work/bin/mmdebstrap" <<'FAKE'
#!/usr/bin/env bash
for a; do case "$a" in *.partial) target=$a ;; esac; done
mkdir -p "$target/usr/bin" "$target/etc"
echo made >"$target/usr/bin/half"
case "${FAKE_MMDEBSTRAP:-ok}" in
  full) echo "mmdebstrap: No space left on device" >&2; exit 1 ;;
  hang) sleep 60 & wait; exit 1 ;;
esac
echo "generation $(date +%s%N)" >"$target/etc/made-by-stand-in"
FAKE
printf '#!/bin/sh\nexit 0\n' >"$work/bin/bwrap"
# With FAKE_RM_CUT set, a removal of a whole root stops halfway, as when it is killed.
cat >"$work/bin/rm" <<'FAKE'
#!/usr/bin/env bash
if [ -n "${FAKE_RM_CUT:-}" ] && [ "$1" = -rf ] && [ $# = 2 ] && [ -d "$2/usr" ]; then
  /bin/rm -rf "$2/usr"; exit 137
fi
exec /bin/rm "$@"
FAKE
chmod +x "$work/bin/mmdebstrap" "$work/bin/bwrap" "$work/bin/rm"
export PATH="$work/bin:$PATH"

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
# One command's set-up, as play.sh and test.sh run it; its messages go to $work/log.
# With OTHER_CHECKOUT set, that of a checkout whose package list differs.
setup() {
  bash -c 'source "$1/scripts/buildroot.sh"; [ -z "${OTHER_CHECKOUT:-}" ] || BRALT_PACKAGES=(other)
           ensure_root; echo "$BRALT_ROOT"' _ "$project" 2>"$work/log"
}
root=$(setup) || { cat "$work/log" >&2; fail "a fresh cache: the set-up failed"; exit 1; }
[ -f "$root/.complete" ] && [ -f "$root/etc/made-by-stand-in" ] || fail "a fresh cache: no complete root in $root"

# Expects the next set-up to make $root again; where the old root was still there
# ($2 = says), it says that it found it incomplete.
expect_mended() {
  local case=$1
  setup >/dev/null || { fail "$case: the next command failed:"; cat "$work/log" >&2; return; }
  if [ "${2:-}" = says ]; then
    grep -q "incomplete" "$work/log" || fail "$case: the set-up did not say that it made the root again"
  fi
  [ -f "$root/.complete" ] && [ -f "$root/etc/made-by-stand-in" ] || fail "$case: the root is not complete"
  [ ! -e "$root.partial" ] || fail "$case: the unfinished copy is still there"
  find "$root" -name '*.partial' | grep -q . && fail "$case: a stale copy left inside the root"
  [ ! -e "$root/stale" ] || fail "$case: files of the old root are still there"
}

# An interrupted removal: the mark gone, half the tree gone, a file of the old root left,
# and inside it a copy that an earlier mv put there (what made mv fail with "Directory not empty").
rm -rf "$root/.complete" "$root/usr"
touch "$root/stale"
mkdir -p "$root/$(basename "$root").partial/etc" && touch "$root/$(basename "$root").partial/etc/x"
expect_mended "a half-removed root" says

# Only the mark gone (an older set-up's removal cut short at its first file).
rm -f "$root/.complete"; touch "$root/stale"
expect_mended "a root without its mark" says

# A disk that filled up while the root was made again: the command fails and says so,
# and the next one (with room) makes it.
rm -f "$root/.complete"; touch "$root/stale"
if FAKE_MMDEBSTRAP=full setup >/dev/null; then fail "a full disk: the set-up reported success"; fi
grep -q "could not create the .*build root" "$work/log" || fail "a full disk: no message saying the root was not made"
[ ! -e "$root/.complete" ] || fail "a full disk: a root marked complete"
expect_mended "after a full disk"

# A creation killed midway (SIGKILL, so nothing cleans up).
rm -f "$root/.complete"
FAKE_MMDEBSTRAP=hang setsid bash -c 'source "$1/scripts/buildroot.sh"; ensure_root' _ "$project" 2>/dev/null &
creator=$!
for _ in $(seq 100); do [ -f "$root.partial/usr/bin/half" ] && break; sleep 0.1; done
[ -f "$root.partial/usr/bin/half" ] || fail "a killed creation: the stand-in never started"
kill -KILL -- "-$creator" 2>/dev/null; wait "$creator" 2>/dev/null
expect_mended "a creation killed midway"

# An incomplete root that a command still holds is removed only once that command ends.
rm -f "$root/.complete"
flock -s "$root.lock" sleep 2 &
holder=$!
while flock -n -x "$root.lock" true; do sleep 0.05; done
setup >/dev/null || fail "a held root: the set-up failed"
grep -q "waiting for the commands still running" "$work/log" || fail "a held root: removed without waiting for its user"
kill -0 "$holder" 2>/dev/null && fail "a held root: made again while still held"
wait "$holder" 2>/dev/null
[ -f "$root/.complete" ] || fail "a held root: not made again"

# Another checkout's set-up removes this one's root (no longer in use) and is cut
# short: the root is left unmarked, and this checkout's next command makes it again.
root=$(OTHER_CHECKOUT=1 setup) || fail "the other checkout's set-up failed"
FAKE_RM_CUT=1 setup >/dev/null
[ -d "$root" ] || fail "a cut-short removal: the stand-in removed the whole root"
[ ! -e "$root/.complete" ] || fail "a cut-short removal left a root marked complete"
touch "$root/stale"
OTHER_CHECKOUT=1 expect_mended "a root whose removal was cut short" says

# The cross root (the Windows build's) and the build root are caches of two kinds: making
# either, or a root of another package list of either kind, never removes the other kind.
cross() {
  bash -c 'source "$1/scripts/buildroot.sh"; source "$1/scripts/crossroot.sh"
           [ -z "${OTHER_CHECKOUT:-}" ] || BRALT_CROSS_PACKAGES=(other); ensure_cross_root; echo "$BRALT_CROSS_ROOT"' \
    _ "$project" 2>"$work/log"
}
build_root=$(setup) && cross_root=$(cross) || fail "the cross root: the set-up failed"
[ -f "$cross_root/.complete" ] && [ -f "$build_root/.complete" ] || fail "making the cross root removed the build root"
build_root=$(OTHER_CHECKOUT=1 setup) || fail "another build root: the set-up failed"
[ -f "$cross_root/.complete" ] || fail "a build root of another package list removed the cross root"
other_cross=$(OTHER_CHECKOUT=1 cross) || fail "another cross root: the set-up failed"
[ -f "$build_root/.complete" ] || fail "a cross root of another package list removed the build root"
[ ! -e "$cross_root" ] || fail "a cross root of another package list left the unused one"
[ -f "$other_cross/.complete" ] || fail "the other cross root is not complete"

[ $failed = 0 ] && echo "buildroot_test: a cut-short build root is made again (6 cases); the cross root and the build root keep each other"
exit $failed
