#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the two pages the CSS and JavaScript colouring is timed on (CR LF line ends):
  page-style-20M.html   20 MiB, of which a 15 MiB STYLE block
  page-script-10M.html  10 MiB, nearly all of it SCRIPT
usage: make_embedded_pages.py [FOLDER]   (default /tmp/perfdata)"""
import os
import random
import sys

MiB = 1 << 20


def css_rule(r, i):
    sel = r.choice(['div.c%d > p' % i, '#id%d' % i, 'ul.nav li:hover a', 'table.t%d td, th' % i,
                    '@media screen and (max-width: %dpx) {\r\n  .m%d' % (300 + i % 900, i)])
    decls = []
    for _ in range(r.randint(2, 6)):
        decls.append(r.choice([
            'color: #%06x' % r.randrange(1 << 24), 'margin: %dpx %.1fem' % (r.randint(0, 40), r.random() * 3),
            'font: bold %dpt "Times New Roman", serif' % r.randint(8, 24), 'width: %d%%' % r.randint(1, 100),
            'background: url("img/b%d.png") no-repeat' % i, 'display: none !important',
            'border: 1px solid rgb(%d, %d, %d)' % (r.randrange(256), r.randrange(256), r.randrange(256))]))
    body = sel + ' { ' + '; '.join(decls) + ' }'
    if sel.startswith('@media'):
        body += '\r\n}'
    if i % 7 == 0:
        body = '/* rule %d: %s */\r\n' % (i, 'x' * r.randint(5, 60)) + body
    return body + '\r\n'


def js_line(r, i):
    return r.choice([
        'function f%d(a, b) { return a < b ? `t ${a + %d} end` : "s\\"%d"; }' % (i, i, i),
        'var re%d = /<\\/?p[^>]*>/gi, n%d = 0x%X + %d.5e3 / 2;' % (i, i, i, i),
        '// comment %d %s' % (i, 'y' * r.randint(5, 60)),
        'if (typeof x%d === "number" && x%d >= %d) { el.style.display = \'none\'; }' % (i, i, i),
        '/* block %d\r\n   over two lines */ total += items[%d].price * 1.%d;' % (i, i, i % 10),
    ]) + '\r\n'


def page(path, total, inner, opening, closing, line):
    r = random.Random(1)
    head = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">\r\n<HTML><HEAD><TITLE>%s</TITLE>\r\n'
            % os.path.basename(path) + opening)
    out = [head]
    size, i = len(head), 0
    while size < inner:
        s = line(r, i)
        out.append(s)
        size += len(s)
        i += 1
    out.append(closing + '</HEAD><BODY>\r\n')
    size += len(out[-1])
    while size < total - 20:
        s = '<P class="p%d" style="color: red">Text %d &amp; <A href="#a%d" onclick="go(%d); return false">link</A></P>\r\n' % (i, i, i, i)
        out.append(s)
        size += len(s)
        i += 1
    out.append('</BODY></HTML>\r\n')
    with open(path, 'w', newline='') as f:
        f.write(''.join(out))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else '/tmp/perfdata'
    os.makedirs(folder, exist_ok=True)
    page(os.path.join(folder, 'page-style-20M.html'), 20 * MiB, 15 * MiB, '<STYLE type="text/css">\r\n',
         '</STYLE>\r\n', css_rule)
    page(os.path.join(folder, 'page-script-10M.html'), 10 * MiB, 10 * MiB - 64 * 1024,
         '<SCRIPT type="text/javascript">\r\n', '</SCRIPT>\r\n', js_line)


main()
