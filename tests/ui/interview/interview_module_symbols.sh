#!/usr/bin/env bash
# What the interview module shows and carries: its entry point is the one symbol it exports (the
# linker's own markers aside), and it holds none of the window's page reader, icons or error
# display, which it has no use for.
# interview_module_symbols.sh <module> <page reader library>
set -euo pipefail
module=$1
page_reader=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

exported=$(nm --dynamic --defined-only "$module" | awk '{print $3}' |
  grep -vxE '_end|_edata|__bss_start|_init|_fini' || true)
[ "$exported" = OathmarkMakeInterviewPage ] || fail "the module exports: $(echo $exported)"

carried=$(nm --defined-only --demangle "$module" | cut -d' ' -f3-)
# The reader's own functions; its weak symbols are the library's inline templates, which any code
# may hold a copy of.
reader=$(nm --defined-only --demangle --extern-only "$page_reader" 2>/dev/null | awk '$2 == "T"' | cut -d' ' -f3- | sort -u)
[ -n "$reader" ] || fail "no symbols read from $page_reader"
found=$(grep -Fxf <(echo "$reader") <(echo "$carried") | head -5 || true)
[ -z "$found" ] || fail "the module carries the page reader: $found"
! grep -qE 'qInitResources_icons|ReportError|TErrorDisplay' <<<"$carried" ||
  fail "the module carries the window's icons or error display: $(grep -E 'qInitResources_icons|ReportError|TErrorDisplay' <<<"$carried" | head -3)"
echo "The module exports its entry point alone and carries no page reader, icons or error display."
