#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the automatic player plays, many times
# over, and checks after each kill that the game starts again on the same data folder, that no
# file had to be set aside as unreadable and that the money earned never went back.
#   scripts/kill-test.sh SMOKESTACK CONTENT [ROUNDS]
set -euo pipefail
bin="$1"
content="$2"
rounds="${3:-12}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# The money earned so far, as the store on disk has it (0 before the first save).
earned() {
    python3 - "$data/prefs.db" <<'PY'
import os, sqlite3, sys
path = sys.argv[1]
if not os.path.exists(path):
    print(0)
    sys.exit(0)
db = sqlite3.connect(path)
assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "store damaged"
row = db.execute("SELECT value FROM prefs WHERE key = 'ResourceEarned_Money'").fetchone()
print(float(row[0]) if row else 0)
PY
}

# Both JSON records, when present, must read as JSON objects.
check_records() {
    python3 - "$data" <<'PY'
import json, os, sys
for name in ("Save.Data", "AB.Data"):
    path = os.path.join(sys.argv[1], name)
    if os.path.exists(path):
        with open(path) as f:
            assert isinstance(json.load(f), dict), name + " is not a JSON object"
PY
}

previous=0
for ((round = 1; round <= rounds; round++)); do
    "$bin" --headless --autoplay --content "$content" --data-dir "$data" --seed "$round" \
        --sim-seconds 1000000 >/dev/null 2>&1 &
    pid=$!
    sleep "$(python3 -c "import random; print(round(random.uniform(0.3, 1.6), 2))")"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    now="$(earned)"
    check_records
    if ! "$bin" --headless --content "$content" --data-dir "$data" --sim-seconds 0.5 \
        >"$data/restart.out" 2>&1; then
        echo "kill-test: round $round: the game did not start again after the kill" >&2
        cat "$data/restart.out" >&2
        exit 1
    fi
    if compgen -G "$data/*.bad" >/dev/null; then
        echo "kill-test: round $round: a file was unreadable after the kill:" $data/*.bad >&2
        exit 1
    fi
    if ! python3 -c "import sys; sys.exit(0 if float('$now') >= float('$previous') else 1)"; then
        echo "kill-test: round $round: money earned went back from $previous to $now" >&2
        exit 1
    fi
    previous="$now"
done
echo "kill-test: $rounds kills survived; money earned at the end: $previous"
