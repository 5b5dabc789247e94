#!/usr/bin/env bash
# Installs into a scratch prefix and calls the installed launcher as a user would, with no
# display and a new home: --help and --version print and exit 0, and an argument that is
# neither ours nor the toolkit's is refused with one line and exit status 2; none of them makes
# a folder. A toolkit option is left to the toolkit: the program starts, in the user's folder.
set -euo pipefail
build_dir=$1
version=$2
scratch=$(readlink -f "$(mktemp -d)")
trap 'rm -rf "$scratch"' EXIT
context=
fail() { echo "FAIL: ${context:+$context: }$*" >&2; exit 1; }
source "$(dirname "$0")/launching.sh"

prefix=$scratch/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
home=$scratch/home
mkdir "$home"
# No DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM: nothing here may need a display.
call() { env -i PATH=/usr/bin:/bin HOME="$home" LC_ALL=C.UTF-8 "$prefix/bin/oathmark" "$@" >"$scratch/out" 2>"$scratch/err"; }

while read -r argument expected_status; do
  context="oathmark $argument"
  status=0
  call "$argument" || status=$?
  [ "$status" -eq "$expected_status" ] || fail "exit status $status; said: $(cat "$scratch/out" "$scratch/err")"
  [ -z "$(ls -A "$home")" ] || fail "made $(cd "$home" && find . -mindepth 1)"
  case $argument in
    --help)
      [ "$(head -n 1 "$scratch/out")" = "Usage: oathmark [--help | --version]" ] || fail "says: $(cat "$scratch/out")"
      grep -q "^Oathmark $version " "$scratch/out" || fail "names no version $version: $(cat "$scratch/out")"
      grep -q 'XDG_STATE_HOME/oathmark' "$scratch/out" || fail "names no user's folder: $(cat "$scratch/out")"
      [ ! -s "$scratch/err" ] || fail "said on the error output: $(cat "$scratch/err")" ;;
    --version)
      [ "$(cat "$scratch/out")" = "Oathmark $version" ] || fail "says: $(cat "$scratch/out")"
      [ ! -s "$scratch/err" ] || fail "said on the error output: $(cat "$scratch/err")" ;;
    *)
      [ ! -s "$scratch/out" ] || fail "printed: $(cat "$scratch/out")"
      [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "unknown argument '$argument'" "$scratch/err" \
        || fail "said: $(cat "$scratch/err")" ;;
  esac
done <<'END'
--help 0
--version 0
--bogus 2
file.txt 2
-platform=offscreen 2
END

# The program alone answers the same, before the launcher.
context="the program itself"
[ "$(env -i "$prefix/libexec/oathmark/oathmark" --version)" = "Oathmark $version" ] || fail "--version"

context="oathmark -reverse"
launch "$prefix" env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$prefix/bin/oathmark" -reverse -style fusion
[ "$ran_in" = "$home/.local/state/oathmark" ] || fail "ran in '$ran_in'"
echo "oathmark --help, --version and refused arguments: ok"
