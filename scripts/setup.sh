#!/usr/bin/env bash
# Installs the Debian packages Tagloom needs to build (and, with --tests, to test; with
# --fuzz, to fuzz).
# As root it runs apt-get; otherwise it prints the exact command to run and stops.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6svg6 libqscintilla2-qt6-dev
          libhunspell-dev hunspell-en-us libxdo-dev libx11-dev libgl-dev)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool poppler-utils)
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
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
