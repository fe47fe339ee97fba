#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The live preview on Wayland, end to end: sway's headless backend with Tagloom and Chromium
# both native (no Xwayland). A new page is typed with wtype and saved, its bytes checked, then
# F4, an edit and F4 again: the same browser page must reload and show the edit, with one
# browser start only. With --x11 the same runs on Xvfb with openbox, xdotool typing, and a
# windowed Chromium.
#   scripts/wayland-smoke.sh [--x11] [TAGLOOM_BINARY]
# sway refuses to run as root: as root the script runs itself as a throw-away user.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
mode=wayland
case ${1:-} in --x11) mode=x11; shift ;; --wayland) shift ;; esac
bin=${1:-}
if [[ -z $bin ]]; then
  for b in build/release/tagloom build/test/tagloom; do
    [[ -x $here/$b ]] && bin=$here/$b && break
  done
fi
[[ -n $bin && -x $bin ]] || { echo "wayland-smoke: no tagloom binary (build first)" >&2; exit 1; }
tools=(sway wtype swaymsg chromium python3)
[[ $mode == x11 ]] && tools=(Xvfb openbox xdotool chromium python3)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "wayland-smoke: $tool is missing (bash scripts/setup.sh --tests)" >&2; exit 1; }
done

if [[ $(id -u) -eq 0 ]]; then
  user=tlsmoke$$
  useradd --create-home --shell /bin/bash "$user"
  home=$(getent passwd "$user" | cut -d: -f6)
  trap 'userdel -r "$user" 2>/dev/null || true' EXIT
  # The program and what it finds beside it, readable by that user.
  mkdir "$home/app"
  cp "$bin" "$home/app/tagloom"
  [[ -d $(dirname "$bin")/Template ]] && cp -r "$(dirname "$bin")/Template" "$home/app/"
  cp "$0" "$home/wayland-smoke.sh"
  chown -R "$user:" "$home"
  rc=0
  runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" bash "$home/wayland-smoke.sh" "--$mode" "$home/app/tagloom" || rc=$?
  exit $rc
fi

started=$SECONDS
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  local p
  # The browser runs in a session of its own: its pid is in the start log.
  local browsers=()
  [[ -f $work/starts ]] && while read -r p _; do browsers+=("$p"); done <"$work/starts"
  for p in "${browsers[@]}" "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  for p in "${browsers[@]}"; do
    for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
  done
  rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }
}
trap cleanup EXIT
fail() {
  echo "wayland-smoke: FAIL: $*" >&2
  echo "--- windows: $(windows | tr '\n' '|')" >&2
  for log in sway tagloom chromium; do [[ -s $work/$log.log ]] && { echo "--- $log.log" >&2; tail -20 "$work/$log.log" >&2; }; done
  exit 1
}
# waitfor SECONDS COMMAND...: until the command succeeds.
waitfor() {
  local limit=$((SECONDS + $1)); shift
  until "$@"; do
    ((SECONDS < limit)) || return 1
    sleep 0.2
  done
}

if [[ $mode == wayland ]]; then
  cat >"$work/sway.conf" <<EOF
output HEADLESS-1 resolution 1280x800
xwayland disable
default_border none
EOF
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  pids+=($!)
  socket() { ls "$XDG_RUNTIME_DIR" 2>/dev/null | grep -qE '^wayland-[0-9]+$'; }
  waitfor 20 socket || fail "sway did not start"
  export WAYLAND_DISPLAY=$(ls "$XDG_RUNTIME_DIR" | grep -E '^wayland-[0-9]+$' | head -1)
  export SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -1)
  # The headless seat has a keyboard only while a virtual one exists: one stays for the whole
  # run, so the editor's keyboard is there before the first typed key.
  wtype -s 3600000 &
  pids+=($!)
  platform=wayland
  browser_flags="--headless=new"
  windows() { swaymsg -t get_tree 2>/dev/null | sed -n 's/^ *"name": "\(.*\)",$/\1/p'; }
  combo() { wtype -M "$1" "$2" -m "$1"; sleep 0.4; }
  press() { wtype -k "$1"; sleep 0.4; }
  text() { wtype "$1"; sleep 0.4; }
  back_to_editor() { :; }  # the headless browser has no window
else
  Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  waitfor 20 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -1 "$work/display")
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 1
  platform=xcb
  browser_flags="--ozone-platform=x11 --window-size=800,600"
  windows() { xdotool search --name . getwindowname %@ 2>/dev/null; }
  combo() { xdotool key --delay 50 "$1+$2"; sleep 0.4; }
  press() { xdotool key "$1"; sleep 0.4; }
  text() { xdotool type --delay 8 "$1"; sleep 0.4; }
  # The browser's window took the focus, as it does for the user, who clicks back.
  back_to_editor() { xdotool search --name '^Tagloom v' windowactivate --sync >/dev/null 2>&1; sleep 0.4; }
