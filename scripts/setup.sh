#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), then configures and
# builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

# Reading aloud: Qt TextToSpeech (whose header needs qt6-declarative-dev's QtQmlIntegration)
# with the desktop's speech service and the flite synthesiser as engines.
OATHMARK_PACKAGES=(cmake ninja-build g++ qt6-base-dev libjpeg62-turbo-dev libgtest-dev
  libbenchmark-dev fonts-liberation2 fonts-dejavu-core qt6-speech-dev qt6-declarative-dev
  qt6-speech-flite-plugin qt6-speech-speechd-plugin)
# What the tests need on top: the menu-entry validator and launcher, the AppStream validator
# and an XML reader, the Debian package tools (build-essential and debhelper build the package,
# lintian checks it, dctrl-tools reads its control file), the toolkit's SVG renderer for the
# scalable icon, a virtual X display with its authority tool, window inspector, a window
# manager and a keyboard driver for the package's own test (debian/tests), clang with its
# sanitizer and fuzzer runtimes, the locale sources for a comma locale, faketime for the tests
# that set the whole process's clock, the PulseAudio sound server whose null sink the dictation
# test speaks to where there is no sound device, and the toolkit's SVG decoder (libqt6svg6, which
# qt6-svg-dev brings), which many desktops have and the views must never hand a content file to.
OATHMARK_TEST_PACKAGES=(desktop-file-utils libglib2.0-bin appstream libxml2-utils build-essential
  dpkg-dev debhelper dctrl-tools file lintian qt6-svg-dev xvfb xauth x11-utils openbox xdotool clang
  libclang-rt-14-dev locales faketime pulseaudio libqt6svg6)

oathmark_install_packages() {
  local missing=()
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The rate text must not follow the C library's locale; a test proves it under a German one,
# and skips when the system has none. Made here if missing; failing to make it is no error.
oathmark_make_comma_locale() {
  locale -a 2>/dev/null | grep -qiE '^(de_DE|fr_FR)\.utf-?8$' && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 ||
    echo "Could not make the de_DE.UTF-8 locale; the locale test will be skipped." >&2
}

# oathmark_configure <build dir> [cmake options...]
oathmark_configure() {
  local build_dir=$1
  shift
  cmake -S "$OATHMARK_ROOT" -B "$build_dir" -G Ninja "$@" >/dev/null
}

# oathmark_build <build dir> [cmake options...]: configures and builds every target.
oathmark_build() {
  oathmark_configure "$@"
  cmake --build "$1"
}

OATHMARK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
