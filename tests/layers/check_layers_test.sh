#!/usr/bin/env bash
# The layer check on small trees of its own: it passes a tree whose includes run down or stay
# in their folder, and names the include that runs up a floor, the one between folders of one
# floor, a folder it does not know and a header name two folders share.
set -euo pipefail
check=$(dirname "$0")/check_layers.sh
layers=$(dirname "$0")/layers.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# tree <name> <file>=<included name>...: a tree whose files each include one header.
tree() {
  local dir=$scratch/$1
  shift
  for spec in "$@"; do
    mkdir -p "$dir/$(dirname "${spec%%=*}")"
    echo "#include \"${spec#*=}\"" >"$dir/${spec%%=*}"
  done
  echo "$dir"
}
# expect <tree> <status> <text the output must hold, empty for none>
expect() {
  local output status=0
  output=$("$check" "$1" "$layers" 2>&1) || status=$?
  [ "$status" -eq "$2" ] || fail "$(basename "$1"): status $status, not $2: $output"
  [ -z "$3" ] || [[ $output == *"$3"* ]] || fail "$(basename "$1"): no \"$3\" in: $output"
}

expect "$(tree down engine/run.cpp=utf8.h base/utf8.h=cstddef ui/window/main.cpp=page.h ui/pages/page.h=run.cpp \
  ui/pages/page.cpp=page.h)" 0 ""
expect "$(tree up engine/run.cpp=window.h ui/window/window.h=none)" 1 \
  "engine/run.cpp:1: includes window.h from ui/window/, a floor above engine/"
expect "$(tree beside ui/pages/page.cpp=interview_page.h ui/interview/interview_page.h=none)" 1 \
  "ui/pages/page.cpp:1: includes interview_page.h from ui/interview/, a folder beside ui/pages/ on its floor"
expect "$(tree used ui/interview/page.cpp=review.h ui/progress/review.h=none)" 0 ""
expect "$(tree unknown extras/tool.cpp=none)" 1 "its folder extras/ has no floor"
expect "$(tree twice engine/same.h=none data/same.h=none)" 1 "same.h is in both"
echo "The layer check passes includes that run down and names each that does not."
