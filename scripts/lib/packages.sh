# shellcheck shell=bash
# Sourced by the scripts that need Debian packages: `install_missing` installs
# those of its packages that are not installed yet, and nothing when all are.
#
#   source "$(dirname "$0")/lib/packages.sh"
#   install_missing [--no-install-recommends] PACKAGE...
#
# apt-get runs through sudo when the script is not run as root, and directly
# as root (a container or CI machine often has no sudo).

install_missing() {
  local options=() missing=() p
  while [ "${1:-}" = --no-install-recommends ]; do
    options+=("$1")
    shift
  done
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  # Through env, so that sudo's cleaned environment keeps it: debconf asks
  # nothing.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${options[@]}" "${missing[@]}"
}
