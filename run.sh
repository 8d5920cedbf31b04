#!/usr/bin/env bash
# Builds Zvarne and starts it. Arguments are passed to the application.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh release
args=("$@")
# Without a trainer on the USB bus, start on the simulated one, and say so.
if ! printf '%s\n' "$@" | grep -qx -- '--simulate' &&
   ! grep -qsx 'ZeLMOvarne' /sys/bus/usb/devices/*/product; then
  echo "No trainer attached: starting Zvarne on the simulated trainer (--simulate)."
  args+=(--simulate)
fi
exec build/bin/zvarne "${args[@]}"
