#!/usr/bin/env bash
# The player package as a player gets it: made by scripts/package.sh --deb, unpacked
# into a fresh folder whose path has a space, and started on a bare Debian 12 (no X,
# OpenGL, sound or SFML libraries) as an ordinary user with a cleared environment, on
# an X server of the test's own; a second copy in a folder whose name holds ':', ';'
# and '$ORIGIN', started on a bare system with ALSA but no sound server; then the
# Debian package installed into another bare system with apt, started by its
# launcher, and removed. Runs on the host: the game
# runs outside the build root, which only lends the X server and the probe.
# Screenshots go to build/package-test/screenshots.
set -uo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$project/scripts/buildroot.sh"
source "$project/tests/package/bare_system.sh"
source "$project/tests/package/test_steps.sh"
set +e
[ "$(id -u)" -eq 0 ] || { echo "package_test: skipped (the bare systems need root)"; exit 0; }
set -m  # every background job in a process group of its own, ended as a whole

tarball=$project/dist/bralt-survival-$version-linux-x86_64.tar.xz
deb=$project/dist/bralt-survival_${version}_amd64.deb
started=$(date +%s)
"$project/scripts/package.sh" --deb || { fail "scripts/package.sh --deb failed"; exit 1; }
ok "packed in $(( $(date +%s) - started )) s: $(du -h "$tarball" | cut -f1) and $(du -h "$deb" | cut -f1)"
size=$(stat -c %s "$tarball")
[ "$size" -le $((100 * 1024 * 1024)) ] || fail "the package is $size bytes, over 100 MB"

bralt_setup
bare=$(bare_system) || { fail "could not make the bare Debian 12"; exit 1; }
# A player's machine with an OpenGL driver of its own: Debian 12's Mesa.
with_gl=$(bare_system libgl1,libglx-mesa0,libgl1-mesa-dri) || { fail "could not make the bare Debian 12 with Mesa"; exit 1; }
# One with ALSA but no sound server (and, in the sandbox, no sound card).
with_alsa=$(bare_system libasound2) || { fail "could not make the bare Debian 12 with ALSA"; exit 1; }
# The probe, built beside the packed game (the game's library is already built there).
build_probe

start_work package-test

# The X server: Xvfb from the build root, its socket in a folder shared with the bare
# systems. Every sandbox has a network of its own, so no client reaches another
# test's server through the abstract socket of the same display number.
mkdir -p "$work/x11" && chmod 1777 "$work/x11"
BRALT_DESKTOP_ARGS=(--bind "$work/x11" /tmp/.X11-unix --unshare-net)
mkfifo "$work/displayfd"
bralt_run Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
jobs_to_end+=($!)
read -r display <"$work/displayfd" || { fail "Xvfb did not start"; exit 1; }
export DISPLAY=:$display
BRALT_DESKTOP_ARGS+=(--setenv DISPLAY "$DISPLAY")
# One step of the probe (tests/package/package_probe.cpp); screenshots land in $shots.
probe() { bralt_run bash -c 'cd "$1" && shift && exec "$@"' _ "$shots" "$project/build/package/tests/package/bralt_package_probe" "$@"; }

# A player's machine: the bare system read-only, a home folder and /tmp of its own.
# new_machine ROOT sets $home and $tmp.
new_machine() {
  home=$(mktemp -d "$work/home.XXXX") tmp=$(mktemp -d "$work/tmp.XXXX")
  chown 1000:1000 "$home"; chmod 1777 "$tmp"
}

# Starts the game in the background (as_player's arguments); $game is its job, $pid
# its process id on the host.
start() {
  rm -f "$5"  # the last start's id is not this one's
  as_player "$@" >"$work/out" 2>&1 &
  game=$!
  jobs_to_end+=($game)
  local pidfile=$5 _
  for _ in $(seq 300); do
    pid=$(sed -n 's/.*"child-pid": *\([0-9]*\).*/\1/p' "$pidfile" 2>/dev/null)
    [ -n "$pid" ] && return
    sleep 0.1
  done
  fail "the game's sandbox never started"
}

# Waits (60 s at most) for the game to end; sets $status.
wait_end() {
  local _
  for _ in $(seq 600); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game" 2>/dev/null; then kill -- "-$game"; status=timeout; else wait "$game"; status=$?; fi
}

