#!/usr/bin/env bash
# Checks the saved missions from outside the game: plays a while with the automatic player,
# reads "CurrentMissions" straight from the preferences database and compares it with its
# stored form, then kills the game with SIGKILL at random moments and checks that each restart
# reads the same missions back (same slots, targets, rewards and progress) with nothing dropped.
#   scripts/missions-check.sh SMOKESTACK CONTENT [KILLS]
set -euo pipefail
bin="$1"
content="$2"
kills="${3:-3}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# The stored list, checked member by member; prints it as one line per record.
check_list() {
    python3 - "$data/prefs.db" <<'PY'
import json, sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT value FROM prefs WHERE key = 'CurrentMissions'").fetchone()
assert row, "no CurrentMissions entry"
text = row[0]
pairs = lambda items: items  # keep the members in their written order
top = json.loads(text, object_pairs_hook=pairs)
assert [k for k, _ in top] == ["$type", "$values"], "the list is {$type, $values}: %s" % text
values = dict(top)["$values"]
assert isinstance(values, list) and len(values) == 3, "three records: %s" % text
kinds = ["MissionEarnResource", "MissionSpendResource", "MissionValueReach", "MissionSellFactory"]
def number(v):
    return float(v) if isinstance(v, str) else v
for record in values:
    names = [k for k, _ in record]
    r = dict(record)
    assert names[0] == "$type" and r["$type"] in kinds, "a record starts with its class: %s" % record
    expected = ["$type", "Id", "target", "rewardAmount"]
    if r["$type"] == "MissionValueReach":
        expected.append("initialValue")
    expected += ["currentValue", "CompletionRate", "IsComplete", "IsAccessible"]
    assert names == expected, "members %s, expected %s" % (names, expected)
    assert isinstance(r["Id"], str) and r["Id"]
    for name in ("target", "rewardAmount", "currentValue", "CompletionRate"):
        assert isinstance(r[name], (int, float)) or r[name] in ("Infinity", "-Infinity", "NaN"), name
    for name in ("IsComplete", "IsAccessible"):
        assert isinstance(r[name], bool), name
    target, current = number(r["target"]), number(r["currentValue"])
    ratio = current / target if target else (float("nan") if current == 0 else float("inf") * current)
    f32 = lambda v: struct.unpack("f", struct.pack("f", v))[0] if abs(v) < 3.4e38 else v
    single = f32(ratio)
    # The text is the shortest that reads back as the single-precision number.
    assert f32(number(r["CompletionRate"])) == single or (single != single and r["CompletionRate"] == "NaN"), \
        "CompletionRate %r is not %r in single precision" % (r["CompletionRate"], ratio)
    assert r["IsComplete"] == (single >= 1), "IsComplete follows the single-precision ratio"
    print(r["$type"], r["Id"], repr(r["target"]), repr(r["rewardAmount"]), repr(r["currentValue"]),
          repr(r.get("initialValue")))
PY
}

"$bin" --headless --autoplay --content "$content" --data-dir "$data" --seed 7 --sim-seconds 900 \
    >/dev/null 2>&1
check_list >/dev/null
echo "missions-check: the stored list has the stored form"

for ((round = 1; round <= kills; round++)); do
    "$bin" --headless --autoplay --content "$content" --data-dir "$data" --seed "$round" \
        --sim-seconds 1000000 >/dev/null 2>&1 &
    pid=$!
    sleep "$(python3 -c "import random; print(round(random.uniform(0.4, 1.5), 2))")"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    before="$(check_list)"
    : >"$data/smokestack.log"
    if ! "$bin" --headless --content "$content" --data-dir "$data" --sim-seconds 0.05 \
        >"$data/restart.out" 2>&1; then
        echo "missions-check: round $round: the game did not start again" >&2
        cat "$data/restart.out" >&2
        exit 1
    fi
    after="$(check_list)"
    if [[ "$before" != "$after" ]]; then
        echo "missions-check: round $round: the missions changed over the restart" >&2
        diff <(echo "$before") <(echo "$after") >&2 || true
        exit 1
    fi
    if grep -q "cannot be read\|does not hold a mission list\|no longer offered" "$data/smokestack.log"; then
        echo "missions-check: round $round: a saved mission was dropped:" >&2
        grep "CurrentMissions" "$data/smokestack.log" >&2
        exit 1
    fi
done
echo "missions-check: $kills kills survived with the same missions"
