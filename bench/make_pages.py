#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pages that are hard on an editor, made from the ordinary pages of the perf page maker
(../shared/perf/make_html.py, or the folder in $PERF_DIR):

  shape-comment-50M.html  50 MiB; its last 5 MiB are a comment that is never closed
  shape-style-50M.html    50 MiB; ends inside a 15 MiB STYLE block (still open)
  shape-script-50M.html   50 MiB; ends inside a 9 MiB SCRIPT block whose strings hold <td class=...>
  oneline-1M.html, oneline-10M.html   a minified page: all of it on one line (1 and 10 MiB)

Ctrl+End on a shape page lands where only a lex from the start of the text colours right.
Usage: make_pages.py [--out DIR]   (default /tmp/perfdata)
"""
import argparse
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.environ.get("PERF_DIR", os.path.join(here, "..", "..", "..", "shared", "perf")))
sys.path.insert(0, os.path.join(here, "..", "..", "shared", "perf"))
import make_html  # noqa: E402

MiB = 1024 * 1024
CRLF = b"\r\n"

SHAPES = {
    "comment": (5, b"<!-- switched off, never closed" + CRLF,
                b'<tr><td class="c" width=50%>cell &amp; text <a href="x.html">link</a></td></tr>' + CRLF),
    "style": (15, b'<style type="text/css">' + CRLF,
              b'td.c > a[href="x"] { color: #333; background: url(a.gif) }' + CRLF),
    "script": (9, b'<script type="text/javascript">' + CRLF,
               b"html += '<td class=\"c\" width=50%>' + cell + '</td>'; // <b>" + CRLF),
}


def ordinary(size, seed=1234):
    """The body of an ordinary page of about `size` bytes, without its closing tags."""
    g = make_html.Gen(seed)
    out = [(CRLF.join(x.encode() for x in make_html.head("page")) + CRLF)]
    used = len(out[0])
    while used < size:
        s = (make_html.CRLF.join(g.section()) + make_html.CRLF).encode()
        out.append(s)
        used += len(s)
    return b"".join(out)[:size]


def shape_page(path, kind, total=50 * MiB):
    stretch, opening, line = SHAPES[kind]
    body = ordinary(total - stretch * MiB)
    body = body[: body.rfind(b"\n") + 1]
    with open(path, "wb") as f:
        f.write(body + opening)
        left = total - len(body) - len(opening)
        f.write(line * (left // len(line)) + b" " * (left % len(line)))


def one_line_page(path, size):
    text = ordinary(size + size // 4 + MiB).replace(b"\r\n", b" ").replace(b"  ", b" ")
    text = text[: size - len(b"</body></html>")] + b"</body></html>"
    with open(path, "wb") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default="/tmp/perfdata")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for kind in SHAPES:
        shape_page(os.path.join(args.out, "shape-%s-50M.html" % kind), kind)
    for mb in (1, 10):
        one_line_page(os.path.join(args.out, "oneline-%dM.html" % mb), mb * MiB)
    for name in sorted(os.listdir(args.out)):
        print(name, os.path.getsize(os.path.join(args.out, name)))


if __name__ == "__main__":
    main()
