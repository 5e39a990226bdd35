#!/usr/bin/env bash
# The Windows release zip holds the programs of the build, quillon.rtf beside
# quillon.exe, README.txt, LICENSE.txt and CHANGELOG.txt, and nothing else,
# all in one folder named for the version: each program byte for byte as
# built, the help file as in the checkout, the texts as in the checkout
# with CR LF line ends.
#
#   zip_test.sh ZIP SOURCE VERSION PROGRAM.exe...
set -uo pipefail
zip=$1
source_dir=$2
version=$3
shift 3
folder=quillon-$version-windows-x86_64
status=0
fail() { echo "$*"; status=1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected=("$folder/" "$folder/README.txt" "$folder/LICENSE.txt" "$folder/CHANGELOG.txt")
for program in "$@"; do
  expected+=("$folder/$(basename "$program")")
  [ "$(basename "$program")" = quillon.exe ] && expected+=("$folder/quillon.rtf")
done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
zipinfo -1 "$zip" | sort >"$work/actual"
if ! differences=$(diff "$work/expected" "$work/actual"); then
  fail "$zip holds other files than expected (< expected, > in the zip):"
  echo "$differences"
fi

unzip -q "$zip" -d "$work/unpacked" || fail "$zip does not unpack"
unpacked=$work/unpacked/$folder
for program in "$@"; do
  cmp -s "$program" "$unpacked/$(basename "$program")" ||
    fail "$(basename "$program") in the zip is not the one built ($program)"
done
if [ -f "$unpacked/quillon.rtf" ]; then
  cmp -s "$source_dir/help/quillon.rtf" "$unpacked/quillon.rtf" || fail "quillon.rtf differs from help/quillon.rtf"
fi

# The texts: CR LF after every line, and else the checkout's text.
check_text() {
  local name=$1 original=$2
  local file=$unpacked/$name
  [ -f "$file" ] || return
  if grep -q $'[^\r]$' "$file" || grep -q $'^$' "$file"; then
    fail "$name has a line without CR LF"
  fi
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$name does not end with CR LF"
  if ! diff <(tr -d '\r' <"$file") "$original" >/dev/null; then
    fail "$name differs from its source beyond the line ends:"
    diff <(tr -d '\r' <"$file") "$original" | head -20
  fi
}
sed "s/@QUILLON_VERSION@/$version/g" "$source_dir/data/windows/README.txt.in" >"$work/README.txt"
check_text README.txt "$work/README.txt"
check_text LICENSE.txt "$source_dir/LICENSE"
check_text CHANGELOG.txt "$source_dir/CHANGELOG.md"
grep -q "^Quillon $version for Windows" "$unpacked/README.txt" || fail "README.txt does not name version $version"

exit $status
