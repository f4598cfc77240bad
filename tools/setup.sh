#!/bin/bash
# Installs those of the Debian packages in packages.txt that are missing. With none missing it is quick and silent.
set -euo pipefail

list="$(dirname "$(realpath "$0")")/../packages.txt"

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian, so nothing is installed: packages.txt lists what the game needs." >&2
  exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
mapfile -t missing < <(grep -vE '^(#|$)' "$list" | sort -u | comm -23 - <(echo "$installed"))
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}" >&2
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3)
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "There is no sudo here: run $0 as root first." >&2; exit 1; }
  apt=(sudo "${apt[@]}")
fi
# One broken source of somebody else's need not stop us; if ours is the broken one, the install says so.
"${apt[@]}" update >&2 || true
"${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
