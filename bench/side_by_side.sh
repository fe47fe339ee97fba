#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tagloom next to Geany, FeatherPad and Kate on the hard pages, rounds interleaved, through
# the shared key driver (../shared/perf/drive.py): one JSON line per run in OUT/raw.jsonl.
#   bench/side_by_side.sh [-n ROUNDS] [-o OUT] [-d PAGES] [-c CPUS] [SCENARIO...]
# Scenarios: big (page-50M), huge (page-200M), small (page-1M), shapes, oneline, and tagaids
# (a start tag typed at the end of page-1M and page-50M, where Tagloom closes it, then typing
# and caret moves between tags, where it marks the matching tag).
# Needs DISPLAY (an Xvfb nobody else uses); pages from make_html.py and bench/make_pages.py.
set -u
here=$(cd "$(dirname "$0")" && pwd)
drive=${PERF_DIR:-$here/../../../shared/perf}/drive.py
[ -f "$drive" ] || drive=$here/../../shared/perf/drive.py
rounds=5 out=/tmp/perf-side pages=/tmp/perfdata cpus=8-11
while getopts n:o:d:c: opt; do
  case $opt in n) rounds=$OPTARG ;; o) out=$OPTARG ;; d) pages=$OPTARG ;; c) cpus=$OPTARG ;; *) exit 2 ;; esac
done
shift $((OPTIND - 1))
scenarios=${*:-big shapes oneline small huge}
tagloom=${TAGLOOM:-$here/../build/release/tagloom}
mkdir -p "$out"
moves='T end ctrl+End; T home ctrl+Home; T pgdn1 Next; T pgdn2 Next; T pgdn3 Next'
run() { # editor-label command page steps
  local line
  line=$(taskset -c "$cpus" /usr/bin/python3 "$drive" "$2" "$pages/$3" "$4" 2>/dev/null | tail -1)
  echo "{\"label\": \"$1\", \"round\": $round, ${line#\{}" >> "$out/raw.jsonl"
}
for round in $(seq 0 "$rounds"); do  # round 0 warms the caches
  for s in $scenarios; do
    case $s in
      big) files=page-50M.html steps=$moves ;;
      huge) files=page-200M.html steps=$moves ;;
      small) files=page-1M.html steps='T end ctrl+End' ;;
      shapes) files='shape-comment-50M.html shape-style-50M.html shape-script-50M.html' steps='T end ctrl+End' ;;
      oneline) files='oneline-1M.html oneline-10M.html' steps='T end ctrl+End; T key1 x; T key2 y; T home ctrl+Home' ;;
      tagaids) files='page-1M.html page-50M.html'
        steps='T end ctrl+End; T open shift+less; T d d; T i i; T v v; T close shift+greater; TYPE typing 20; T left1 Left; T left2 Left; T up Up; T down Down' ;;
    esac
    for f in $files; do
      run tagloom "$tagloom" "$f" "$steps"
      run geany geany "$f" "$steps"
      [ "$s" = huge ] || run featherpad featherpad "$f" "$steps"
      run kate kate "$f" "$steps"
    done
  done
done
