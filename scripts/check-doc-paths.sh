#!/usr/bin/env bash
# Every path of the repository that a document names exists.
#
#   scripts/check-doc-paths.sh [DOCUMENT...]     (default: README.md, CONTRIBUTING.md, docs/*.md)
#
# It reads the links of each document (relative to the document's folder) and,
# in its backticked spans and fenced code blocks, the words that start with a
# folder of the repository (src/, tests/, scripts/, docs/, tools/, bench/,
# packaging/), taken from the repository's top. Paths under build/, dist/ and ~
# are not the repository's and are never read as paths; neither are words with
# a shell variable ($d) or a <placeholder>. A path with a line number
# (file.cpp:24) is checked without it; {h,cpp} stands for each of its names; a
# glob must match a path, or, where it names folders (it ends in /), stand in
# a folder that exists (such folders come and go). An upper-case placeholder
# (VERSION, NAME) matches any name when the path is not there as written. What
# a command of the documents writes (scripts/measure.sh OUT) may be missing.
# Prints each missing path as FILE:LINE: PATH and exits 1 when there is one.
# Reads only: runs wherever bash is (the build root too).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

prefixes='src|tests|scripts|docs|tools|bench|packaging'

# Brace expansion of one word without the shell's eval: each {a,b} in turn, into $expanded.
expand_braces() {
  local word=$1
  if [[ $word =~ ^([^{}]*)\{([^{}]*,[^{}]*)\}(.*)$ ]]; then
    local head=${BASH_REMATCH[1]} tail=${BASH_REMATCH[3]} alt alts
    IFS=, read -r -a alts <<<"${BASH_REMATCH[2]}"
    for alt in "${alts[@]}"; do expand_braces "$head$alt$tail"; done
  else
    expanded+=("$word")
  fi
}

# Whether one path (relative to the repository's top, braces expanded) is there.
path_exists() {
  local p=$1
  [ -e "$p" ] && return 0
  [ -n "${made[$p]:-}" ] && return 0
  if [[ $p == *[\*\?\[]* ]]; then
    compgen -G "$p" >/dev/null && return 0
    # Folders made as needed: their glob stands in a folder that exists.
    if [[ $p == */ ]]; then
      local fixed=${p%%[\*\?\[]*}
      [ -d "${fixed%/*}" ] && return 0
    fi
    return 1
  fi
  # An upper-case placeholder word (VERSION, NAME) stands for any name.
  if [[ $p =~ (^|[^A-Za-z])[A-Z][A-Z0-9_]+([^A-Za-z]|$) ]]; then
    local glob=$p
    while [[ $glob =~ ^(.*[^A-Za-z]|)[A-Z][A-Z0-9_]+(([^A-Za-z].*)?)$ ]]; do
      glob="${BASH_REMATCH[1]}*${BASH_REMATCH[2]}"
    done
    compgen -G "$glob" >/dev/null && return 0
  fi
  return 1
}

documents=("$@")
[ ${#documents[@]} -gt 0 ] || documents=(README.md CONTRIBUTING.md docs/*.md)

# What the documents' own commands write (scripts/measure.sh OUT ...) may not be made yet.
declare -A made=()
while read -r out; do made[$out]=1; done < <(
  grep -ohE 'scripts/measure\.sh +[^ `$]+' "${documents[@]}" | sed -E 's#^scripts/measure\.sh +##' | grep -v '^OUT$')

# One pass over the documents: FILE:LINE, BASE and PATH, apart by the unit
# separator, for each link (BASE: the document's folder) and each path word of
# a backticked span or a fenced block (BASE empty: the repository's top).
named_paths() {
  awk -v q="'" -v prefixes="$prefixes" '
    function words(text, where,   n, parts, i, w) {
      gsub("[ \t\"" q "()<>;=|&`]+", " ", text)
      n = split(text, parts, " ")
      for (i = 1; i <= n; i++) {
        w = parts[i]
        if (w !~ ("^(" prefixes ")/") || w ~ /[$<>]/) continue
        sub(/:[0-9].*$/, "", w)
        sub(/[.,:;!?]+$/, "", w)
        print where "\037\037" w
      }
    }
    FNR == 1 { fenced = 0; dir = FILENAME; if (!sub(/[^\/]*$/, "", dir)) dir = "" }
    /^[ \t]*```/ { fenced = !fenced; next }
    fenced { words($0, FILENAME ":" FNR); next }
    {
      line = $0
      while (match(line, /\]\([^) \t]+\)/)) {
        t = substr(line, RSTART + 2, RLENGTH - 3)
        line = substr(line, RSTART + RLENGTH)
        sub(/#.*/, "", t)
        if (t == "" || t ~ /^[a-z]+:/ || t ~ /^\// || t ~ /^~/) continue
        print FILENAME ":" FNR "\037" dir "\037" t
      }
      line = $0
      while (match(line, /`[^`]+`/)) {
        words(substr(line, RSTART + 1, RLENGTH - 2), FILENAME ":" FNR)
        line = substr(line, RSTART + RLENGTH)
      }
    }' "${documents[@]}"
}

missing=0
while IFS=$'\x1f' read -r where base word; do
  expanded=()
  expand_braces "$word"
  for p in "${expanded[@]}"; do
    if ! path_exists "$base$p"; then
      echo "$where: $word: no such path in the repository"
      missing=1
      break
    fi
  done
done < <(named_paths)

exit $missing
