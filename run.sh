#!/usr/bin/env bash
# Installs what is missing, builds, and starts Oathmark in build/, which holds its content.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
oathmark_install_packages "${OATHMARK_PACKAGES[@]}"
oathmark_build "$OATHMARK_ROOT/build" -DCMAKE_BUILD_TYPE=Release
cd "$OATHMARK_ROOT/build/app"
exec ./oathmark
