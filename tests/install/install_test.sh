#!/usr/bin/env bash
# Installs into a scratch prefix and checks what lands where, the menu entry, and that the
# launcher starts the program in a folder holding the pages, for an owner and for a user who
# cannot write to the installation.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
# The paths inside the entry and launcher were fixed when the build was configured; check
# them against a configuration that names this prefix.
cmake -S "$(dirname "$0")/../.." -B "$scratch/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DOATHMARK_BUILD_TESTS=OFF -DOATHMARK_BUILD_BENCH=OFF >/dev/null
install -D "$scratch/build/desktop/oathmark.desktop" "$prefix/share/applications/oathmark.desktop"
install -D -m 755 "$scratch/build/desktop/oathmark-launcher" "$prefix/bin/oathmark"

for file in bin/oathmark libexec/oathmark/oathmark share/applications/oathmark.desktop \
            share/oathmark/study/1.html share/oathmark/study/2.html \
            share/oathmark/answers/1.html share/oathmark/answers/100.html; do
  [ -e "$prefix/$file" ] || fail "missing $file"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/oathmark.png" ] || fail "missing ${size}px icon"
done
[ "$(ls "$prefix/share/oathmark/answers" | wc -l)" -eq 100 ] || fail "not 100 answer pages"

desktop-file-validate "$prefix/share/applications/oathmark.desktop" || fail "desktop entry invalid"
grep -qx "Exec=$prefix/bin/oathmark" "$prefix/share/applications/oathmark.desktop" || fail "Exec"
grep -qx "Path=$prefix/share/oathmark" "$prefix/share/applications/oathmark.desktop" || fail "Path"
grep -qx "Icon=oathmark" "$prefix/share/applications/oathmark.desktop" || fail "Icon"
grep -qx "Categories=Education;" "$prefix/share/applications/oathmark.desktop" || fail "Categories"

# The launcher: runs the program (still running after a moment means it started) in a folder
# with study/ and answers/ where result.html can be written.
run_launcher() { timeout 3 env QT_QPA_PLATFORM=offscreen "$@" "$prefix/bin/oathmark" >/dev/null 2>&1 || [ $? -eq 124 ]; }
run_launcher || fail "launcher did not start the program"

if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  # Another user, who cannot write to the installation, gets a folder of their own.
  home=$scratch/home
  mkdir -p "$home"
  chown nobody "$home"
  chmod -R a+rX "$scratch"
  run_launcher setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" XDG_DATA_HOME= \
    || fail "launcher did not start for another user"
  [ -L "$home/.local/share/oathmark/study" ] || fail "no user folder with the pages"
  [ -f "$home/.local/share/oathmark/study/1.html" ] || fail "user folder does not reach the pages"
  [ -w "$home/.local/share/oathmark" ] || fail "user folder not writable"
fi
echo "install layout, menu entry and launcher: ok"
