#!/usr/bin/env bash
# Installs the build with --prefix alone, as a user would after any configure, and checks what
# lands where and with which modes under umask 077; that the launcher and the menu entry start
# the program wherever the installation sits, even after it is moved; that DESTDIR staging
# leaves no staging path in the files; and the folder the program runs in for each kind of user:
#   - in an installation of one's own (the user's, in the user's home): its share folder;
#   - otherwise, root included: the user's state folder, whose links to the pages are made,
#     kept and repaired (also by launchers started together), which is rwx------ whatever the
#     umask, which lies in the home with every folder on the way the user's once links are
#     followed, and where relative XDG variables are ignored; root writes neither in an
#     installation nor in another user's home;
#   - with a home the user cannot write: a temporary folder, which the program is told of and
#     which is deleted when it ends; with nowhere to write at all, the installation, read-only;
#   - after the previous launcher: its links in ~/.local/share/oathmark are taken away, and an
#     installation into ~/.local neither fails on them nor writes through them.
# Acts as other users, so it needs root (CI runs as root); otherwise it is skipped.
set -euo pipefail
build_dir=$1
app_id=$2
[ "$(id -u)" -eq 0 ] || { echo "skipped: acting as other users needs root"; exit 77; }
source "$(dirname "$0")/launching.sh"
scratch=$(readlink -f "$(mktemp -d)")
chmod 755 "$scratch"
context=
fail() { echo "FAIL: ${context:+$context: }$*" >&2; exit 1; }

