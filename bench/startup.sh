#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the editor's start-up (process start to its main window mapped and idle) under
# Xvfb, with the shared timing probe, so it can be set beside other editors' figures.
#   bench/startup.sh [ROUNDS]        (run from the project root; builds a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
probe_dir=../shared/perf
[[ -x $probe_dir/open_time.sh || -f $probe_dir/open_time.sh ]] || { echo "no $probe_dir/open_time.sh" >&2; exit 1; }
if [[ $(id -u) -eq 0 ]]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb python3-xlib dbus time bc >/dev/null
fi
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGLOOM_TESTS=OFF >/dev/null
cmake --build build/release --target tagloom >/dev/null
display=:$((70 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
bin=$(pwd)/build/release/tagloom
bash "$probe_dir/open_time.sh" -l tagloom "$bin" - >/dev/null || true   # warm-up
echo "editor file seconds rss_kb ready_s key_s key_maxrtt_s rss_open_kb"
for _ in $(seq "$rounds"); do
  bash "$probe_dir/open_time.sh" -l tagloom "$bin" -
done