fi

# The browser: native Chromium, headless, with a DevTools port to read its pages from.
cat >"$work/browser" <<EOF
#!/bin/sh
echo "\$\$ \$*" >>"$work/starts"
exec chromium $browser_flags --no-first-run --no-default-browser-check --disable-gpu \\
  --user-data-dir="$work/chromium" --remote-debugging-port=0 "\$@" >>"$work/chromium.log" 2>&1
EOF
chmod +x "$work/browser"
mkdir -p "$XDG_CONFIG_HOME/Tagloom" "$work/site"
printf '[Defaults]\nBrowser=%s\n' "$work/browser" >"$XDG_CONFIG_HOME/Tagloom/Tagloom.ini"

QT_QPA_PLATFORM=$platform "$bin" >"$work/tagloom.log" 2>&1 &
pids+=($!)
view() { windows | grep -q "^$1"; }
waitfor 30 view "Tagloom" || fail "the editor's window did not show"

combo alt f
text n
waitfor 10 view "Title " || fail "File > New did not ask for the title"
text "one"
press Return
noview() { ! view "$1"; }
waitfor 10 noview "Title " || fail "the title dialog did not close"
# The page's title tells DevTools how it was loaded and what it shows.
first="<SCRIPT>addEventListener('load',function(){document.title=performance.getEntriesByType('navigation')[0].type+': '+document.body.innerText.replace(/\\s+/g,' ').trim()})</SCRIPT><P>first text</P>"
text "$first"
combo ctrl a   # Save As
waitfor 10 view "Save As" || fail "Save did not ask for a name"
text "$work/site/page.htm"
press Return
waitfor 10 test -s "$work/site/page.htm" || fail "Save did not write the page"

python3 - "$work/site/page.htm" "$first" <<'EOF' || fail "the saved bytes differ"
import sys
crlf = "\r\n"
skeleton = ("<HTML>" + crlf + "<HEAD>" + crlf + "<TITLE>one</TITLE>" + crlf + "</HEAD>" + crlf + "<BODY>" + crlf
            + '<A NAME = "TOP"> </A> ' + crlf + crlf + "</BODY> " + crlf + "</HTML>" + crlf)
at = skeleton.index("</BODY>") - 2
expected = (skeleton[:at] + sys.argv[2] + skeleton[at:]).encode()
saved = open(sys.argv[1], "rb").read()
# One final line end, or the one more that the save of the original adds.
if saved not in (expected, expected + b"\r\n"):
    print("saved:   ", saved, "\nexpected:", expected, file=sys.stderr)
    sys.exit(1)
EOF

# pages KEY: the page tabs of the browser as "id<TAB>title" lines.
pages() {
  local port
  port=$(head -1 "$work/chromium/DevToolsActivePort" 2>/dev/null) || return 1
  python3 - "$port" <<'EOF'
import json, sys, urllib.request
tabs = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json/list" % sys.argv[1], timeout=2))
for t in tabs:
    if t.get("type") == "page":
        print(t["id"] + "\t" + t["title"])
EOF
}
shows() { pages 2>/dev/null | grep -q "	$1"; }

press F4
waitfor 30 shows "navigate: first text" || fail "F4 did not show the page (pages: $(pages 2>&1 | tr '\n' ' '))"
tab=$(pages | cut -f1)

back_to_editor
text "<P>second text</P>"
press F4
waitfor 20 shows "reload: first text second text" || fail "F4 did not reload the page (pages: $(pages 2>&1 | tr '\n' ' '))"
[[ $(pages | cut -f1) == "$tab" ]] || fail "the edit opened another page: $(pages | tr '\n' ' ')"
[[ $(wc -l <"$work/starts") -eq 1 ]] || fail "the browser was started more than once"
# Other users can read command lines: the browser gets a one-time start address only.
grep -q "^[0-9]* http://127.0.0.1:[0-9]*/launch/[0-9a-f]\{32\}$" "$work/starts" \
  || fail "the browser was not given a start address: $(cat "$work/starts")"
reused=$(python3 - "$(sed -n 's/^[0-9]* //p' "$work/starts")" <<'EOF'
import sys, urllib.request, urllib.error
try:
    urllib.request.urlopen(sys.argv[1], timeout=5)
    print("answered")
except urllib.error.HTTPError as e:
    print(e.code, e.read().decode().strip())
EOF
)
[[ $reused == "403 This preview link was already used" ]] || fail "a used start address answered: $reused"
echo "wayland-smoke ($mode): OK in $((SECONDS - started)) s (one browser start, page loaded then reloaded in place)"
