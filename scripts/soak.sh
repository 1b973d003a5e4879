#!/usr/bin/env bash
# Plays one game for many game days in sessions of the automatic player on one data folder,
# with the clock moved between the sessions as a player's phone might: a day on, a day back,
# a month on, ten years back, and again. After each session it checks that the game exited
# cleanly without a sanitizer report, that every number in the store is finite and not
# negative, that the money earned never went back, that both records read, and that the log
# and the analytics log stay within their caps. Prints the figures of each session and a total.
#   scripts/soak.sh [SMOKESTACK [CONTENT [DAYS [SESSIONS [TIME_SCALE]]]]]
# The defaults (build/release/smokestack, content, 30 days in 24 sessions at 60 times the
# speed) take a while; the test suite runs a short form (e.g. 1 day in 8 sessions).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$root/build/release/smokestack}"
content="${2:-$root/content}"
days="${3:-30}"
sessions="${4:-24}"
scale="${5:-60}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

log_cap=$((2 * 1024 * 1024))       # each of smokestack.log and analytics.jsonl
session_seconds=$(python3 -c "print($days * 86400 / $sessions)")
jumps=(86400 -86400 2592000 -315576000)  # +1 day, -1 day, +30 days, -10 years
offset=0
previous_earned=0
total_wall=0

# Checks the store and the records; prints the money earned so far.
check_store() {
    python3 - "$data" <<'PY'
import json, math, os, sqlite3, sys
data = sys.argv[1]
db = sqlite3.connect(os.path.join(data, "prefs.db"))
assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "store damaged"
bad = []
for key, kind, value in db.execute("SELECT key, kind, value FROM prefs"):
    if isinstance(value, (int, float)):
        if not math.isfinite(value) or value < 0:
            bad.append("%s = %r" % (key, value))
    elif isinstance(value, str):
        # Numbers kept as texts (large amounts), and numbers inside JSON texts.
        try:
            number = float(value)
        except ValueError:
            number = None
        if number is not None and (not math.isfinite(number) or number < 0):
            bad.append("%s = %r" % (key, value))
        low = value.lower()
        if "nan" in low.replace("name", "") or "inf" in low.replace("info", ""):
            try:
                json.loads(value)
            except ValueError:
                pass
            else:
                bad.append("%s holds %r" % (key, value[:120]))
if bad:
    print("bad values in the store: " + "; ".join(bad[:20]), file=sys.stderr)
    sys.exit(1)
for name in ("Save.Data", "AB.Data"):
    path = os.path.join(data, name)
    with open(path) as f:
        record = json.load(f)
    assert isinstance(record, dict), name + " is not a JSON object"
row = db.execute("SELECT value FROM prefs WHERE key = 'ResourceEarned_Money'").fetchone()
print(float(row[0]) if row else 0)
PY
}

echo "soak: $days game days in $sessions sessions at ${scale}x, data in $data"
for ((session = 1; session <= sessions; session++)); do
    start=$(date +%s.%N)
    status=0
    "$bin" --headless --autoplay --content "$content" --data-dir "$data" --seed "$session" \
        --time-scale "$scale" --sim-seconds "$session_seconds" --clock-offset "$offset" \
        >"$data/session.out" 2>&1 || status=$?
    wall=$(python3 -c "print(round($(date +%s.%N) - $start, 1))")
    total_wall=$(python3 -c "print(round($total_wall + $wall, 1))")
    if ((status != 0)) || grep -qE "runtime error|AddressSanitizer|LeakSanitizer" "$data/session.out"; then
        echo "soak: session $session (clock offset $offset s) failed with status $status:" >&2
        tail -40 "$data/session.out" >&2
        exit 1
    fi
    if ! earned="$(check_store)"; then
        echo "soak: session $session: the store or a record is wrong" >&2
        exit 1
    fi
    if ! python3 -c "import sys; sys.exit(0 if $earned >= $previous_earned else 1)"; then
        echo "soak: session $session: money earned went back from $previous_earned to $earned" >&2
        exit 1
    fi
    for file in smokestack.log analytics.jsonl; do
        size=$(stat -c %s "$data/$file" 2>/dev/null || echo 0)
        if ((size > log_cap)); then
            echo "soak: session $session: $file is $size bytes, over its cap of $log_cap" >&2
            exit 1
        fi
    done
    log_size=$(stat -c %s "$data/smokestack.log" 2>/dev/null || echo 0)
    printf 'soak: session %d: %.2f game h in %s s, clock offset %d s, money earned %s, log %d bytes\n' \
        "$session" "$(python3 -c "print($session_seconds / 3600)")" "$wall" "$offset" "$earned" \
        "$log_size"
    previous_earned="$earned"
    offset=$((offset + jumps[(session - 1) % ${#jumps[@]}]))
done
echo "soak: $days game days in $sessions sessions passed in $total_wall s of wall time;" \
    "money earned $previous_earned"
