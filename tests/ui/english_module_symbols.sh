#!/usr/bin/env bash
# What the English Test module shows the program: its entry point alone (the linker's own
# markers aside).
# english_module_symbols.sh <module>
set -euo pipefail
exported=$(nm --dynamic --defined-only "$1" | awk '{print $3}' | grep -vxE '_end|_edata|__bss_start|_init|_fini' || true)
if [ "$exported" != OathmarkMakeEnglishPage ]; then
  echo "FAIL: the module exports: $(echo $exported)" >&2
  exit 1
fi
echo "The English Test module exports its entry point alone."
