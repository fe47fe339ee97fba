#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (build/package/tagloom_<version>_amd64.deb), checks it with
# lintian (no error, no warning), installs it, opens a page in the installed editor on a
# virtual screen through the desktop's file association (xdg-open, then gio open), checks
# that the page shows, that the program's folders are read-only for it and that its preview
# lands in the per-user data folder, and removes the package again. As root it installs
# with apt-get; otherwise it unpacks the package into a temporary folder and runs it from there.
#   bash scripts/package.sh [--keep]     --keep leaves the package installed
set -euo pipefail
cd "$(dirname "$0")/.."
keep=${1:-}
root=$([[ $(id -u) -eq 0 ]] && echo yes || echo no)

bash scripts/setup.sh --package
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGLOOM_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/package -j4
rm -f build/package/tagloom_*.deb
(cd build/package && cpack -G DEB >/dev/null)
debs=(build/package/tagloom_*_amd64.deb)
deb=${debs[0]}
[[ -f $deb ]] || { echo "package.sh: cpack made no package" >&2; exit 1; }
echo "Built $deb"
dpkg-deb -f "$deb" Depends Recommends
# Debian's own checks of the package: any error or warning fails (lintian's notice about
# running as root is no finding).
if ! lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2); then
  echo "FAIL: lintian reports errors or warnings for $deb" >&2
  exit 1
fi
echo "lintian: no errors or warnings"

work=$(mktemp -d)
chmod 755 "$work"
xvfb_pid=
wm_pid=
cleanup() {
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  if [[ $root == yes && $keep != --keep ]] && dpkg-query -W tagloom >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=900 tagloom >/dev/null
    echo "Removed the package"
  fi
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [[ $root == yes ]]; then
  echo "Installing it (waiting for the package manager's lock if another install is running)"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=900 "./$deb" >/dev/null
  prefix=/usr
  # The editor runs as a user who owns nothing of the installation, as a desktop user does.
  as_user() { runuser -u nobody -- env "${user_env[@]}" "$@"; }
else
  dpkg-deb -x "$deb" "$work/root"
  chmod -R a-w "$work/root"
  prefix=$work/root/usr
  as_user() { env "${user_env[@]}" "$@"; }
fi
bin=$prefix/bin/tagloom

# A user of our own: settings (a browser chosen once), the
# default application for web pages, and the data folder, all below $work/home.
home=$work/home
mkdir -p "$home/config/Tagloom" "$home/data" "$home/pages" "$home/runtime"
# A browser taken the Netscape way, so F4 writes the preview file (any other browser gets the
# live preview, which writes nothing); it only exits.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/netscape"
chmod 755 "$work/bin" "$work/bin/netscape"
printf '[Defaults]\nBrowser=%s\n' "$work/bin/netscape" >"$home/config/Tagloom/Tagloom.ini"
printf '<HTML><BODY><P>Hello from the package</P></BODY></HTML>\r\n' >"$home/pages/page.htm"
[[ $root == yes ]] && chown -R nobody "$home"
chmod 700 "$home/runtime"
# A display of its own: TAGLOOM_PACKAGE_DISPLAY, or the first free one.
if [[ -n ${TAGLOOM_PACKAGE_DISPLAY:-} ]]; then
  display=$TAGLOOM_PACKAGE_DISPLAY
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
else
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
  display=:$(head -1 "$work/display")
fi
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display openbox >/dev/null 2>&1 &
wm_pid=$!
user_env=(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
          DISPLAY="$display" PATH="$prefix/bin:/usr/bin:/bin" XDG_DATA_DIRS="$prefix/share:/usr/share")

for folder in "$prefix/bin" "$prefix/share/tagloom" "$prefix/share/tagloom/Template"; do
  if as_user test -w "$folder"; then
    echo "FAIL: $folder is writable for the editor's user" >&2
    exit 1
  fi
done
echo "The program's folders are read-only for its user"

as_user xdg-mime default tagloom.desktop text/html
[[ $(as_user xdg-mime query default text/html) == tagloom.desktop ]] || {
  echo "FAIL: text/html is not associated with tagloom.desktop" >&2; exit 1; }

# Waits for the main window showing the page; prints its window id.
wait_for_page() {
  local id
  id=$(DISPLAY=$display timeout 90 xdotool search --sync --name "^Tagloom v.* - \[$home/pages/page.htm\]$" | head -1) || {
    echo "FAIL: no editor window showing $home/pages/page.htm; the windows there:" >&2
    DISPLAY=$display xdotool search --name . getwindowname %@ >&2 2>/dev/null || true
    return 1; }
  echo "$id"
}
close_editor() {
  local pid
  pid=$(DISPLAY=$display xdotool getwindowpid "$1")
  kill "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

for opener in xdg-open "gio open"; do
  as_user $opener "$home/pages/page.htm" >/dev/null 2>&1 &
  id=$(wait_for_page)
  echo "$opener opened the page in $(DISPLAY=$display xdotool getwindowname "$id")"
  if [[ $opener == xdg-open ]]; then
    class=$(DISPLAY=$display xprop -id "$id" WM_CLASS 2>/dev/null | sed 's/.*, "\(.*\)"/\1/')
    grep -qx "StartupWMClass=$class" "$prefix/share/applications/tagloom.desktop" || {
      echo "FAIL: window class '$class' is not the desktop file's StartupWMClass" >&2; exit 1; }
    # Tools > Open Browser writes the preview: into the user's data folder, not the program's.
    DISPLAY=$display xdotool windowactivate --sync "$id" key F4
    for _ in $(seq 50); do [[ -f $home/data/Tagloom/temp/temp.htm ]] && break; sleep 0.1; done
    [[ -f $home/data/Tagloom/temp/temp.htm ]] || { echo "FAIL: no preview in the data folder" >&2; exit 1; }
    grep -q 'Hello from the package' "$home/data/Tagloom/temp/temp.htm"
    [[ ! -e $prefix/bin/temp ]] || { echo "FAIL: the preview went into $prefix/bin" >&2; exit 1; }
    echo "The preview went to the per-user data folder"
    # A picture of the installed editor, for a person to look at (ImageMagick, if present).
    if command -v import >/dev/null; then
      DISPLAY=$display import -window root build/package/installed.png 2>/dev/null || true
    fi
  fi
  close_editor "$id"
done
echo "package.sh: all checks passed"
