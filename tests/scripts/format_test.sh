#!/usr/bin/env bash
# scripts/format on a scratch folder: --check lists the files that differ
# from .clang-format and fails, changing nothing; without it the files are
# rewritten, and --check then passes. Skipped without clang-format.
#
#   format_test.sh SOURCE
set -uo pipefail
source_dir=$1
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/a"
printf '#include "a/good.h"\n\nnamespace quillon {\n\nint Twice(int n) { return 2 * n; }\n\n}  // namespace quillon\n' \
  >"$work/src/a/good.cpp"
printf 'namespace quillon {\nint  Twice(int n)\n{\n    return 2*n;\n}\n}\n' >"$work/src/a/bad.h"
printf 'not C++\n' >"$work/src/a/notes.txt"
cp "$work/src/a/good.cpp" "$work/good.before"
cp "$work/src/a/bad.h" "$work/bad.before"
status=0
fail() { echo "$1"; status=1; }

out=$(cd "$work" && "$source_dir/scripts/format" --check src 2>&1)
[ $? -eq 1 ] || fail "--check on an unformatted file did not fail"
[ "$out" = "not formatted: src/a/bad.h
1 of 2 files differ from .clang-format: scripts/format rewrites them" ] || fail "--check said: $out"
cmp -s "$work/src/a/bad.h" "$work/bad.before" || fail "--check changed a file"

(cd "$work" && "$source_dir/scripts/format" src) || fail "scripts/format failed"
cmp -s "$work/src/a/good.cpp" "$work/good.before" || fail "a formatted file was changed"
expected=$'namespace quillon {\nint Twice(int n) { return 2 * n; }\n}  // namespace quillon\n'
[ "$(cat "$work/src/a/bad.h")" = "${expected%$'\n'}" ] || fail "bad.h became: $(cat "$work/src/a/bad.h")"
out=$(cd "$work" && "$source_dir/scripts/format" --check src/a/bad.h src/a/good.cpp 2>&1) ||
  fail "--check after formatting failed: $out"

(cd "$work" && "$source_dir/scripts/format" --check nowhere >/dev/null 2>&1)
[ $? -eq 2 ] || fail "a missing path is not a usage error"
[ $status -eq 0 ] && echo "scripts/format lists, then formats, what differs from .clang-format"
exit $status
