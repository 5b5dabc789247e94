#!/usr/bin/env bash
# Installs into a scratch prefix and validates what software centres and menus read: the
# AppStream metadata on its own and against the installed tree (its menu entry must exist
# under the name it gives), the words users search for, the screenshots and the bug tracker
# on the maker's web site; and the menu entry, whose icon must be installed, in pixels and
# scalable. The release, set once in the build, must be the same everywhere: the metadata's
# latest release (number and day), the manual page, the launcher's --version and the newest
# entry of debian/changelog. Then checks that the Debian package's files repeat the build's
# other settings: the maker's address and web site, and every package the build needs.
set -euo pipefail
build_dir=$1
source_dir=$2
version=$3
app_id=$4
maker_email=$5
maker_website=$6
release_date=$7
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ "$(ls "$prefix/share/metainfo")" = "$app_id.metainfo.xml" ] || fail "not one metainfo file named after $app_id"
appstreamcli validate --no-net --strict "$metainfo" || fail "metainfo invalid"
appstreamcli validate-tree --no-net --strict "$prefix" || fail "metainfo does not match the installed tree"

# What software centres show and search: the summary and description use the words US users
# search for, the screenshots and bug tracker are on the maker's site, the release is this one.
summary=$(xmllint --xpath 'string(/component/summary)' "$metainfo")
description=$(xmllint --xpath 'string(/component/description)' "$metainfo")
for word in citizenship naturalization; do
  [[ $summary == *"$word"* ]] || fail "AppStream summary lacks '$word': $summary"
  [[ $description == *"$word"* ]] || fail "AppStream description lacks '$word'"
done
screenshots=$(xmllint --xpath '/component/screenshots/screenshot/image/text()' "$metainfo")
[ "$(grep -c . <<<"$screenshots")" -ge 2 ] || fail "fewer than two screenshots: $screenshots"
while read -r image; do
  [[ $image == "$maker_website"/screenshots/*.png ]] || fail "screenshot not on the maker's site: $image"
done <<<"$screenshots"
[ "$(xmllint --xpath 'string(/component/url[@type="bugtracker"])' "$metainfo")" = "$maker_website/issues" ] \
  || fail "no bug tracker on the maker's site"

# The words people search for, in the metadata and the menu entry alike.
keywords=(civics citizenship naturalization naturalisation USCIS immigration)
metainfo_keywords=$(xmllint --xpath '/component/keywords/keyword/text()' "$metainfo")
for word in "${keywords[@]}"; do
  grep -qx "$word" <<<"$metainfo_keywords" || fail "AppStream metadata lacks the keyword '$word'"
done

# The release, everywhere the same.
[ "$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")" = "$version" ] \
  || fail "latest release in the metainfo is not $version"
[ "$(xmllint --xpath 'string(/component/releases/release[1]/@date)' "$metainfo")" = "$release_date" ] \
  || fail "latest release in the metainfo is not dated $release_date"
title=$(gzip -dc "$prefix/share/man/man1/oathmark.1.gz" | grep '^\.TH ')
[ "$title" = ".TH OATHMARK 1 $release_date \"Oathmark $version\" \"User Commands\"" ] \
  || fail "the manual page is not of Oathmark $version, $release_date: $title"
said=$(env -i PATH=/usr/bin:/bin HOME="$scratch/home" "$prefix/bin/oathmark" --version) \
  || fail "oathmark --version failed"
[ "$said" = "Oathmark $version" ] || fail "oathmark --version says: $said"
[ "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)" = "$version" ] \
  || fail "debian/changelog's version is not the project's, $version"
changelog_day=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Date)" +%F)
[ "$changelog_day" = "$release_date" ] || fail "debian/changelog's newest entry is of $changelog_day, not $release_date"

entry=$prefix/share/applications/$app_id.desktop
[ -f "$entry" ] || fail "no menu entry named after the id $app_id"
desktop-file-validate "$entry" || fail "menu entry invalid"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -n "$(find "$prefix/share/icons/hicolor" -name "$icon.png")" ] || fail "menu entry's icon '$icon' not installed"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "menu entry's icon '$icon' not installed scalable"
entry_keywords=$(sed -n 's/^Keywords=//p' "$entry" | tr ';' '\n')
for word in "${keywords[@]}"; do
  grep -qx "$word" <<<"$entry_keywords" || fail "menu entry lacks the keyword '$word'"
done
grep -qx 'Categories=Education;' "$entry" || fail "menu entry not in Education"

# The Debian files repeat the settings, which Debian wants written out in them.
debian=$source_dir/debian
control() { grep-dctrl -n -s "$1" -F "$2" "$3" "$debian/control"; }
maintainer="The Oathmark developers <$maker_email>"
[ "$(control Maintainer Source oathmark)" = "$maintainer" ] || fail "debian/control's Maintainer is not $maintainer"
[ "$(control Homepage Source oathmark)" = "$maker_website" ] || fail "debian/control's Homepage is not $maker_website"
[[ $(dpkg-parsechangelog -l "$debian/changelog" -S Maintainer) == "$maintainer" ]] \
  || fail "debian/changelog's maintainer is not $maintainer"
grep -qx "Upstream-Contact: $maintainer" "$debian/copyright" || fail "debian/copyright's contact is not $maintainer"
grep -qx "Source: $maker_website" "$debian/copyright" || fail "debian/copyright's source is not $maker_website"
cmp -s "$debian/copyright" "$prefix/share/doc/oathmark/copyright" || fail "installed copyright is not debian/copyright"

# Every package the build needs (scripts/setup.sh) is a build dependency of the Debian package,
# but for those its build does without: Ninja (debhelper drives make), the compiler (in
# build-essential), the benchmark library (no benchmarks are built) and the desktop's speech
# service engine (only recommended at run time; the tests speak through flite).
source "$source_dir/scripts/setup.sh"
build_depends=$(control Build-Depends Source oathmark | tr ',' '\n' | sed 's/[[(<].*//; s/ //g')
for package in "${OATHMARK_PACKAGES[@]}"; do
  case $package in ninja-build | g++ | libbenchmark-dev | qt6-speech-speechd-plugin) continue ;; esac
  grep -qx "$package" <<<"$build_depends" || fail "$package is not in debian/control's Build-Depends"
done
# And the package's own text says what users search for.
package_description=$(control Description Package oathmark)
for word in citizenship naturalization; do
  [[ $package_description == *"$word"* ]] || fail "debian/control's Description lacks '$word'"
done

echo "software-centre metadata, menu entry and the Debian files' settings: ok"
