#!/usr/bin/env bash
# Starts the game on fresh data folders several times and reads what the save record, the
# remote record and the preferences store say about the ads and the remote configuration.
#   scripts/ad-counters-test.sh SMOKESTACK CONTENT
set -euo pipefail
bin="$1"
content="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

fail() {
    echo "ad-counters-test: $*" >&2
    exit 1
}

# play DIR ARGS...: one headless launch on DIR.
play() {
    local dir="$1"
    shift
    "$bin" --headless --content "$content" --data-dir "$dir" "$@" >"$dir/out.txt" 2>&1 ||
        fail "the game failed on $dir: $(cat "$dir/out.txt")"
}

# field DIR FILE NAME: a member of a JSON record.
field() {
    python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))[sys.argv[2]]))' \
        "$1/$2" "$3"
}

# pref DIR KEY: an entry of the preferences store ("-" when absent).
pref() {
    python3 - "$1/prefs.db" "$2" <<'PY'
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
row = db.execute("SELECT value FROM prefs WHERE key = ?", (sys.argv[2],)).fetchone()
print("-" if row is None else row[0])
PY
}

expect() {
    [[ "$2" == "$3" ]] || fail "$1: expected $3, found $2"
}

# No ads at all: every interstitial load fails and is retried after 2, 4, 8, 16, 32, 64 s, so
# 100 s of play see 6 failures (at about 0, 2, 6, 14, 30 and 62 s) and a second launch 6 more.
for seed in 1 2 3; do
    dir="$root/none-$seed"
    mkdir "$dir"
    play "$dir" --ads none --seed "$seed" --sim-seconds 100
    expect "none, seed $seed, first launch" "$(field "$dir" Save.Data interFailedDisplayCount)" 6
    play "$dir" --ads none --seed "$seed" --sim-seconds 100
    expect "none, seed $seed, second launch" "$(field "$dir" Save.Data interFailedDisplayCount)" 12
    expect "none: nothing shown" "$(field "$dir" Save.Data interCount)" 0
    expect "none: nothing watched" "$(field "$dir" Save.Data rewardedVideoCount)" 0
    # The served remote values reach the record; with no variant served the group is 0.
    expect "authored interMinLevelShow" "$(field "$dir" AB.Data interMinLevelShow)" 10
    expect "authored interDelay" "$(field "$dir" AB.Data interDelay)" 180
    expect "group without a variant" "$(pref "$dir" ab_newfeatures2)" 0
done

# Flaky loads follow the seed: the same seed fails as often; a load that succeeds ends the
# retries (nothing is shown in these runs), so some seeds fail, some do not.
failures=0
for seed in 1 2 3 4 5 6; do
    for run in a b; do
        mkdir "$root/flaky-$seed-$run"
        play "$root/flaky-$seed-$run" --ads flaky --seed "$seed" --sim-seconds 200
    done
    count="$(field "$root/flaky-$seed-a" Save.Data interFailedDisplayCount)"
    expect "flaky, seed $seed twice" "$(field "$root/flaky-$seed-b" Save.Data interFailedDisplayCount)" "$count"
    failures=$((failures + count))
done
((failures > 0)) || fail "flaky: no load failed for any seed"

# A remote configuration writes the group keys and record fields, and nothing else of the store.
dir="$root/remote"
mkdir "$dir"
cat >"$dir/remote-config.json" <<'JSON'
{"ab_newfeatures": 2, "ab_experiment_group": "B", "LastUpdate": "garbage",
 "ResourceValue_Money": 1e30, "FloorCount_0_Level": 1000000, "interDelay": "abc",
 "conveyorEnabled": true}
JSON
play "$dir" --sim-seconds 2
expect "variant" "$(pref "$dir" ab_newfeatures2)" 2
expect "group" "$(pref "$dir" ab_experiment_group)" B
expect "money untouched" "$(pref "$dir" ResourceValue_Money)" -
expect "floors untouched" "$(pref "$dir" FloorCount_0_Level)" -
[[ "$(pref "$dir" LastUpdate)" != garbage ]] || fail "the remote values wrote LastUpdate"
# The file's text wins over the served 180 and reads as no number: the record keeps its 5.
expect "a text that is no number leaves the field" "$(field "$dir" AB.Data interDelay)" 5
expect "a flag" "$(field "$dir" AB.Data conveyorEnabled)" true
# The group is fixed on the first launch.
echo '{"ab_newfeatures": 0, "ab_experiment_group": "C"}' >"$dir/remote-config.json"
play "$dir" --sim-seconds 2
expect "variant kept" "$(pref "$dir" ab_newfeatures2)" 2
expect "group kept" "$(pref "$dir" ab_experiment_group)" B

# The automatic player: the first interstitial of a fresh game shows no earlier than the moment
# the first factory is complete (about 49 min in).
dir="$root/autoplay"
mkdir "$dir"
"$bin" --headless --autoplay --content "$content" --data-dir "$dir" --sim-seconds 3300 \
    --report "$dir/report" >"$dir/out.txt" 2>&1 || fail "autoplay failed: $(cat "$dir/out.txt")"
shown="$(field "$dir" Save.Data interCount)"
((shown >= 1)) || fail "autoplay: no interstitial in 55 min"
python3 - "$dir/report/milestones.csv" <<'PY' || fail "autoplay: an interstitial came too early"
import csv, sys
rows = {r["milestone"]: r["minutes"] for r in csv.DictReader(open(sys.argv[1]))}
first, complete = float(rows["first interstitial"]), float(rows["lot 0 complete"])
print(f"first interstitial at {first:.2f} min, lot 0 complete at {complete:.2f} min")
sys.exit(0 if first >= complete else 1)
PY

echo "ad-counters-test: counters, remote values and groups as expected"
