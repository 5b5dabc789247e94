#!/bin/sh
# Runs the clock test with the whole process's clock set by faketime to one day.
# Usage: dated_office_clock_test.sh TEST_PROGRAM YYYY-MM-DD "listed"|"may have changed"
set -eu
program=$1 day=$2 speaker=$3
command -v faketime >/dev/null || { echo "faketime is not installed (scripts/setup.sh installs it)"; exit 1; }
# libfaketime is preloaded ahead of the sanitizers' runtime, which would refuse to start.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
OATHMARK_FAKED_DAY=$day OATHMARK_SPEAKER=$speaker
export ASAN_OPTIONS OATHMARK_FAKED_DAY OATHMARK_SPEAKER
exec faketime "$day 12:00:00" "$program"
