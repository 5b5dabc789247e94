#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ at the top of the repository and runs each one for
# a bounded time: fuzz/run.sh [seconds per target, default 30] [target names, default all].
# Each target starts from a copy of its seed corpus in build-fuzz/corpus/, so the seeds in
# fuzz/corpus/ stay as they are; crashing inputs land in build-fuzz/artifacts/<target>/.
# Exits non-zero if any target finds a failure.
set -euo pipefail

seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(int_convert result_report page_text answer_judge judge_properties markup_reading writing_judge progress_record)
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 [seconds per target, a positive whole number] [target names]" >&2
  exit 2
fi

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-fuzz"

CC=clang CXX=clang++ cmake -S "$top/fuzz" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$artifacts"
  cp -R "$top/fuzz/corpus/$name/." "$corpus/"

  echo "== ${name}_fuzz for ${seconds} s"
  if ! "$build/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus"; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found failures in: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "No failures found."
