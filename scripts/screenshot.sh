#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the editor on a virtual screen, makes a new page through File > New and saves a
# screenshot: scripts/screenshot.sh [BINARY] [OUT.png]
set -euo pipefail
bin=${1:-build/release/tagloom}
out=${2:-docs/screenshot.png}
display=:$((90 + RANDOM % 9))
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display XDG_CONFIG_HOME=$work/config
openbox >/dev/null 2>&1 &
sleep 1
"$bin" >/dev/null 2>&1 &
sleep 2
xdotool key alt+f; sleep 0.3; xdotool key n; sleep 1
xdotool type --delay 20 "My first page"; xdotool key Return; sleep 0.5
xdotool type --delay 20 "<P>Hello, web.</P>"; sleep 0.5
mkdir -p "$(dirname "$out")"
import -window root "$out"
echo "$out"
