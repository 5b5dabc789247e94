# Sourced by the install and package tests: starts an installed program through its launcher
# and finds where it runs. Needs $scratch (a folder of the test's own) and fail().

# Waits for the program at $1 to run and checks that it is still running a moment later (past
# start-up); sets ran_in to the folder it runs in, temporary_told to whether the launcher
# told it the folder is temporary and library_path to its LD_LIBRARY_PATH; ends it.
watch_program() {
  local program=$1 pattern pid exe
  pattern=$(printf '%s' "$program" | sed 's/[][*?\\]/\\&/g')
  for _ in $(seq 150); do
    exe=$(find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$pattern" -print -quit 2>/dev/null || true)
    if [ -n "$exe" ]; then
      pid=${exe#/proc/}
      pid=${pid%/exe}
      # The launcher's first, brief run of the program only reads the arguments: not the start
      # looked for (a slow build, such as the sanitizers', is still in it when first looked at).
      if grep -qz '^OATHMARK_ONLY_READ_ARGUMENTS=' "/proc/$pid/environ" 2>/dev/null; then
        sleep 0.1
        continue
      fi
      ran_in=$(readlink "/proc/$pid/cwd")
      temporary_told=no
      grep -qxz 'OATHMARK_FOLDER_IS_TEMPORARY=1' "/proc/$pid/environ" && temporary_told=yes
      library_path=$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^LD_LIBRARY_PATH=//p')
      sleep 0.5
      [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] || return 1
      kill "$pid"
      while [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ]; do sleep 0.05; done
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Runs a command that should start the program of the installation at $1; sets ran_in and
# temporary_told (see above), and said to what the launcher printed. Fails the test if the
# program does not start.
launch() {
  local prefix=$1 program job
  shift
  program=$(readlink -f "$prefix/libexec/oathmark/oathmark")
  "$@" >"$scratch/launch.log" 2>&1 &
  job=$!
  ran_in=
  watch_program "$program" || { cat "$scratch/launch.log" >&2; fail "program not started by: $*"; }
  wait "$job" 2>/dev/null || true
  said=$(cat "$scratch/launch.log")
}
