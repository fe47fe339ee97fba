#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the editor with the
# arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGLOOM_TESTS=OFF >/dev/null
cmake --build build/release --target tagloom
exec build/release/tagloom "$@"
