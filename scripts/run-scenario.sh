#!/usr/bin/env bash
# Runs one scenario headless on a fresh data folder: run-scenario.sh SMOKESTACK CONTENT FILE
# A line "# options: ..." in the scenario adds those command-line options (a phone's screen
# size, say: "# options: --window-size 1080x2400").
set -euo pipefail
bin="$1"
content="$2"
scenario="$3"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# A remote-config.json next to the scenario (name.remote.json) is put in the data folder.
remote="${scenario%.txt}.remote.json"
[[ -f "$remote" ]] && cp "$remote" "$data/remote-config.json"
read -r -a extra <<<"$(sed -n 's/^# options: //p' "$scenario" | head -n 1)"
"$bin" --headless --content "$content" --data-dir "$data" --seed 1 "${extra[@]}" --scenario "$scenario"
