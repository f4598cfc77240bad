#!/bin/bash
# Makes the README's pictures afresh with the driver: tools/readme_shots.sh (after a release build).
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

drive=build/release/tumbrelin-drive
out=docs/shots
shot() {  # shot NAME SEED COMMAND...
  local name=$1 seed=$2
  shift 2
  printf '%s\n' "$@" "shot $out/$name.png" | "$drive" --seed "$seed" --size 1280x720 >/dev/null 2>&1
}

shot menu 3 'load MenuScene' 'wait 2'
shot sumo 3 'set PlayerNumers 2' 'set NeedBot 1' 'load Sumo' 'monkey seats' 'wait 4'
shot tanks 5 'set PlayerNumers 1' 'load TankMap3' 'monkey seats' 'wait 5'
shot board 2 'set PlayerNumers 1' 'load BoardGame' 'wait 4' 'tap StartGame' 'monkey seats' 'wait 14'
shot board2 4 'set PlayerNumers 1' 'load BoardGame2' 'wait 1' 'tap StartGame' 'wait 2' 'tap StartCubeRed' 'monkey seats' 'wait 16'
shot standings 2 'set PlayerNumers 2' 'set NeedBot 1' 'set IsCups 3' 'set TournamentLevelCount 2' 'set RedPlayerCount 3' \
  'set BluePlayerCount 3' 'set RedNewCount 3' 'load TournamentScene' 'wait 8'
