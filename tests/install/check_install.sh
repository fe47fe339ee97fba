#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a temporary DESTDIR and checks the installed tree: the files
# are where the program and the desktop look for them, and the desktop file, the AppStream
# metainfo and the man page pass their validators.
#   check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli groff; do
  command -v "$tool" >/dev/null || { echo "missing $tool (bash scripts/setup.sh --tests installs it)" >&2; exit 1; }
done

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

[[ -x $usr/bin/tagloom ]] || fail "bin/tagloom missing or not executable"
ls "$usr"/share/tagloom/Template/*.txt >/dev/null 2>&1 || fail "no templates in share/tagloom/Template"
desktop=$usr/share/applications/tagloom.desktop
metainfo=$usr/share/metainfo/org.tagloom.tagloom.metainfo.xml
man=$usr/share/man/man1/tagloom.1.gz
for f in "$desktop" "$metainfo" "$man" "$usr/share/icons/hicolor/scalable/apps/tagloom.svg"; do
  [[ -f $f ]] || fail "${f#"$root"} missing"
done
for size in 16 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/tagloom.png
  # PNG: width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
  [[ $dims == "${size}x${size}" ]] || fail "${png#"$root"} is '${dims}', not ${size}x${size}"
done

out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
grep -qx 'Exec=tagloom %F' "$desktop" || fail "desktop file does not start tagloom %F"
grep -qx 'StartupWMClass=Tagloom' "$desktop" || fail "StartupWMClass is not the main window's class"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $out"
grep -q "release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

# The picture viewer's own menu entry, and the licence and history where Debian keeps them.
viewer=$usr/share/applications/tagloom-picscope.desktop
if [[ -f $viewer ]]; then
  out=$(desktop-file-validate "$viewer" 2>&1) || fail "desktop-file-validate: $out"
  grep -qE '^Exec=/.*/tagloom/picscope %f$' "$viewer" || fail "the viewer's desktop file does not start picscope %f"
  [[ -n $(find "$usr/lib" -path '*/tagloom/picscope' -type f -perm -u+x) ]] || fail "picscope is not installed"
else
  fail "${viewer#"$root"} missing"
fi
doc=$usr/share/doc/tagloom
head -1 "$doc/copyright" 2>/dev/null | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "no machine-readable copyright file in share/doc/tagloom"
zcat "$doc/changelog.gz" 2>/dev/null | head -1 | grep -q "^tagloom ($version)" || fail "the changelog's first entry is not $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo does not name the licence"

warnings=$(zcat "$man" | groff -ww -z -man 2>&1) || fail "groff failed"
[[ -z $warnings ]] || fail "groff warnings: $warnings"
zcat "$man" | grep -q "^\.TH TAGLOOM 1 .*\"Tagloom $version\"" || fail "man page is not of version $version"

# The man page lists the options --help lists; --version says the project's version. Both
# answer without a display.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/tagloom" --help) || fail "--help failed"
page=$(zcat "$man" | sed 's/\\-/-/g; s/\\fB//g; s/\\fR//g; s/\\fI//g')
while read -r option; do
  for o in ${option//,/ }; do
    grep -qF -- "$o" <<<"$page" || fail "man page does not list $o"
  done
done < <(grep -E '^  -' <<<"$help" | awk '{ if ($2 ~ /^--/) print $1, $2; else print $1 }')
v=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/tagloom" --version) || fail "--version failed"
[[ $v == "Tagloom $version" ]] || fail "--version says '$v'"

# Checking pages needs no display, and the installed program finds libtidy.
printf '<!DOCTYPE html>\n<html><head><title>t</title></head><body><p>x</p></body></html>\n' >"$root/clean.htm"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/tagloom" --check "$root/clean.htm" >/dev/null ||
  fail "--check of a clean page did not exit 0"

if ((failures)); then
  exit 1
fi
echo "install tree OK"
