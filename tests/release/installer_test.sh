#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own, run silently
# twice: for the user alone (/CurrentUser: %LOCALAPPDATA%\Programs\Quillon,
# HKCU) and as Wine runs it, elevated, for every user (Program Files, HKLM).
# Each time: the files it put there are the build's, the programs start from
# there, the Start menu entries and the Apps entry are there, the LDraw file
# types are offered to the viewer without taking .dat, which another program
# already opens; then its uninstaller leaves the files and the registry as
# they were before, the user's settings included.
#
#   installer_test.sh SETUP.exe VERSION PROGRAM.exe...     (on an X server)
set -uo pipefail
setup=$(realpath "$1")
version=$2
shift 2
programs=("$@")
status=0
fail() { echo "$*"; status=1; }

work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all
# No debugger on a crash, and no menu entries or file types of the host's
# desktop made from the Start menu and the associations.
export WINEDLLOVERRIDES="winedbg.exe=d;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
wineboot --init >/dev/null 2>&1
wineserver -w

has_program() {
  local program
  for program in "${programs[@]}"; do
    [ "$(basename "$program")" = "$1" ] && return 0
  done
  return 1
}
windows_folder() { wine cmd /c "echo $1" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }
# A registry value's data as `reg query` shows it; empty when there is none.
reg_value() {
  local key=$1 name=$2
  local query
  if [ -z "$name" ]; then
    query=$(wine reg query "$key" /ve 2>/dev/null | tr -d '\r')
  else
    query=$(wine reg query "$key" /v "$name" 2>/dev/null | tr -d '\r')
  fi
  sed -n 's/^    [^ ].*    REG_[A-Z_]*    //p' <<<"$query" | head -1 | sed '/^(value not set)$/d'
}
reg_exists() { wine reg query "$1" >/dev/null 2>&1; }

# What an uninstall must bring back: every file of drive C (but the temporary
# ones) and the registry's software keys.
snapshot() {
  local out=$1
  (cd "$WINEPREFIX/drive_c" && find . -path '*/[Tt]emp' -prune -o -print | sort) >"$out.files"
  local root
  : >"$out.reg"
  for root in 'HKCU\Software' 'HKLM\Software'; do
    wine reg export "$root" "$work/export.reg" /y >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$work/export.reg" | tr -d '\r' >>"$out.reg"
  done
}

# The user's Apps entries are kept where Windows has them; another program
# opens .dat files, and the user has settings.
for key in 'Microsoft\Windows\CurrentVersion\Uninstall' 'Classes\Applications'; do
  wine reg add "HKCU\\Software\\$key" /f >/dev/null 2>&1
done
wine reg add 'HKLM\Software\Classes\.dat' /ve /d Other.DatFile /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Classes\Other.DatFile\shell\open\command' /ve /d 'notepad.exe "%1"' /f >/dev/null 2>&1
settings_dir=$(unix_path "$(windows_folder '%APPDATA%')\\quillon")
mkdir -p "$settings_dir"
printf '[Quillon]\r\nAuthor=Ann Author\r\n' >"$settings_dir/LDRAW.INI"
cp "$settings_dir/LDRAW.INI" "$work/settings"
wineserver -w
snapshot "$work/before"