# The process ids of programs run from the scratch installations (started by this test).
started_programs() {
  local exe
  for exe in /proc/[0-9]*/exe; do
    case "$(readlink "$exe" 2>/dev/null)" in "$scratch"/*) exe=${exe#/proc/}; echo "${exe%/exe}" ;; esac
  done
}
cleanup() {
  local pid
  for pid in $(started_programs); do kill "$pid" 2>/dev/null || true; done
  chmod -R u+w "$scratch"
  rm -rf "$scratch" "${temporary_folders[@]}"
}
temporary_folders=()
trap cleanup EXIT

# Two users of our own, by numbers no account uses; each command runs with a clean environment.
free_id() {
  local id=$1
  while getent passwd "$id" >/dev/null || getent group "$id" >/dev/null; do id=$((id + 1)); done
  echo "$id"
}
user_a=$(free_id 42420)
user_b=$(free_id $((user_a + 1)))
clean_env=(env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8)
home_a=$scratch/home-a
home_b=$scratch/home-b
root_home=$scratch/home-root
mkdir -p "$home_a" "$home_b" "$root_home"
chown "$user_a:$user_a" "$home_a"
chown "$user_b:$user_b" "$home_b"
as_a=(setpriv --reuid="$user_a" --regid="$user_a" --clear-groups "${clean_env[@]}" HOME="$home_a")
as_b=(setpriv --reuid="$user_b" --regid="$user_b" --clear-groups "${clean_env[@]}" HOME="$home_b")
as_root=("${clean_env[@]}" HOME="$root_home")

# An installation for every user, as root under umask 077: every folder and file it makes must
# still be readable by all.
system=$scratch/system
(umask 077 && cmake --install "$build_dir" --prefix "$system" >/dev/null)
for file in bin/oathmark libexec/oathmark/oathmark libexec/oathmark/liboathmark_speech.so libexec/oathmark/liboathmark_interview.so libexec/oathmark/liboathmark_english.so \
            share/applications/$app_id.desktop \
            share/metainfo/$app_id.metainfo.xml share/man/man1/oathmark.1.gz \
            share/doc/oathmark/copyright share/doc/oathmark/changelog.gz \
            share/oathmark/study/1.html share/oathmark/study/2.html \
            share/oathmark/answers/1.html share/oathmark/answers/100.html; do
  [ -f "$system/$file" ] || fail "missing $file"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$system/share/icons/hicolor/${size}x${size}/apps/oathmark.png" ] || fail "missing ${size}px icon"
done
# The interview module: every symbol it needs resolved at once, its page maker offered.
module="$system/libexec/oathmark/liboathmark_interview.so"
[[ $(ldd -r "$module" 2>&1) != *'undefined symbol'* && $(nm --dynamic --defined-only "$module") == *' T OathmarkMakeInterviewPage'* ]] \
  || fail "the interview module does not load, or offers no page maker"
[ "$(ls "$system/share/oathmark/answers" | wc -l)" -eq 100 ] || fail "not 100 answer pages"
gzip -t "$system/share/man/man1/oathmark.1.gz" || fail "manual page is not gzip"
wrong_modes=$(find "$system" \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -perm 755 \) -printf '%m %p\n')
[ -z "$wrong_modes" ] || fail "installed under umask 077 with modes other than 755 and 644: $wrong_modes"
for program in bin/oathmark libexec/oathmark/oathmark; do
  [ "$(stat -c %a "$system/$program")" = 755 ] || fail "$program is not 755"
done
system_share=$system/share/oathmark

# Checks that the program ran in the user's folder $2, made for user $1, linking to the pages.
check_user_folder() {
  local user=$1 folder=$2 content
  [ "$ran_in" = "$folder" ] || fail "program ran in '$ran_in', not in the user's folder $folder"
  [ "$(stat -c %u "$folder")" = "$user" ] || fail "user's folder $folder does not belong to $user"
  for content in study answers; do
    [ "$(readlink "$folder/$content")" = "$system_share/$content" ] \
      || fail "$folder/$content does not link to $system_share/$content"
  done
}

# An installation of one's own, in one's home: the program runs in its share folder, however
# the launcher is reached. A blank in the prefix: the launcher and the menu entry must quote
# their paths.
own="$home_a/opt/oath mark"
cmake --install "$build_dir" --prefix "$own" >/dev/null
chown -R "$user_a:$user_a" "$home_a"
own_share=$(readlink -f "$own/share/oathmark")
mkdir -p "$scratch/on-path"
ln -s "$own/bin/oathmark" "$scratch/on-path/oathmark"
launch "$own" "${as_a[@]}" "$own/bin/oathmark"
[ "$ran_in" = "$own_share" ] || fail "own installation: program ran in '$ran_in', not in $own_share"
launch "$own" "${as_a[@]}" PATH="$scratch/on-path:$PATH" oathmark
[ "$ran_in" = "$own_share" ] || fail "launcher reached through a link on PATH: program ran in '$ran_in'"
launch "$own" "${as_a[@]}" gio launch "$own/share/applications/$app_id.desktop"
[ "$ran_in" = "$own_share" ] || fail "menu entry: program ran in '$ran_in', not in $own_share"

# The same user with an installation for every user: the user's state folder, also under
# umask 077, and where XDG_STATE_HOME says when it is absolute. Relative XDG variables are
# ignored: nothing is made in the folder the launcher starts in.
state_a=$home_a/.local/state/oathmark
launch "$system" "${as_a[@]}" "$system/bin/oathmark"
check_user_folder "$user_a" "$state_a"
launch "$system" "${as_a[@]}" sh -c 'umask 077 && exec "$0"' "$system/bin/oathmark"
check_user_folder "$user_a" "$state_a"
launch "$system" "${as_a[@]}" XDG_STATE_HOME="$home_a/state" "$system/bin/oathmark"
check_user_folder "$user_a" "$home_a/state/oathmark"
"${as_a[@]}" mkdir "$home_a/cwd"
launch "$system" "${as_a[@]}" XDG_STATE_HOME=state XDG_DATA_HOME=data sh -c 'cd "$HOME/cwd" && exec "$0"' "$system/bin/oathmark"
check_user_folder "$user_a" "$state_a"
[ -z "$(ls -A "$home_a/cwd")" ] || fail "relative XDG variables used: $(ls -A "$home_a/cwd")"

# Whatever is in the state folder where a link to the pages belongs is repaired: links and
# empty folders are replaced, anything holding data is moved aside into a folder beside it,
# and what a wrong link pointed to is left as it was. A state folder that is itself a link
# (here, to the installation) is replaced by a folder.
"${as_a[@]}" mkdir -p "$home_a/old-pages"
repair_cases=("dangling link" "link to other pages" "empty folder" "folder with a page" "file")
for case in "${repair_cases[@]}"; do
  "${as_a[@]}" rm -rf "$state_a/study"
  case $case in
    "dangling link") "${as_a[@]}" ln -s "$home_a/gone" "$state_a/study" ;;
    "link to other pages") "${as_a[@]}" ln -s "$home_a/old-pages" "$state_a/study" ;;
    "empty folder") "${as_a[@]}" mkdir "$state_a/study" ;;
    "folder with a page") "${as_a[@]}" mkdir "$state_a/study" && "${as_a[@]}" touch "$state_a/study/mine.html" ;;
    "file") "${as_a[@]}" sh -c 'echo mine >"$0"' "$state_a/study" ;;
  esac
  context="repairing a $case"
  launch "$system" "${as_a[@]}" "$system/bin/oathmark"
  check_user_folder "$user_a" "$state_a"
done
[ -z "$(ls -A "$home_a/old-pages")" ] || fail "repairing a link wrote into the folder it pointed to"
context=
[ -n "$(find "$state_a" -path "$state_a/study.kept-*/study/mine.html")" ] \
  && [ "$(find "$state_a" -path "$state_a/study.kept-*/study" -type f -exec cat {} +)" = mine ] \
  || fail "what held data was not moved aside: $(ls -R "$state_a")"
