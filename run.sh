#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts ZANVEL 1.0.
set -euo pipefail
cd "$(dirname "$0")"
tools/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zanvel -j"$(nproc)"
exec build/app/zanvel "$@"