check_installed() {
  local mode=$1 dir=$2 root=$3 menu=$4
  local unix_dir
  unix_dir=$(unix_path "$dir")
  [ -d "$unix_dir" ] || { fail "$mode: no folder $dir"; return; }

  # The files: the build's programs and texts, and the uninstaller.
  local expected=(README.txt LICENSE.txt CHANGELOG.txt uninstall.exe) program name
  for program in "${programs[@]}"; do
    expected+=("$(basename "$program")")
  done
  has_program quillon.exe && expected+=(quillon.rtf)
  if ! differences=$(diff <(printf '%s\n' "${expected[@]}" | sort) <(ls "$unix_dir" | sort)); then
    fail "$mode: $dir holds other files than expected (< expected, > there):"
    echo "$differences"
  fi
  for program in "${programs[@]}"; do
    name=$(basename "$program")
    cmp -s "$program" "$unix_dir/$name" || fail "$mode: $name is not the one built"
    # Started from there.
    local output
    output=$(wine "$dir\\$name" --version 2>&1 | tr -d '\r')
    [ "$output" = "${name%.exe} $version" ] || fail "$mode: $name --version printed: $output"
  done

  # The Apps entry.
  local key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon"
  [ "$(reg_value "$key" DisplayName)" = "Quillon $version" ] || fail "$mode: no Apps entry in $key"
  [ "$(reg_value "$key" UninstallString)" = "\"$dir\\uninstall.exe\"" ] ||
    fail "$mode: UninstallString is $(reg_value "$key" UninstallString)"
  [ "$(reg_value "$key" InstallLocation)" = "$dir" ] || fail "$mode: InstallLocation is $(reg_value "$key" InstallLocation)"

  # The Start menu: Quillon and the viewer, pointing to the programs there.
  local unix_menu links=()
  unix_menu=$(unix_path "$menu")
  has_program quillon.exe && links+=("Quillon.lnk")
  has_program quillon-view.exe && links+=("Quillon Viewer.lnk")
  if ! differences=$(diff <(printf '%s\n' "${links[@]}" | sed '/^$/d' | sort) \
                          <(cd "$unix_menu" 2>/dev/null && ls -1 Quillon*.lnk 2>/dev/null | sort)); then
    fail "$mode: the Start menu ($menu) holds other entries than expected:"
    echo "$differences"
  fi
  local link target
  for link in "${links[@]}"; do
    case "$link" in Quillon.lnk) target=quillon.exe ;; *) target=quillon-view.exe ;; esac
    # The link keeps its target's path in the system's code page.
    strings -a "$unix_menu/$link" 2>/dev/null | grep -qiF "$dir\\$target" ||
      fail "$mode: $link does not start $dir\\$target"
  done

  # The file types: offered to the viewer; .dat stays with its program.
  local classes="$root\\Software\\Classes" ext
  if has_program quillon-view.exe; then
    [ "$(reg_value "$classes\\Quillon.LDrawFile\\shell\\open\\command" "")" = "\"$dir\\quillon-view.exe\" \"%1\"" ] ||
      fail "$mode: the viewer's open command is $(reg_value "$classes\\Quillon.LDrawFile\\shell\\open\\command" "")"
    for ext in .ldr .mpd; do
      [ "$(reg_value "$classes\\$ext" "")" = Quillon.LDrawFile ] || fail "$mode: $ext is not opened by the viewer"
    done
    case "$(reg_value "$classes\\.dat" "")" in
      "" | Other.DatFile) ;;
      *) fail "$mode: .dat was taken from its program" ;;
    esac
    [ "$(reg_value 'HKLM\Software\Classes\.dat' "")" = Other.DatFile ] || fail "$mode: .dat's program lost it"
    for ext in .dat .ldr .mpd; do
      reg_exists "$classes\\$ext\\OpenWithProgids" &&
        wine reg query "$classes\\$ext\\OpenWithProgids" /v Quillon.LDrawFile >/dev/null 2>&1 ||
        fail "$mode: the viewer is not in the Open with list of $ext"
    done
  else
    for ext in .ldr .mpd; do
      reg_exists "HKCR\\$ext" && fail "$mode: $ext registered without a viewer"
    done
    reg_exists "$classes\\Quillon.LDrawFile" && fail "$mode: Quillon.LDrawFile registered without a viewer"
  fi
}

check_uninstalled() {
  local mode=$1 dir=$2
  if [ -e "$(unix_path "$dir\\uninstall.exe")" ]; then
    # The uninstaller runs from a copy of itself and returns at once:
    # wineserver -w waits for it.
    wine "$dir\\uninstall.exe" /S >/dev/null 2>&1 || fail "$mode: the uninstaller failed"
    wineserver -w
  else
    fail "$mode: no uninstaller in $dir"
  fi
  snapshot "$work/after"
  if ! differences=$(diff "$work/before.files" "$work/after.files"); then
    fail "$mode: files left or lost by the uninstaller (< before, > after):"
    echo "$differences" | head -40
  fi
  if ! differences=$(diff "$work/before.reg" "$work/after.reg"); then
    fail "$mode: registry keys left or lost by the uninstaller (< before, > after):"
    echo "$differences" | head -40
  fi
  cmp -s "$work/settings" "$settings_dir/LDRAW.INI" || fail "$mode: the settings changed"
}

# For this user alone.
local_programs="$(windows_folder '%LOCALAPPDATA%')\\Programs\\Quillon"
user_menu="$(windows_folder '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs"
wine "$setup" /S /CurrentUser >/dev/null 2>&1 || fail "per user: the installer failed"
wineserver -w
check_installed "per user" "$local_programs" HKCU "$user_menu"
reg_exists 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillon' &&
  fail "per user: an Apps entry for every user"
check_uninstalled "per user" "$local_programs"

# For every user: Wine's processes are elevated.
machine_programs="$(windows_folder '%ProgramFiles%')\\Quillon"
common_menu="$(windows_folder '%ProgramData%')\\Microsoft\\Windows\\Start Menu\\Programs"
wine "$setup" /S >/dev/null 2>&1 || fail "every user: the installer failed"
wineserver -w
check_installed "every user" "$machine_programs" HKLM "$common_menu"
reg_exists 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillon' &&
  fail "every user: an Apps entry for this user"
check_uninstalled "every user" "$machine_programs"

exit $status
