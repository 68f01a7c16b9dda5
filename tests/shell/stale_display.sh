#!/usr/bin/env bash
# The program started with a display that answers no more (a session closed under a terminal, a dead
# Wayland socket) says so in the one line it gives when no display is named, in the user's language,
# and exits with status 1, not Qt's abort.
#
#   stale_display.sh PROGRAM
set -uo pipefail
program="$1"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT

# An X display number nothing serves.
number=4242
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done

english="cifrolad: no display found; start the program from a desktop session."
russian="cifrolad: не найден дисплей; запустите программу из графического сеанса."
failures=0
# check WHAT EXPECTED VAR=VALUE...
check() {
  local what="$1" expected="$2"
  shift 2
  local stderr rc=0
  stderr="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LC_ALL -u LC_MESSAGES \
    XDG_RUNTIME_DIR="$runtime" "$@" timeout 30 "$program" 2>&1 >/dev/null </dev/null)" || rc=$?
  if [ "$rc" -ne 1 ] || [ "$stderr" != "$expected" ]; then
    printf 'FAIL %s: exit status %s, stderr:\n%s\n' "$what" "$rc" "$stderr"
    failures=$((failures + 1))
  else
    printf 'ok   %s\n' "$what"
  fi
}

check "an X display nothing serves" "$english" DISPLAY=":$number" LANG=C.UTF-8
check "the same under a Russian locale" "$russian" DISPLAY=":$number" LANG=ru_RU.UTF-8
check "a Wayland socket that is not there" "$russian" WAYLAND_DISPLAY=gone XDG_SESSION_TYPE=wayland \
  LANG=ru_RU.UTF-8
check "a Wayland session whose XWayland is gone too" "$english" WAYLAND_DISPLAY=gone DISPLAY=":$number" \
  XDG_SESSION_TYPE=wayland LANG=C.UTF-8
exit $((failures > 0))
