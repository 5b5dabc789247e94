#!/usr/bin/env bash
# Fails when an include runs up a floor, or between folders on one floor that do not know each
# other (layers.txt). Includes are bare names, so each is found by the file it names: the folder
# that holds a file of that name (or its .in, for a header the build makes) is where it leads.
# check_layers.sh <source root> [layers file]
set -euo pipefail
root=$(cd "$1" && pwd)
layers=${2:-$(dirname "$0")/layers.txt}

declare -A floor owner
while read -r level folder _; do
  [[ -z $level || $level == \#* ]] && continue
  floor[$folder]=$level
done <"$layers"

# The product's folders: every folder with source files, but tests, tools and the build's own.
mapfile -t sources < <(cd "$root" && find . -path ./tests -prune -o -path ./bench -prune -o -path ./fuzz -prune \
  -o -path ./tools -prune -o -path './build*' -prune -o -path ./.git -prune -o -path ./debian -prune \
  -o -path ./content -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print | sed 's|^\./||' | sort)
failed=0
for file in "${sources[@]}"; do
  folder=$(dirname "$file")
  if [[ -z ${floor[$folder]+set} ]]; then
    echo "$file: its folder $folder/ has no floor in $(basename "$layers")"
    failed=1
    continue
  fi
  name=$(basename "$file" .in)
  if [[ -n ${owner[$name]+set} && ${owner[$name]} != "$folder" ]]; then
    echo "$name is in both ${owner[$name]}/ and $folder/: a bare include cannot tell them apart"
    failed=1
  fi
  owner[$name]=$folder
done

for file in "${sources[@]}"; do
  folder=$(dirname "$file")
  [[ -n ${floor[$folder]+set} ]] || continue
  while IFS=: read -r line name; do
    target=${owner[$name]:-}
    [[ -z $target || $target == "$folder" ]] && continue
    if (( floor[$target] > floor[$folder] )); then
      echo "$file:$line: includes $name from $target/, a floor above $folder/"
      failed=1
    elif (( floor[$target] == floor[$folder] )); then
      echo "$file:$line: includes $name from $target/, a folder beside $folder/ on its floor"
      failed=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$file" | sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
done
exit $failed