"${as_a[@]}" rm -rf "$state_a"
"${as_a[@]}" ln -s "$system_share" "$state_a"
launch "$system" "${as_a[@]}" "$system/bin/oathmark"
check_user_folder "$user_a" "$state_a"
[ ! -L "$state_a" ] || fail "state folder that was a link is still one"
[ "$(ls "$system_share")" = "$(printf 'answers\nstudy')" ] || fail "the installation was written to: $(ls "$system_share")"

# The previous launcher's links in ~/.local/share/oathmark go; the user's report there stays.
old_a=$home_a/.local/share/oathmark
"${as_a[@]}" mkdir -p "$old_a"
"${as_a[@]}" ln -s "$system_share/study" "$old_a/study"
"${as_a[@]}" ln -s "$system_share/answers" "$old_a/answers"
"${as_a[@]}" touch "$old_a/result.html"
launch "$system" "${as_a[@]}" "$system/bin/oathmark"
check_user_folder "$user_a" "$state_a"
[ "$(ls -A "$old_a")" = result.html ] || fail "old launcher's folder holds: $(ls -A "$old_a")"
"${as_a[@]}" rm "$old_a/result.html"
launch "$system" "${as_a[@]}" "$system/bin/oathmark"
[ ! -e "$old_a" ] || fail "old launcher's empty folder left"

# Root never runs in an installation, not even one in its own home, and never makes anything in
# another user's home (sudo -E keeps the user's HOME): there it runs in a temporary folder.
marker=$scratch/marker
touch "$marker"
launch "$system" "${as_root[@]}" "$system/bin/oathmark"
check_user_folder 0 "$root_home/.local/state/oathmark"
root_own=$root_home/.local
cmake --install "$build_dir" --prefix "$root_own" >/dev/null
launch "$root_own" "${as_root[@]}" "$root_own/bin/oathmark"
[ "$ran_in" = "$root_home/.local/state/oathmark" ] || fail "root ran its own installation in '$ran_in'"
launch "$system" "${clean_env[@]}" HOME="$home_b" "$system/bin/oathmark"
temporary_folders+=("$ran_in")
[[ $ran_in == /tmp/oathmark.* ]] || fail "root with another user's HOME ran in '$ran_in'"
[ -z "$(find "$home_b" -user 0)" ] || fail "root made files in another user's home: $(find "$home_b" -user 0)"
[ -z "$(find "$system" -newer "$marker")" ] || fail "root wrote in the installation: $(find "$system" -newer "$marker")"

# The state folder must lie in the home once links are followed, every folder from the home
# down to it the user's own: root with its own home whose ~/.local/state links to the
# installation's share folder neither moves the installed pages aside nor links them to
# themselves, and with ~/.local linked to a folder of root's elsewhere makes nothing there.
# A link inside the home (a dotfile manager's) is followed.
root_state=$root_home/.local/state
rm -rf "$root_state" && ln -s "$system/share" "$root_state"
context="root's ~/.local/state linked to the installation's share folder"
launch "$system" "${as_root[@]}" "$system/bin/oathmark"
temporary_folders+=("$ran_in")
[[ $ran_in == /tmp/oathmark.* ]] || fail "ran in '$ran_in'"
[ "$(ls "$system_share")" = "$(printf 'answers\nstudy')" ] && [ ! -L "$system_share/study" ] && [ -f "$system_share/study/1.html" ] \
  || fail "the installation was changed: $(ls -l "$system_share")"
