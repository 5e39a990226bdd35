#!/usr/bin/env bash
# scripts/lib/packages.sh: install_missing installs only the packages dpkg
# does not list as installed, through sudo when not root and directly as
# root, and does nothing when every package is there. dpkg-query, apt-get,
# sudo and id are stand-ins that log how they were called.
#
#   packages_test.sh SOURCE
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Installed: g++ and cmake. The user: $FAKE_UID.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
case "${!#}" in g++|cmake) printf 'install ok installed' ;; *) exit 1 ;; esac
STUB
cat >"$work/bin/id" <<'STUB'
#!/usr/bin/env bash
echo "$FAKE_UID"
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
echo "sudo $*" >>"$LOG"
SUDO_RAN=1 "$@"
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get${SUDO_RAN:+ (through sudo)} DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"$LOG"
STUB
chmod +x "$work/bin/"*
status=0

# Runs install_missing ARGS... as user FAKE_UID under `set -euo pipefail`
# (as the scripts do); compares its output and the log with what is expected.
check() {
  local name=$1 uid=$2 expected_output=$3 expected_log=$4
  shift 4
  : >"$work/log"
  local output
  if ! output=$(env -u DEBIAN_FRONTEND PATH="$work/bin:$PATH" FAKE_UID="$uid" LOG="$work/log" bash -c \
      'set -euo pipefail; source "$0"; install_missing "$@"' "$source_dir/scripts/lib/packages.sh" "$@"); then
    echo "$name: install_missing failed"
    status=1
  fi
  if [ "$output" != "$expected_output" ]; then
    printf '%s: output\n%s\nexpected\n%s\n' "$name" "$output" "$expected_output"
    status=1
  fi
  if [ "$(cat "$work/log")" != "$expected_log" ]; then
    printf '%s: calls\n%s\nexpected\n%s\n' "$name" "$(cat "$work/log")" "$expected_log"
    status=1
  fi
}

check "all installed" 1000 "" "" g++ cmake
check "none asked" 1000 "" ""
check "not root" 1000 "Installing missing packages: wine xvfb" \
"sudo apt-get update -qq
apt-get (through sudo) DEBIAN_FRONTEND= update -qq
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq wine xvfb
apt-get (through sudo) DEBIAN_FRONTEND=noninteractive install -y -qq wine xvfb" g++ wine cmake xvfb
check "root" 0 "Installing missing packages: wine" \
"apt-get DEBIAN_FRONTEND= update -qq
apt-get DEBIAN_FRONTEND=noninteractive install -y -qq --no-install-recommends wine" \
  --no-install-recommends wine g++

# Every script that installs packages does it through the shared function.
for script in "$source_dir"/scripts/*; do
  [ -f "$script" ] || continue
  if grep -q 'apt-get\|dpkg-query' "$script"; then
    echo "$(basename "$script") installs packages itself: use install_missing (scripts/lib/packages.sh)"
    status=1
  fi
done
[ $status -eq 0 ] && echo "install_missing installs what is missing, through sudo unless root"
exit $status
