#!/usr/bin/env bash
# No include runs up: every #include "folder/..." in src/ goes to the file's own
# folder or a lower one, in the order of the folders that docs/architecture.md
# writes once (the table of "## Folders", a floor number per folder), with
# src/main.cpp on top. The upward includes listed under "### Arrows up still
# to remove" there (from/ -> to/, each with its reason) are allowed until they
# are gone; one that no include uses any longer fails too, so the list empties
# as the moves land. Also fails on a folder of src/ that the order does not
# name, and when CMakeLists.txt's BRALT_SUBSYSTEMS does not list the folders
# that exist in that order. A folder of the order that does not exist yet is
# fine. Prints each fault with its file and line; exits 1 on any.
#
#   scripts/check-floors.sh [SRC_DIR]     (default: src; the tests plant a tree of their own)
#
# Reads only: runs wherever bash is (the build root too).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
src=${1:-src}
doc=docs/architecture.md
faults=0
fault() { echo "$*"; faults=1; }

# The order: "| N | `folder/` | ..." rows in the section "## Folders".
declare -A floor=()
order=()
while IFS='|' read -r number folder; do
  [ -z "${floor[$folder]:-}" ] || fault "$doc: $folder/ stands on two floors"
  floor[$folder]=$number
  order[number]=$folder
done < <(awk '/^## / { inside = ($0 ~ /^## Folders/) } inside' "$doc" |
  sed -nE 's/^\| *([0-9]+) *\| *`([a-z_]+)\/` *\|.*/\1|\2/p')
if [ ${#floor[@]} -eq 0 ]; then
  echo "$doc: no floors found (rows \"| N | \`folder/\` | ...\" under \"## Folders\")"
  exit 1
fi
for ((n = 1; n <= ${#floor[@]}; n++)); do
  [ -n "${order[n]:-}" ] || fault "$doc: the floors are not numbered 1 to ${#floor[@]} (no floor $n)"
done
top=$((${#floor[@]} + 1))  # src/main.cpp

# The arrows up still allowed: "- `from/` -> `to/`: why" under "### Arrows up still to remove".
declare -A allowed=() used=()
while read -r pair; do allowed[$pair]=1; done < <(
  awk '/^#+ / { inside = ($0 ~ /^### Arrows up still to remove/) } inside' "$doc" |
    sed -nE 's/^- `([a-z_]+)\/` (->|→) `([a-z_]+)\/`.*/\1 \3/p')

# Every folder of src/ stands on a floor.
present=()
for dir in "$src"/*/; do
  name=$(basename "$dir")
  if [ -z "${floor[$name]:-}" ]; then
    fault "$src/$name/: a folder that the floors of $doc do not name"
  fi
done
for ((n = 1; n < top; n++)); do [ -d "$src/${order[n]}" ] && present+=("${order[n]}"); done

# The build's list of folders is the same order.
subsystems=$(sed -nE 's/^set\(BRALT_SUBSYSTEMS (.*)\)/\1/p' CMakeLists.txt)
if [ "$src" = src ] && [ "$subsystems" != "${present[*]}" ]; then
  fault "CMakeLists.txt: BRALT_SUBSYSTEMS is \"$subsystems\", the floors of $doc give \"${present[*]}\""
fi

# Every include.
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  target=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1/p' <<<"${rest#*:}")
  [ -n "$target" ] || continue
  relative=${file#"$src"/}
  if [ "$relative" = main.cpp ]; then
    from=main.cpp
    from_floor=$top
  elif [[ $relative == */* ]]; then
    from=${relative%%/*}
    from_floor=${floor[$from]:-}
    [ -n "$from_floor" ] || continue  # already named above as a folder the order lacks
  else
    fault "$file: a file of $src/ outside every folder (only main.cpp stands there)"
    continue
  fi
  to_floor=${floor[$target]:-}
  if [ -z "$to_floor" ]; then
    fault "$file:$line: includes $target/, which is no folder of the floors in $doc"
  elif [ "$to_floor" -gt "$from_floor" ]; then
    if [ -n "${allowed[$from $target]:-}" ]; then
      used[$from $target]=1
    else
      fault "$file:$line: an include runs up: $from (floor $from_floor) includes $target (floor $to_floor)"
    fi
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src" --include='*.cpp' --include='*.h' | sort)

for pair in "${!allowed[@]}"; do
  [ -n "${used[$pair]:-}" ] ||
    fault "$doc: the arrow up ${pair% *}/ -> ${pair#* }/ is listed as still to remove, but no include runs so: take it off the list"
done

exit $faults