[ -z "$(find "$system" -newer "$marker")" ] || fail "root wrote in the installation: $(find "$system" -newer "$marker")"
rm "$root_state"
elsewhere=$scratch/roots-elsewhere
mkdir "$elsewhere"
mv "$root_home/.local" "$scratch/root-local" && ln -s "$elsewhere" "$root_home/.local"
context="root's ~/.local linked to a folder of root's outside its home"
launch "$system" "${as_root[@]}" "$system/bin/oathmark"
temporary_folders+=("$ran_in")
[[ $ran_in == /tmp/oathmark.* ]] || fail "ran in '$ran_in'"
[ -z "$(ls -A "$elsewhere")" ] || fail "root made $(ls -A "$elsewhere") there"
rm "$root_home/.local" && mv "$scratch/root-local" "$root_home/.local"
"${as_a[@]}" mkdir -p "$home_a/dotfiles/state"
"${as_a[@]}" mv "$home_a/.local/state" "$home_a/state-before-dotfiles"
"${as_a[@]}" ln -s "$home_a/dotfiles/state" "$home_a/.local/state"
context="a user's ~/.local/state linked inside the home"
launch "$system" "${as_a[@]}" "$system/bin/oathmark"
check_user_folder "$user_a" "$home_a/dotfiles/state/oathmark"
"${as_a[@]}" rm "$home_a/.local/state"
"${as_a[@]}" mv "$home_a/state-before-dotfiles" "$home_a/.local/state"
context=

# Small things of the state folder: rwx------ under umask 000; a study/ the user may not write
# is moved aside once, and the next start leaves no new folder beside it; launchers started
# together share the state folder (none sent to a temporary one); empty LD_LIBRARY_PATH entries
# reach the program as they were.
"${as_a[@]}" rm -rf "$state_a"
context="under umask 000"
launch "$system" "${as_a[@]}" sh -c 'umask 000 && exec "$0"' "$system/bin/oathmark"
check_user_folder "$user_a" "$state_a"
[ "$(stat -c %a "$state_a")" = 700 ] || fail "state folder made $(stat -c %a "$state_a")"
"${as_a[@]}" rm "$state_a/study"
"${as_a[@]}" mkdir "$state_a/study"
"${as_a[@]}" touch "$state_a/study/mine.html"
"${as_a[@]}" chmod 555 "$state_a/study"
for start in 1 2; do
  context="a study folder the user may not write, start $start"
  launch "$system" "${as_a[@]}" "$system/bin/oathmark"
  check_user_folder "$user_a" "$state_a"
done
kept=$(find "$state_a" -maxdepth 1 -name 'study.kept-*')
[ "$(printf '%s\n' "$kept" | wc -l)" = 1 ] && [ -f "$kept/mine.html" ] \
  || fail "kept: $(ls -lR "$state_a")"
chmod -R u+w "$kept"
context="launchers started together"
# Each round starts from no state folder, or from links to other pages, which every launcher
# then repairs at once.
for round in 1 2 3 4 5 6; do
  "${as_a[@]}" rm -rf "$state_a"
  if [ $((round % 2)) = 0 ]; then
    "${as_a[@]}" mkdir -p "$state_a"
    "${as_a[@]}" ln -s "$home_a/old-pages" "$state_a/study"
    "${as_a[@]}" ln -s "$home_a/old-pages" "$state_a/answers"
  fi
  jobs_started=()
  for start in $(seq 20); do
    "${as_a[@]}" "$system/bin/oathmark" >"$scratch/together-$start.log" 2>&1 &
    jobs_started+=($!)
  done
  for _ in $(seq 100); do [ "$(started_programs | wc -l)" -ge 20 ] && break; sleep 0.1; done
  sleep 0.5
  for pid in $(started_programs); do kill "$pid" 2>/dev/null || true; done
  for job in "${jobs_started[@]}"; do wait "$job" 2>/dev/null || true; done
  ! grep -l "running in" "$scratch"/together-*.log || fail "round $round: sent to a temporary folder: $(cat "$scratch"/together-*.log)"
  for content in study answers; do
    [ "$(readlink "$state_a/$content")" = "$system_share/$content" ] || fail "round $round: $content link: $(ls -l "$state_a")"
  done
  [ -z "$(find "$state_a" -name '*.new-*' -o -name '*.kept-*')" ] || fail "round $round: left $(ls -A "$state_a")"
