#!/usr/bin/env bash
# Builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
if [[ ! -x build/default/install/girlgames ]]; then
  echo "The game program is not built yet: only the libraries and their tests exist so far." >&2
  exit 1
fi
exec build/default/install/girlgames "$@"