# Every shared library process $pid maps comes from the package (folder $2 as the
# process sees it) or from the bare system $1; the C library, the C++ runtime and SFML
# come from the package, OpenGL from the package's software renderer or, with $4 =
# system, from the system's driver. $3 names the case.
check_maps() {
  local root=$1 pkg=$2 lib failed_before=$failed
  failed=0
  sed -n 's|^[^/]*\(/.*\.so[.0-9]*\)$|\1|p; s|^[^/]*\(/.*\.so-[^/]*\)$|\1|p' "/proc/$pid/maps" | sort -u >"$work/maps"
  [ -s "$work/maps" ] || { fail "$3: no shared library mapped"; return; }
  while IFS= read -r lib; do
    case "$lib" in "$pkg"/*) continue ;; esac
    [ -f "$root$lib" ] || fail "$3: maps $lib, neither the package's nor the bare system's"
  done <"$work/maps"
  for lib in libc.so.6 libstdc++.so.6 libsfml-graphics.so.3.1; do
    grep -qxF "$pkg/lib/$lib" "$work/maps" || fail "$3: $lib is not the package's"
  done
  if [ "${4:-package}" = package ]; then
    grep -qxF "$pkg/lib/gl/libGL.so.1" "$work/maps" || fail "$3: OpenGL is not the package's"
  else
    grep -q '^/usr/lib/x86_64-linux-gnu/libGL\.so\.1' "$work/maps" && ! grep -qF "$pkg/lib/gl/" "$work/maps" \
      || fail "$3: OpenGL is not the system's own"
  fi
  [ $failed = 0 ] && ok "$3: $(wc -l <"$work/maps") shared libraries mapped, each from the package or the bare system"
  [ $failed_before = 0 ] || failed=1
}

# --- the package unpacked on a bare system -----------------------------------------
new_machine
folder="$home/Moje gry"
mkdir "$folder" && tar -C "$folder" -xJf "$tarball" && chown -R 1000:1000 "$folder" || fail "could not unpack $tarball"
pkg="/home/gracz/Moje gry/bralt-survival-$version-linux-x86_64"
[ -x "$folder/bralt-survival-$version-linux-x86_64/bralt-survival" ] || fail "no executable bralt-survival at the top of the package"
for f in README.txt bralt-survival.desktop bralt-survival.png licences/libsfml-graphics3.1.txt run/czcionka/arial.ttf; do
  [ -f "$folder/bralt-survival-$version-linux-x86_64/$f" ] || fail "the package lacks $f"
done
player=("$bare" "$work/x11" "$home" "$tmp")

as_player_within 60 "${player[@]}" "$work/pid" "$pkg/bralt-survival" --version >"$work/out" 2>&1
[ "$(cat "$work/out")" = "Bralt survival $version" ] && ok "--version: $(cat "$work/out")" || fail "--version answered: $(cat "$work/out")"
as_player_within 60 "${player[@]}" "$work/pid" "$pkg/bralt-survival" --help >"$work/out" 2>&1
[ "$(wc -l <"$work/out")" = 1 ] && grep -q '^usage: bralt-survival' "$work/out" && ok "--help: the usage line alone" \
  || fail "--help answered: $(cat "$work/out")"
# All that a start prints where there is no sound server.
no_sound="bralt-survival: no sound server (PulseAudio or PipeWire) found: playing without sound"


# Started from the home folder, recording to a file named relative to it; the main
# menu shows; closing the window there ends the game with 0.
start "${player[@]}" "$work/pid" "$pkg/bralt-survival" --record run.txt
probe wait menu package_menu && ok "the main menu shows" || fail "the main menu never showed"
check_maps "$bare" "$pkg" "the package" package
probe close || fail "no window to close"
wait_end
[ "$status" = 0 ] && ok "closing the window on the main menu exits with 0" || fail "closing the window on the main menu: status $status"
[ "$(cat "$work/out")" = "$no_sound" ] && ok "the console: the one line saying there is no sound" \
  || fail "the console holds more than the one line saying there is no sound: $(cat "$work/out")"
[ -f "$home/run.txt" ] && ok "--record run.txt wrote run.txt where the player stands" || fail "--record run.txt: no run.txt in the home folder"

# A click on GRAJ and on a card starts a run.
start "${player[@]}" "$work/pid" "$pkg/bralt-survival"
probe wait menu package_menu_again || fail "the main menu never showed"
probe click 960 540 && probe wait weapon_select package_weapon_select && ok "GRAJ shows the starting weapons" || fail "GRAJ: no starting-weapon screen"
probe click 350 300 && probe wait playing package_play && ok "a card starts a run" || fail "the first card: no run"
kill -- "-$game" 2>/dev/null; wait "$game" 2>/dev/null

# Recordings play back as recorded: one kept with the tests, and the one made above.
probe expand "$project/tests/simulation/recordings/every-weapon.txt" kept.txt &&
  install -o 1000 -g 1000 -m 644 "$shots/kept.txt" "$home/kept.txt" \
  || fail "could not write the kept recording in the game's format"
for recording in kept.txt run.txt; do
  as_player_within 300 "${player[@]}" "$work/pid" "$pkg/bralt-survival" --replay "$recording" >"$work/out" 2>&1
  status=$?
  if [ $status = 0 ] && grep -q "the world as recorded" "$work/out"; then ok "--replay $recording: $(grep replay: "$work/out")"
  else fail "--replay $recording (status $status): $(cat "$work/out")"; fi
done

# A machine with an OpenGL driver of its own (Debian 12's Mesa) draws with that one.
player=("$with_gl" "$work/x11" "$home" "$tmp")
start "${player[@]}" "$work/pid" "$pkg/bralt-survival"
probe wait menu package_menu_host_opengl && ok "with the system's OpenGL, the main menu shows" \
  || fail "with the system's OpenGL, the main menu never showed"
check_maps "$with_gl" "$pkg" "with the system's OpenGL" system
probe close || fail "with the system's OpenGL: no window to close"
wait_end
[ "$status" = 0 ] || fail "with the system's OpenGL: closing the window on the main menu: status $status"

# A second copy in a folder whose name holds what the loader's library path and X's
# locale path are split on (':' and ';') and what the loader expands in them
# ('$ORIGIN'), started on a machine with ALSA but no sound server: the menu shows,
# with its title (X's locale tables come from the package there), ALSA is loaded,
# and the console holds the one line.
odd="$home/Gry:stare;\$ORIGIN"
mkdir "$odd" && cp -al "$folder/bralt-survival-$version-linux-x86_64" "$odd/" && chown 1000:1000 "$odd" \
  || fail "could not copy the package into $odd"
oddpkg="/home/gracz/${odd##*/}/bralt-survival-$version-linux-x86_64"
player=("$with_alsa" "$work/x11" "$home" "$tmp")
start "${player[@]}" "$work/pid" "$oddpkg/bralt-survival"
probe wait menu package_menu_odd_folder && ok "from $oddpkg, with ALSA and no sound server, the main menu shows" \
  || fail "from $oddpkg, with ALSA and no sound server, the main menu never showed: $(cat "$work/out")"
