#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it in build/app, which holds its
# content. The build is quiet unless it fails; then the end of its log is shown.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
oathmark_install_packages "${OATHMARK_PACKAGES[@]}"
build_dir=$OATHMARK_ROOT/build
log=$build_dir/run-build.log
oathmark_configure "$build_dir" -DCMAKE_BUILD_TYPE=Release
echo "Building Oathmark (the log: $log)"
# The program and its pages only: the tests and benchmarks wait for ./test.sh.
if ! cmake --build "$build_dir" --target oathmark >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The build failed; the lines above are the end of $log." >&2
  exit 1
fi

# The toolkit wants a runtime folder of the user's own, as a desktop login gives; without one
# (a console, su, a container) it warns and makes one in /tmp. One is made here, and removed
# when Oathmark ends.
if [ -z "${XDG_RUNTIME_DIR-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
cd "$build_dir/app"
echo "Starting Oathmark; the report of each test it gives is written to $build_dir/app/result.html"
./oathmark
