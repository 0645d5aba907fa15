#!/usr/bin/env bash
# Shared set-up for the Windows build: a Debian root of its own (trixie, which has
# both MinGW-w64 and Wine), made, cached, locked and mended like the build root
# (sourced after scripts/buildroot.sh). It carries Debian's sources of the libraries
# that SFML needs, fetched once when the root is made, and a Wine prefix made once
# beside it.
#
# Sourcing this file defines:
#   ensure_cross_root   make sure the root is there; sets BRALT_CROSS_ROOT
#   ensure_wine_prefix  make sure a fresh Wine prefix is there; sets BRALT_WINE_PREFIX
#   cross_run CMD...    run CMD in the project folder inside the root, with the extra
#                       bubblewrap arguments in BRALT_CROSS_ARGS

BRALT_CROSS_SUITE=trixie

# Everything the cross build and the Windows tests need inside the root: the compiler
# (the posix thread model: SFML uses std::thread), CMake, apt-get source's unpacker,
# zip and unzip, GoogleTest's source, and Wine with the X and OpenGL libraries it opens.
BRALT_CROSS_PACKAGES=(
  g++-mingw-w64-x86-64-posix cmake ninja-build make
  dpkg-dev xz-utils zip unzip ca-certificates
  googletest
  wine wine64
  libgl1 libglx-mesa0 libgl1-mesa-dri
  libx11-6 libxext6 libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1
  libfreetype6 libfontconfig1
)
# Debian's source packages of SFML's dependencies, unpacked into /usr/src/bralt.
BRALT_CROSS_SOURCES=(freetype libogg libvorbis flac)

cross_stamp() {
  printf '%s\n' "$BRALT_CROSS_SUITE" "${BRALT_CROSS_PACKAGES[@]}" sources "${BRALT_CROSS_SOURCES[@]}" \
    | sha256sum | cut -c1-16
}

ensure_cross_root() {
  BRALT_CROSS_ROOT="$BRALT_CACHE/cross-$(cross_stamp)"
  [ -f "$BRALT_CROSS_ROOT/.complete" ] && return
  local mirror list
  mirror=$(host_mirror) || die "no Debian mirror found in the host's apt configuration"
  list=$(IFS=,; echo "${BRALT_CROSS_PACKAGES[*]}")
  # The source lines join the binary ones before the first apt-get update; the sources
  # are fetched while the package lists are still there.
  local sources="deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $BRALT_CROSS_SUITE main"
  make_root "$BRALT_CROSS_ROOT" "Debian $BRALT_CROSS_SUITE cross root (MinGW-w64, Wine)" "$BRALT_CROSS_SUITE" \
    --variant=apt --include="$list" \
    --setup-hook="echo '$sources' >\"\$1/etc/apt/sources.list.d/sources.list\"" \
    --customize-hook="mkdir -p \"\$1/usr/src/bralt\" && chroot \"\$1\" sh -c 'cd /usr/src/bralt && apt-get source -q ${BRALT_CROSS_SOURCES[*]}'"
  remove_unused cross "$BRALT_CROSS_ROOT"
}

# Extra bubblewrap arguments for cross_run (binds of the caches it uses).
BRALT_CROSS_ARGS=()

cross_run() {
  local BRALT_MODE=root BRALT_ROOT=$BRALT_CROSS_ROOT
  local BRALT_DESKTOP_ARGS=("${BRALT_CROSS_ARGS[@]}")
  bralt_run "$@"
}

# A Wine prefix made by wineboot in the cross root, cached beside it (a fresh one takes
# half a minute or more). Wine writes into a prefix it runs in, so the tests run in a
# copy of it.
ensure_wine_prefix() {
  BRALT_WINE_PREFIX="$BRALT_CACHE/wine-$(cross_stamp)"
  [ -f "$BRALT_WINE_PREFIX/.complete" ] && return
  local create_fd tmp="$BRALT_WINE_PREFIX.partial"
  exec {create_fd}>"$BRALT_CACHE/create.lock"
  flock "$create_fd"
  if [ ! -f "$BRALT_WINE_PREFIX/.complete" ]; then
    say "creating the Wine prefix in $BRALT_WINE_PREFIX (once per machine)"
    rm -rf "$tmp" "$BRALT_WINE_PREFIX"
    mkdir -p "$tmp"
    # No Mono or Gecko installer: the game needs neither.
    local BRALT_CROSS_ARGS=(--bind "$tmp" /wineprefix --setenv WINEPREFIX /wineprefix
                            --setenv WINEDLLOVERRIDES 'mscoree,mshtml=' --setenv WINEDEBUG -all)
    cross_run sh -c 'wineboot --init && wineserver --wait' >/dev/null 2>&1 \
      || { rm -rf "$tmp"; die "wineboot could not make the Wine prefix"; }
    touch "$tmp/.complete"
    mv -T "$tmp" "$BRALT_WINE_PREFIX"
  fi
  exec {create_fd}>&-
  remove_unused wine "$BRALT_WINE_PREFIX"
}
