#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the toolbar pictures (normal and pressed) and the window icons as SVG files.

The icon theme's PNG sizes of tagloom.svg are rendered from it at build time (cmake/iconrender)."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "src", "gui", "resources", "icons")

BODIES = {
    0: '<path d="M7 3h7l4 4v12H7z" fill="#fff" stroke="#000"/><path d="M14 3v4h4" fill="#ddd" stroke="#000"/>',
    1: '<path d="M3 8h6l2 2h9v9H3z" fill="#e8c040" stroke="#000"/><path d="M3 19l3-7h16l-3 7z" fill="#f8e070" stroke="#000"/>',
    2: '<rect x="5" y="3" width="14" height="16" fill="#3050a0" stroke="#000"/><rect x="8" y="3" width="8" height="6" fill="#ddd" stroke="#000"/>'
       '<rect x="7" y="12" width="10" height="7" fill="#fff" stroke="#000"/>',
    3: '<circle cx="8" cy="16" r="3" fill="none" stroke="#000" stroke-width="1.5"/><circle cx="16" cy="16" r="3" fill="none" stroke="#000" stroke-width="1.5"/>'
       '<path d="M9.5 13.5L15 3M14.5 13.5L9 3" stroke="#555" stroke-width="1.5"/>',
    4: '<rect x="4" y="3" width="10" height="12" fill="#fff" stroke="#000"/><rect x="9" y="7" width="10" height="12" fill="#fff" stroke="#000"/>'
       '<path d="M11 10h6M11 13h6M11 16h4" stroke="#008"/>',
    5: '<rect x="5" y="4" width="14" height="15" fill="#c08040" stroke="#000"/><rect x="9" y="2.5" width="6" height="3" fill="#aaa" stroke="#000"/>'
       '<rect x="8" y="8" width="8" height="9" fill="#fff" stroke="#000"/>',
    6: '<text x="12" y="17" font-family="sans-serif" font-weight="bold" font-size="15" text-anchor="middle" fill="#800000">H</text>',
    7: '<circle cx="12" cy="5" r="2" fill="none" stroke="#004" stroke-width="1.5"/><path d="M12 7v12M8 10h8M5 14c1 4 4 5 7 5s6-1 7-5" fill="none" stroke="#004" stroke-width="1.5"/>',
    8: '<circle cx="6" cy="11" r="3" fill="#2060ff" stroke="#000"/><path d="M11 9h9M11 13h7" stroke="#000" stroke-width="1.5"/>',
    9: '<rect x="3" y="9" width="18" height="4" fill="#999"/><path d="M3 9h18M3 9v4" stroke="#fff"/><path d="M3 13h18M21 9v4" stroke="#333"/>',
    10: '<rect x="3" y="8" width="9" height="6" rx="3" fill="none" stroke="#0040c0" stroke-width="2"/><rect x="12" y="8" width="9" height="6" rx="3" fill="none" stroke="#0040c0" stroke-width="2"/>',
    11: '<rect x="3" y="4" width="18" height="14" fill="#a0d0ff" stroke="#000"/><circle cx="16" cy="8" r="2" fill="#ff0"/><path d="M3 18l6-8 4 5 3-3 5 6z" fill="#208020"/>',
    12: '<rect x="3" y="3" width="11" height="9" fill="#fff" stroke="#000"/><rect x="3" y="3" width="11" height="2" fill="#008"/>'
        '<rect x="10" y="10" width="11" height="9" fill="#fff" stroke="#000"/><rect x="10" y="10" width="11" height="2" fill="#008"/>'
        '<path d="M17 4c3 0 4 2 4 4M19 6l2 2 1-3" fill="none" stroke="#c00" stroke-width="1.3"/>',
    13: '<text x="12" y="18" font-family="serif" font-weight="bold" font-size="17" text-anchor="middle" fill="#000">\u00b6</text>',
    14: '<text x="9" y="15" font-family="sans-serif" font-weight="bold" font-size="9" text-anchor="middle" fill="#000">BR</text>'
        '<path d="M20 6v7h-5M17 11l-2 2 2 2" fill="none" stroke="#c00" stroke-width="1.5"/>',
    15: '<circle cx="12" cy="11" r="8" fill="#ffff80" stroke="#000"/><text x="12" y="15.5" font-family="sans-serif" font-weight="bold" font-size="12" text-anchor="middle" fill="#004">?</text>',
    16: '<circle cx="12.5" cy="11" r="8" fill="#60a0ff" stroke="#000"/><ellipse cx="12.5" cy="11" rx="3.5" ry="8" fill="none" stroke="#000"/>'
        '<path d="M4.5 11h16M6 7h13M6 15h13" stroke="#000" fill="none"/>',
}


def button(body, width, pressed):
    light, dark = ("#808080", "#ffffff") if pressed else ("#ffffff", "#808080")
    shift = ' transform="translate(1 1)"' if pressed else ""
    w, h = width, 22
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect width="{w}" height="{h}" fill="#c0c0c0"/>'
            f'<path d="M0.5 {h-0.5}V0.5H{w-0.5}" fill="none" stroke="{light}"/>'
            f'<path d="M0.5 {h-0.5}H{w-0.5}V0.5" fill="none" stroke="{dark}"/>'
            f'<g{shift}>{body}</g></svg>\n')


def main():
    os.makedirs(os.path.join(OUT, "toolbar"), exist_ok=True)
    for i, body in BODIES.items():
        width = 25 if i == 16 else 24
        for pressed in (False, True):
            name = f"{i:02d}{'-pressed' if pressed else ''}.svg"
            with open(os.path.join(OUT, "toolbar", name), "w", encoding="utf-8") as f:
                f.write(button(body, width, pressed))
    with open(os.path.join(OUT, "tagloom.svg"), "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
                '<rect x="2" y="2" width="44" height="44" rx="6" fill="#204080"/>'
                '<path d="M10 14l-6 10 6 10M38 14l6 10-6 10" fill="none" stroke="#ffd040" stroke-width="4"/>'
                '<path d="M14 16h20M14 24h20M14 32h20M18 12v24M24 12v24M30 12v24" stroke="#fff" stroke-width="2"/>'
                '</svg>\n')
    with open(os.path.join(OUT, "document.svg"), "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
                '<path d="M3 1h7l3 3v11H3z" fill="#fff" stroke="#000"/>'
                '<path d="M5 7h6M5 9h6M5 11h4" stroke="#204080"/></svg>\n')


if __name__ == "__main__":
    main()
