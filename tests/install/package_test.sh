#!/usr/bin/env bash
# Builds the Debian package the Debian way (dpkg-buildpackage from debian/) twice, from copies
# of the source tree in two folders of different names, the second under umask 077, and checks
# that the packages are byte-identical. Then checks the package: its control fields, that
# everything sits under /usr with the files Debian wants and the usual modes, that the program
# is stripped and hardened (position-independent, stack protector, read-only relocations,
# immediate binding) with its debug symbols in the -dbgsym package, and that lintian finds no
# error or warning. Last, as root, it runs the package's own test (debian/tests/study-session)
# on the unpacked package, whole and with a page or a module missing, and starts the unpacked
# program for root, and for a user with an unwritable home under umask 077.
# The builds leave out the tests (nocheck): they run in the build tree this test belongs to.
set -euo pipefail
source_dir=$1
version=$2
app_id=$3
scratch=$(readlink -f "$(mktemp -d)")
chmod 755 "$scratch"
context=
fail() { echo "FAIL: ${context:+$context: }$*" >&2; exit 1; }
source "$(dirname "$0")/launching.sh"
cleanup() {
  chmod -R u+w "$scratch"
  rm -rf "$scratch"
}
trap cleanup EXIT
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 || { echo "skipped: $source_dir is not a git checkout"; exit 77; }
arch=$(dpkg --print-architecture)
debs=("oathmark_${version}_$arch.deb" "oathmark-dbgsym_${version}_$arch.deb")

# The checkout's files (tracked, and new ones not ignored), copied once for both builds.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) >"$scratch/source.tar"

# Builds the package in a copy of the source at $1 under umask $2; the packages land in the
# folder above. The copy's files are dated when they are copied, as a fresh clone's are, so that
# no build can take a file's date for its own.
build_package() {
  local tree=$1 mask=$2
  mkdir -p "$tree"
  tar --extract --touch --file="$scratch/source.tar" --directory="$tree"
  (cd "$tree" && umask "$mask" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b -Pnocheck) \
    >"$tree.log" 2>&1 || { tail -n 60 "$tree.log" >&2; fail "dpkg-buildpackage failed in $tree"; }
}
first=$scratch/first
second=$scratch/another/build-of-the-same
# The first copy is a git checkout of its own, so that what the build leaves can be seen.
mkdir -p "$first/oathmark"
(cd "$first/oathmark" && git init -q && tar --extract --file="$scratch/source.tar" && git add --all \
  && git -c user.name=test -c user.email=test@localhost commit -q -m source)
build_package "$first/oathmark" 022
build_package "$second/oathmark-$version" 077
left=$(cd "$first/oathmark" && git status --porcelain --untracked-files=all)
[ -z "$left" ] || fail "dpkg-buildpackage left files that git does not ignore: $left"

# Two builds of the same source must give the same bytes. On a difference, show which files and
# which modes or times differ.
for deb in "${debs[@]}"; do
  [ -f "$first/$deb" ] && [ -f "$second/$deb" ] || fail "no $deb among: $(ls "$first") / $(ls "$second")"
  cmp -s "$first/$deb" "$second/$deb" && continue
  echo "$deb differs between the two builds:" >&2
  diff <(dpkg-deb --info "$first/$deb") <(dpkg-deb --info "$second/$deb") >&2 || true
  diff <(dpkg-deb --contents "$first/$deb") <(dpkg-deb --contents "$second/$deb") >&2 || true
  for build in first second; do
    mkdir -p "$scratch/diff/$build"
    dpkg-deb --raw-extract "${!build}/$deb" "$scratch/diff/$build/$deb"
  done
  diff <(cd "$scratch/diff/first/$deb" && find . -type f -exec sha256sum {} + | sort -k 2) \
       <(cd "$scratch/diff/second/$deb" && find . -type f -exec sha256sum {} + | sort -k 2) >&2 || true
  fail "the package is not reproducible: $deb differs (above)"
done
deb=$first/${debs[0]}
dbgsym=$first/${debs[1]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = oathmark ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Depends) == *libqt6widgets6* ]] || fail "Depends not from the program's libraries: $(field Depends)"
[[ $(field Depends) == *libqt6texttospeech6* ]] || fail "Depends lacks the speech library: $(field Depends)"
[[ $(field Recommends) == *qt6-speech-flite-plugin* ]] || fail "Recommends lacks a speech engine: $(field Recommends)"
[ "$(field Description | wc -l)" -ge 2 ] || fail "Description has no long part"

dpkg-deb --contents "$deb" >"$scratch/contents"
awk '{print $6}' "$scratch/contents" >"$scratch/paths"
! grep -v '^\./usr/' "$scratch/paths" | grep -vx '\./' || fail "files outside /usr (above)"
for file in bin/oathmark libexec/oathmark/oathmark libexec/oathmark/liboathmark_speech.so libexec/oathmark/liboathmark_interview.so libexec/oathmark/liboathmark_english.so \
            share/oathmark/study/1.html \
            share/oathmark/answers/100.html share/applications/$app_id.desktop \
            share/metainfo/$app_id.metainfo.xml share/man/man1/oathmark.1.gz \
            share/icons/hicolor/256x256/apps/oathmark.png share/icons/hicolor/scalable/apps/oathmark.svg \
            share/doc/oathmark/copyright share/doc/oathmark/changelog.gz; do
  grep -qx "\./usr/$file" "$scratch/paths" || fail "package lacks /usr/$file"
done
! awk '$2 != "root/root" || ($1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x)$/)' "$scratch/contents" | grep . \
  || fail "entries not owned by root or with unusual modes (above)"

