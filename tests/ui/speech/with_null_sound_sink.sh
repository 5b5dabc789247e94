#!/bin/sh
# with_null_sound_sink.sh <test> [arguments]: runs a test with a sound output of its own that
# plays to nowhere. The toolkit's audio output (Qt Multimedia on Debian 12) speaks to a PulseAudio
# server, so this starts a private one, in a fresh runtime folder, whose only sink is a null
# sink, and points the test at it alone (PULSE_SERVER): it works with no sound card, and where
# there is one (a developer's desk) the test stays silent and never touches the desktop's own
# server. Where the server cannot start, the test is told why (OATHMARK_NULL_SINK_TROUBLE) and
# fails unless it has nothing to speak with. Exits 77, skipped, when the test skipped a case.
set -u
test=$1
shift
folder=$(mktemp -d "${TMPDIR:-/tmp}/oathmark-sound.XXXXXX") || exit 1
server=""
log="$folder/test.log"
stop() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 1' INT TERM

mkdir -m 700 "$folder/runtime" "$folder/home"
# The clients never start a server of their own, nor look for the desktop's.
printf 'autospawn = no\n' >"$folder/client.conf"
export PULSE_CLIENTCONFIG="$folder/client.conf" PULSE_SERVER="unix:$folder/runtime/native"
export PULSE_RUNTIME_PATH="$folder/runtime" PULSE_STATE_PATH="$folder/home"

if ! command -v pulseaudio >/dev/null 2>&1; then
  export OATHMARK_NULL_SINK_TROUBLE="The sound server is not installed (Debian: pulseaudio), so there is no null sink to speak to."
else
  # -n: no default set-up, only the two modules named here; no realtime, idle exit or shared
  # memory (a container may have little), the sound going through the socket.
  HOME="$folder/home" XDG_RUNTIME_DIR="$folder/runtime" \
    pulseaudio -n --daemonize=no --use-pid-file=no --system=no --exit-idle-time=-1 --disable-shm=yes \
      --realtime=no --high-priority=no --log-target=file:"$folder/server.log" \
      -L "module-null-sink sink_name=nowhere" \
      -L "module-native-protocol-unix socket=$folder/runtime/native auth-anonymous=1" &
  server=$!
  tries=0
  while [ ! -S "$folder/runtime/native" ] && [ $tries -lt 100 ] && kill -0 "$server" 2>/dev/null; do
    sleep 0.1
    tries=$((tries + 1))
  done
  if [ ! -S "$folder/runtime/native" ]; then
    export OATHMARK_NULL_SINK_TROUBLE="The private sound server did not start: $(tail -n 3 "$folder/server.log" 2>/dev/null | tr '\n' ' ')"
  fi
fi

"$test" "$@" >"$log" 2>&1
status=$?
cat "$log"
if [ $status -eq 0 ] && grep -q '^SKIP ' "$log"; then
  exit 77
fi
exit $status
