#!/bin/bash
# tools/build.sh PRESET [TARGET...]: brings build/PRESET up to date. Whatever it prints goes to standard error.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

preset=$1
shift
[[ build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset" --log-level=WARNING >&2
cmake --build --preset "$preset" --target "${@:-all}" >&2
