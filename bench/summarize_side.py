#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Medians (min-max) per editor and page from side_by_side.sh's raw.jsonl (round 0 left out)."""
import json
import statistics
import sys
from collections import defaultdict

rows = defaultdict(lambda: defaultdict(list))
order = []
for line in open(sys.argv[1] if len(sys.argv) > 1 else "/tmp/perf-side/raw.jsonl"):
    try:
        r = json.loads(line)
    except ValueError:
        continue
    if r.get("round", 0) == 0 or "error" in r:
        continue
    key = (r["file"], r["label"])
    if key not in order:
        order.append(key)
    for k, v in r.items():
        if isinstance(v, (int, float)) and k not in ("round",):
            rows[key][k].append(v)

cols = ["ready", "end", "home", "pgdn", "key1", "key2", "rss_end"]
print("| page | editor | n | " + " | ".join(cols) + " |")
print("|---" * (len(cols) + 3) + "|")
for key in sorted(order):
    d = rows[key]
    if d.get("pgdn2"):
        d["pgdn"] = d["pgdn1"] + d["pgdn2"] + d.get("pgdn3", [])
    cells = []
    for c in cols:
        v = d.get(c)
        if not v:
            cells.append("")
        elif c == "rss_end":
            cells.append("%.0f MiB" % (statistics.median(v) / 1024))
        else:
            m = statistics.median(v)
            cells.append(("%.3f" % m) if m < 1 else ("%.2f" % m))
    print("| %s | %s | %d | %s |" % (key[0], key[1], len(d.get("ready", [])), " | ".join(cells)))