done
context="empty entries in LD_LIBRARY_PATH"
launch "$system" "${as_a[@]}" LD_LIBRARY_PATH=":$scratch/none::" "$system/bin/oathmark"
[ "$library_path" = ":$scratch/none::" ] || fail "the program was given '$library_path'"
context=

# Installing into ~/.local over the previous launcher's links, before any new launcher has run:
# the links are replaced by the pages, and nothing is written through them.
old_root=$root_home/.local/share/oathmark
rm -rf "$root_own" && mkdir -p "$old_root"
ln -s "$system_share/study" "$old_root/study"
ln -s "$system_share/answers" "$old_root/answers"
cmake --install "$build_dir" --prefix "$root_own" >/dev/null || fail "installing over the old links failed"
[ -d "$old_root/study" ] && [ ! -L "$old_root/study" ] && [ -f "$old_root/study/1.html" ] \
  || fail "installing over the old links did not put the pages there"
[ -z "$(find "$system" -newer "$marker")" ] || fail "installing wrote through the old links: $(find "$system" -newer "$marker")"

# A home the user cannot write: a temporary folder (in the user's runtime folder when there is
# one), which the program is told of and which is deleted when it ends.
chmod 555 "$home_b"
launch "$system" "${as_b[@]}" "$system/bin/oathmark"
temporary_folders+=("$ran_in")
[[ $ran_in == /tmp/oathmark.* ]] || fail "unwritable home: program ran in '$ran_in'"
[ "$temporary_told" = yes ] || fail "the program was not told its folder is temporary"
[[ $said == *"The reports of tests are deleted when Oathmark closes."* ]] || fail "the launcher did not say reports will not be kept: $said"
[ ! -e "$ran_in" ] || fail "temporary folder $ran_in left after the program ended"
runtime_b=$scratch/run-b
mkdir -m 700 "$runtime_b" && chown "$user_b:$user_b" "$runtime_b"
launch "$system" "${as_b[@]}" XDG_RUNTIME_DIR="$runtime_b" "$system/bin/oathmark"
[[ $ran_in == "$runtime_b"/oathmark.* ]] || fail "unwritable home with a runtime folder: program ran in '$ran_in'"
[ -z "$(ls -A "$runtime_b")" ] || fail "temporary folder left in $runtime_b"

# Nowhere to write at all (/tmp read-only too, in a mount namespace of its own): the
# installation's share folder, where the program says it cannot save a report.
launch "$system" unshare --mount sh -c 'mount --bind /tmp /tmp && mount -o remount,bind,ro /tmp && exec "$@"' \
  sh "${as_b[@]}" "$system/bin/oathmark"
[ "$ran_in" = "$system_share" ] || fail "nowhere to write: program ran in '$ran_in', not in $system_share"
[[ $said == *"the reports of tests cannot be saved. You can still study and practise."* ]] || fail "nowhere to write: the launcher said: $said"
chmod 755 "$home_b"

# DESTDIR staging: files land under the staging folder, and name the prefix alone.
stage=$scratch/stage
DESTDIR=$stage cmake --install "$build_dir" --prefix /opt/oathmark >/dev/null
[ -f "$stage/opt/oathmark/libexec/oathmark/oathmark" ] || fail "DESTDIR: program not staged"
grep -qx 'Exec=/opt/oathmark/bin/oathmark' "$stage/opt/oathmark/share/applications/$app_id.desktop" \
  || fail "DESTDIR: menu entry does not name /opt/oathmark/bin/oathmark"
! grep -rlF "$stage" "$stage" || fail "DESTDIR: staging path written into the files above"

# The whole installation moved elsewhere in the home still runs, from its new place.
moved=$home_a/moved
mv "$own" "$moved"
launch "$moved" "${as_a[@]}" "$moved/bin/oathmark"
[ "$ran_in" = "$(readlink -f "$moved/share/oathmark")" ] || fail "moved installation: program ran in '$ran_in'"

# Without its pages the launcher says so and starts nothing.
rm -rf "$moved/share/oathmark/answers"
if message=$("${as_a[@]}" "$moved/bin/oathmark" 2>&1); then fail "launcher ran without the answer pages"; fi
[[ $message == *"Oathmark is not fully installed"*"Reinstall Oathmark."* ]] || fail "launcher without pages said: $message"
[ -z "$(started_programs)" ] || fail "launcher started the program without its pages"

echo "install layout and modes, relocation, DESTDIR staging, menu entry, and the launcher's folder for every kind of user: ok"
