#!/usr/bin/env bash
# Runs a command that measures the game and keeps what it prints for docs/:
#   scripts/measure.sh OUT COMMAND...
# COMMAND runs in the build root (scripts/in-root.sh), from the project's root.
# OUT gets its standard output, opened by one line: the date, the commit, the
# host's cores, its load average at the start, the time taken and the command
# (BRALT_MEASURED_AS names the command instead, for the scripts that call this
# one). Then every document in docs/ that shows OUT gets it copied in
# (scripts/doc-tables.py). A command that fails leaves OUT as it was.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,9p' "$0" >&2; exit 2; }
out=$1; shift
cd "$(dirname "${BASH_SOURCE[0]}")/.."
commit=$(git rev-parse --short HEAD)
[ -z "$(git status --porcelain -- CMakeLists.txt src tests tools bench)" ] || commit+=" with uncommitted changes"
load=$(cut -d' ' -f1 /proc/loadavg)
start=$(date +%s)
printed=$(mktemp)
trap 'rm -f "$printed"' EXIT
scripts/in-root.sh "$@" >"$printed"
shown=
for word in "$@"; do
  [[ $word =~ ^[A-Za-z0-9_./=:,+-]+$ ]] && shown+=" $word" || shown+=" ${word@Q}"
done
line="$(date -u +%Y-%m-%d) at commit $commit, $(nproc) cores, load average $load at the start, $(( $(date +%s) - start )) s: ${BRALT_MEASURED_AS:-scripts/measure.sh $out$shown}"
case $out in
  *.md) { echo "Made $line"; echo; cat "$printed"; } >"$out" ;;
  *) { echo "$line"; cat "$printed"; } >"$out" ;;
esac
scripts/doc-tables.py docs/*.md
