#!/usr/bin/env bash
# The Windows package as a player gets it, under Wine: made by scripts/package.sh
# --windows, its size and import table checked, unzipped into a folder whose path has a
# space, and played under Wine in the cross root (scripts/crossroot.sh) on an X server
# of the test's own, run from the build root with the end-to-end tests' screen checks
# (tests/package/package_probe.cpp); then the world's logic tests built for Windows run
# under Wine too. Runs on the host, like tests/package/package_test.sh. Screenshots go
# to build/windows-test/screenshots.
set -uo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$project/scripts/buildroot.sh"
source "$project/scripts/crossroot.sh"
source "$project/tests/windows/wine_sandbox.sh"
source "$project/tests/package/test_steps.sh"
set +e
[ "$(id -u)" -eq 0 ] || { echo "windows_test: skipped (the cross root needs root)"; exit 0; }
set -m  # every background job in a process group of its own, ended as a whole

name=bralt-survival-$version-windows-x86_64
zip=$project/dist/$name.zip
started=$(date +%s)
"$project/scripts/package.sh" --windows || { fail "scripts/package.sh --windows failed"; exit 1; }
size=$(stat -c %s "$zip")
ok "packed in $(( $(date +%s) - started )) s: $zip, $size bytes"
[ "$size" -le $((10 * 1024 * 1024)) ] || fail "the zip is $size bytes, over 10 MB"

bralt_setup
ensure_cross_root
ensure_wine_prefix
# Held (shared) while the tests run in copies of it.
exec {prefix_fd}>"$(root_lock "$BRALT_WINE_PREFIX")"
flock -s "$prefix_fd"
# The probe, built beside the native build whose run folder the zip carries.
build_probe

start_work windows-test

# --- what the zip holds ----------------------------------------------------------------
home=$work/home
folder="$home/Moje gry"
mkdir -p "$folder" && unzip -q "$zip" -d "$folder" || fail "could not unzip $zip"
pkg="$folder/$name"
for f in bralt-survival.exe README.txt run/czcionka/arial.ttf licences/sfml.txt licences/freetype.txt \
         licences/libogg.txt licences/libvorbis.txt licences/flac.txt licences/fonts-dejavu-core.txt licences/mingw-w64-common.txt; do
  [ -f "$pkg/$f" ] || fail "the zip lacks $f"
done
# The run folder byte for byte the Linux package's: the native build's run folder, which
# packaging/stage.sh copies into that package (less the build's stamp).
diff -r -x .assets-stamp "$project/build/package/run" "$pkg/run" >"$work/diff" \
  && ok "the run folder is the Linux package's, byte for byte ($(find "$pkg/run" -type f | wc -l) files)" \
  || fail "the run folder differs from the Linux package's: $(head -5 "$work/diff")"

# Only Windows' own DLLs: the C++ runtime, SFML and its libraries are linked in.
own_dlls='^(kernel32|user32|gdi32|advapi32|msvcrt|opengl32|winmm|shell32|ole32|imm32|dinput8|setupapi|hid|ws2_32|bcrypt)\.dll$'
BRALT_CROSS_ARGS=(--bind "$home" /home/gracz)
cross_run x86_64-w64-mingw32-objdump -p "/home/gracz/Moje gry/$name/bralt-survival.exe" >"$work/headers"
dlls=$(sed -n 's/^\s*DLL Name: //p' "$work/headers")
foreign=$(echo "$dlls" | tr 'A-Z' 'a-z' | grep -Ev "$own_dlls")
if [ -z "$dlls" ]; then fail "objdump found no imported DLL in bralt-survival.exe"
elif [ -n "$foreign" ]; then fail "the exe imports $(echo $foreign)"
else ok "the exe imports only Windows' own DLLs: $(echo $dlls)"; fi
# A windowed program: Windows opens no console beside it.
grep -qE '^Subsystem\s+0+2\s' "$work/headers" && ok "the exe is a windowed (GUI) program" \
  || fail "the exe is not a windowed program: $(grep '^Subsystem' "$work/headers")"

# --- the game under Wine ---------------------------------------------------------------
# The screen is larger than the game's window, whose title bar Windows places above it,
# so the whole window shows.
shared_xvfb "$work" 2000x1200 || { fail "Xvfb did not start"; exit 1; }
# One step of the probe (tests/package/package_probe.cpp); screenshots land in $shots.
probe() { bralt_run bash -c 'cd "$1" && shift && exec "$@"' _ "$shots" "$project/build/package/tests/package/bralt_package_probe" "$@"; }

exe="/home/gracz/Moje gry/$name/bralt-survival.exe"

