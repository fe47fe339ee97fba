#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Tagloom needs to build (and, with --tests, to test; with
# --package, to build and try the Debian package; --fuzz, to fuzz).
# As root it runs apt-get; otherwise it prints the exact command to run and stops.
set -euo pipefail

# qt6-httpserver-dev's CMake package needs qt6-websockets-dev, which Debian does not pull in.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6svg6 libqscintilla2-qt6-dev
          libhunspell-dev hunspell-en-us libuchardet-dev libxdo-dev libx11-dev libgl-dev qt6-httpserver-dev
          qt6-websockets-dev libgif-dev qt6-image-formats-plugins libtidy-dev)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool poppler-utils
             desktop-file-utils appstream groff-base sway wtype chromium qt6-wayland)
elif [[ "${1:-}" == "--package" ]]; then
  packages+=(dpkg-dev file xvfb openbox xdotool x11-utils xdg-utils libglib2.0-bin
             shared-mime-info desktop-file-utils lintian)
fi
# The fuzz targets: clang with libFuzzer and its sanitizers (scripts/fuzz.sh).
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(libgtest-dev clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Tagloom needs these packages first. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another package install (a desktop's automatic updates, say) holds the package manager's
# lock for a while: wait for it instead of failing with apt's "Could not get lock".
lock_wait=(-o DPkg::Lock::Timeout=900)
echo "(If another program is installing packages, this waits up to 15 minutes for it to finish.)"
# The package lists have a lock of their own, which apt does not wait for: try again.
for try in $(seq 30); do
  apt-get "${lock_wait[@]}" update -qq && break
  [[ $try -eq 30 ]] && exit 1
  echo "Waiting for another program to finish updating the package lists..."
  sleep 10
done
apt-get "${lock_wait[@]}" install -y -qq "${missing[@]}"
