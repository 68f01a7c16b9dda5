#!/usr/bin/env bash
# Runs a command with DISPLAY naming a private X server (Xvfb) of its own, stopped afterwards: for tests
# that need a display for a library other than Qt (GTK, for the desktop theme Qt reads through it) while
# Qt itself draws offscreen.
#
#   on_private_display.sh COMMAND [ARGUMENT...]
set -euo pipefail

folder="$(mktemp -d)"
server=""
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap finish EXIT

# Xvfb picks a free display number itself and writes it to the pipe once it accepts clients.
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
number=""
read -r number <"$folder/display" || true
if [ -z "$number" ]; then
  echo "on_private_display: Xvfb did not start:" >&2
  cat "$folder/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