# Starts the game in the background with these arguments (its output in $work/out); $game is its job.
start() {
  wine_in "$home" "$exe" "$@" >"$work/out" 2>&1 &
  game=$!
  jobs_to_end+=($game)
}
# Waits ($1 seconds at most) for the game to end; sets $status.
wait_end() {
  local _
  for _ in $(seq $(( $1 * 10 ))); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game" 2>/dev/null; then kill -- "-$game"; wait "$game" 2>/dev/null; status=timeout; else wait "$game"; status=$?; fi
}
# The game's printed lines that are not Wine's or the sound libraries' own
# (a Windows program ends its lines with CR LF).
said() { tr -d '\r' <"$work/out" | grep -v -e '^ALSA lib' -e '^error: XDG_RUNTIME_DIR' -e '^[0-9a-f]\{4\}:'; }
# Plays back recording $1 (in $home) under Wine; passes when it comes out as recorded.
replay_under_wine() {
  start --replay "$1"
  wait_end 300
  if [ "$status" = 0 ] && said | grep -q "the world as recorded"; then ok "under Wine, --replay $1: $(said | grep replay:)"
  else fail "under Wine, --replay $1 (status $status): $(said)"; fi
}

start --version; wait_end 60
[ "$status" = 0 ] && [ "$(said)" = "Bralt survival $version" ] && ok "--version: $(said)" \
  || fail "--version (status $status) answered: $(said)"
start --help; wait_end 60
[ "$status" = 0 ] && said | grep -q '^usage: .*--record FILE' && ok "--help prints the usage line" \
  || fail "--help (status $status) answered: $(said)"

# Started from the player's folder, recording to a file named relative to it; the main
# menu shows; closing the window there ends the game with 0.
start --record run.txt
probe wait menu windows_menu && ok "the main menu shows" || fail "the main menu never showed"
probe close || fail "no window to close"
wait_end 60
[ "$status" = 0 ] && ok "closing the window on the main menu exits with 0" || fail "closing the window on the main menu: status $status"
[ -s "$home/run.txt" ] && ok "--record run.txt wrote run.txt where the player stands" || fail "--record run.txt: no run.txt in the player's folder"

# A click on GRAJ and on a card starts a run, recorded for the replays below.
start --record run2.txt
probe wait menu windows_menu_again || fail "the main menu never showed"
probe click 960 540 && probe wait weapon_select windows_weapon_select && ok "GRAJ shows the starting weapons" || fail "GRAJ: no starting-weapon screen"
probe click 350 300 && probe wait playing windows_play && ok "a card starts a run" || fail "the first card: no run"
sleep 10  # ten seconds of the run recorded: enemies come in, the weapon fires
probe close || fail "no window to close in the run"
wait_end 60
[ "$status" = 0 ] || fail "closing the window in a run: status $status"

# A missing asset file: its line, and the game's -1 as the status, as on Linux.
mv "$pkg/run/sprites/mainmenu.png" "$work/mainmenu.png"
start
wait_end 60
mv "$work/mainmenu.png" "$pkg/run/sprites/mainmenu.png"
[ "$status" = 255 ] && said | grep -qx 'Brak pliku menu_bg.png!' && ok "without run/sprites/mainmenu.png: its line, status 255" \
  || fail "without run/sprites/mainmenu.png (status $status): $(said)"

# Recordings play back as recorded across the two builds: the run recorded by the
# Windows build under Wine and on Linux, and one kept with the tests (made by the Linux
# build) under Wine.
replay_under_wine run2.txt
cp "$home/run2.txt" "$shots/windows-run.txt"
bralt_run bash -c 'cd build/package/run && ../bralt_survival --replay "$1"' _ "$shots/windows-run.txt" >"$work/out" 2>&1
status=$?
if [ $status = 0 ] && said | grep -q "the world as recorded"; then ok "on Linux, the Windows build's recording: $(said | grep replay:)"
else fail "on Linux, --replay of the Windows build's recording (status $status): $(said)"; fi
probe expand "$project/tests/simulation/recordings/every-weapon.txt" kept.txt && cp "$shots/kept.txt" "$home/kept.txt" \
  || fail "could not write the kept recording in the game's format"
replay_under_wine kept.txt

# The world's logic tests, built for Windows.
cp "$project/build/windows/tests/windows/test_windows_world.exe" "$home/" || fail "no test_windows_world.exe"
wine_in "$home" test_windows_world.exe >"$work/out" 2>&1
status=$?
[ $status = 0 ] && ok "under Wine, the world's logic and numbers: $(said | grep -E '^\[  PASSED' | head -1)" \
  || fail "under Wine, the world's logic and numbers (status $status): $(said | grep -E 'FAILED|Failure' | head -20)"

[ $failed = 0 ] && echo "windows_test: passed in $(( $(date +%s) - started )) s"
exit $failed