check_maps "$with_alsa" "$oddpkg" "from $oddpkg" package
grep -q '^/usr/lib/x86_64-linux-gnu/libasound\.so\.2' "$work/maps" || fail "from $oddpkg: ALSA was not loaded"
bralt_run xdotool search --name '^Bralt survival$' >/dev/null || fail "from $oddpkg: no window titled Bralt survival"
probe close || fail "from $oddpkg: no window to close"
wait_end
[ "$status" = 0 ] || fail "from $oddpkg: closing the window on the main menu: status $status"
[ "$(cat "$work/out")" = "$no_sound" ] && ok "with ALSA and no sound server, the console: the one line" \
  || fail "with ALSA and no sound server, the console holds more than the one line: $(cat "$work/out")"

leftovers=$(find "$tmp" -mindepth 1 ! -path "$tmp/.X11-unix")
[ -z "$leftovers" ] || fail "the game wrote outside the player's folders: $leftovers"
[ -z "$(find "$folder" "$odd" -newer "$tarball" -type f)" ] || fail "the game wrote into its own folder: $(find "$folder" "$odd" -newer "$tarball" -type f)"

# --- the Debian package on a second bare system -------------------------------------
debroot=$work/debroot
cp -a "$bare" "$debroot"
system_files() {
  (cd "$debroot" && find . -xdev \( -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/log -o -path ./tmp \) -prune -o -print | sort)
}
system_files >"$work/before"
as_root() {
  bwrap --bind "$debroot" / --dev /dev --proc /proc --tmpfs /tmp --ro-bind "$project/dist" /tmp/dist --unshare-net \
    --die-with-parent --chdir /tmp/dist env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"
}
if as_root apt-get install -y "./$(basename "$deb")" >"$work/apt.log" 2>&1; then ok "apt install ./$(basename "$deb")"
else fail "apt install ./$(basename "$deb"): $(tail -5 "$work/apt.log")"; fi
for f in usr/bin/bralt-survival usr/share/applications/bralt-survival.desktop \
         usr/share/icons/hicolor/64x64/apps/bralt-survival.png opt/bralt-survival/run/czcionka/arial.ttf; do
  [ -e "$debroot/$f" ] || fail "the Debian package did not install /$f"
done
new_machine
player=("$debroot" "$work/x11" "$home" "$tmp")
as_player_within 60 "${player[@]}" "$work/pid" bralt-survival --version >"$work/out" 2>&1
grep -qx "Bralt survival $version" "$work/out" || fail "installed, --version answered: $(cat "$work/out")"
start "${player[@]}" "$work/pid" bralt-survival
probe wait menu deb_menu && ok "installed, the launcher on the PATH shows the main menu" || fail "installed: the main menu never showed"
check_maps "$debroot" /opt/bralt-survival "the installed package" package
probe close || fail "installed: no window to close"
wait_end
[ "$status" = 0 ] || fail "installed: closing the window on the main menu: status $status"
if as_root apt-get remove -y bralt-survival >"$work/apt.log" 2>&1; then ok "apt remove bralt-survival"
else fail "apt remove bralt-survival: $(tail -5 "$work/apt.log")"; fi
as_root dpkg-query -W bralt-survival >/dev/null 2>&1 && fail "dpkg still knows bralt-survival after apt remove"
system_files >"$work/after"
# (dpkg may take away an empty /opt that no other package owned: that is no leftover.)
left=$(comm -13 "$work/before" "$work/after")
[ -z "$left" ] && ok "removed: nothing of it left" || fail "apt remove left: $left"

[ $failed = 0 ] && echo "package_test: passed in $(( $(date +%s) - started )) s"
exit $failed