# The program: stripped, hardened, its debug symbols in the -dbgsym package under its build id.
root=$scratch/root
dpkg-deb --extract "$deb" "$root"
program=$root/usr/libexec/oathmark/oathmark
# (Each tool's whole output is read before it is searched: grep -q would end the pipe early.)
[[ $(file "$program") == *', stripped'* ]] || fail "program not stripped"
[[ $(readelf --file-header "$program") =~ Type:\ +DYN ]] || fail "program is not position-independent"
[[ $(readelf --program-headers "$program") == *GNU_RELRO* ]] || fail "program has no read-only relocations"
[[ $(readelf --dynamic "$program") =~ FLAGS\)\ +BIND_NOW ]] || fail "program does not bind immediately"
[[ $(nm --dynamic --undefined-only "$program") == *' __stack_chk_fail@'* ]] || fail "program has no stack protector"
# The interview module: every symbol it needs resolved at once, its page maker offered.
module="$root/usr/libexec/oathmark/liboathmark_interview.so"
[[ $(ldd -r "$module" 2>&1) != *'undefined symbol'* && $(nm --dynamic --defined-only "$module") == *' T OathmarkMakeInterviewPage'* ]] \
  || fail "the interview module does not load, or offers no page maker"
[[ $(readelf --dynamic "$module") =~ FLAGS\)\ +BIND_NOW ]] \
  || fail "the interview module does not bind immediately"
build_id=$(readelf --notes "$program" | sed -n 's/.*Build ID: *//p')
[[ $(dpkg-deb --contents "$dbgsym") == *" ./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"* ]] \
  || fail "the -dbgsym package has no debug file for build id $build_id"
grep -qx 'Exec=/usr/bin/oathmark' "$root/usr/share/applications/$app_id.desktop" \
  || fail "menu entry does not name /usr/bin/oathmark"

# Lintian, on the packages and the upload: no error, no warning; its hardening checks' notes
# (a fortifiable function left unfortified) count too. The rest is printed.
lintian --info --display-info --show-overrides "$first/oathmark_${version}_$arch.changes" \
  >"$scratch/lintian.log" 2>&1 || [ $? -eq 1 ] || { cat "$scratch/lintian.log" >&2; fail "lintian did not run"; }
grep -E '^[EWIPO]: ' "$scratch/lintian.log" | cut -d' ' -f1-3 | sort | uniq -c
! grep -E '^[EW]: |^I: .*(hardening|unused-override|mismatched-override)' "$scratch/lintian.log" \
  || fail "lintian errors or warnings (above)"

# The package's own test (debian/tests/study-session), on the unpacked package: a new user takes
# a test of one question on a virtual desktop. It creates that user, so it runs for root only;
# and it must fail when a page or the interview module is missing.
if [ "$(id -u)" -eq 0 ]; then
  context="study session"
  dpkg-deb --control "$deb" "$scratch/control"
  session() {
    PATH="$root/usr/bin:$PATH" OATHMARK_TEST_ROOT="$root" OATHMARK_TEST_MD5SUMS="$1" AUTOPKGTEST_TMP="$scratch/session" \
      "$source_dir/debian/tests/study-session" >"$scratch/session.log" 2>&1
  }
  rm -rf "$scratch/session" && mkdir "$scratch/session"
  session "$scratch/control/md5sums" || { cat "$scratch/session.log" >&2; fail "failed (above)"; }
  tail -n 1 "$scratch/session.log"
  page=usr/share/oathmark/answers/57.html
  module=usr/libexec/oathmark/liboathmark_interview.so
  mv "$root/$page" "$scratch/page"
  ! session "$scratch/control/md5sums" || fail "passed without $page"
  grep -q "files of the package are missing" "$scratch/session.log" || { cat "$scratch/session.log" >&2; fail "without $page (above)"; }
  mv "$scratch/page" "$root/$page"
  # The module gone from the list of files too: the program itself must show that it is missing.
  mv "$root/$module" "$scratch/module"
  grep -v " $module\$" "$scratch/control/md5sums" >"$scratch/md5sums-without-module"
  ! session "$scratch/md5sums-without-module" || fail "passed without $module"
  grep -q "did not load its module" "$scratch/session.log" || { cat "$scratch/session.log" >&2; fail "without $module (above)"; }
  mv "$scratch/module" "$root/$module"
  echo "study session: fails without $page, and without $module"
fi

# Root runs the package's program without writing in it; a user whose home is not writable, under
# umask 077, runs it in a temporary folder. (tests/install/install_test.sh tries every case on
# an installation made by CMake.)
if [ "$(id -u)" -eq 0 ]; then
  context="root"
  mkdir -p "$scratch/home-root"
  touch "$scratch/marker"
  launch "$root/usr" env -i PATH="$PATH" HOME="$scratch/home-root" QT_QPA_PLATFORM=offscreen "$root/usr/bin/oathmark"
  [ "$ran_in" = "$scratch/home-root/.local/state/oathmark" ] || fail "program ran in '$ran_in'"
  [ -z "$(find "$root" -newer "$scratch/marker")" ] || fail "wrote in the package's files: $(find "$root" -newer "$scratch/marker")"
  context="unwritable home, umask 077"
  mkdir -m 555 "$scratch/home-user"
  launch "$root/usr" setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH="$PATH" HOME="$scratch/home-user" QT_QPA_PLATFORM=offscreen sh -c 'umask 077 && exec "$0"' "$root/usr/bin/oathmark"
  [[ $ran_in == /tmp/oathmark.* ]] && [ "$temporary_told" = yes ] || fail "program ran in '$ran_in', told: $temporary_told"
fi

echo "Debian package: built twice byte-identical, lintian clean, hardened, its own test passed: ok"
