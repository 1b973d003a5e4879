#!/usr/bin/env bash
# The managers across a SIGKILL: a session hires the first manager (Ada), levels her up,
# activates her boost and puts her in charge of lot 0, then plays on until it is killed. The
# store on disk must then hold her entries under the keys the game documents (id + "_Level",
# the timers' key + "_" + id + "_TemporaryValue" / "_TemporaryValueDuration", the lot's
# "CurrentCEO_0", her passive on the speed's multiplier list), and a restart must show her
# level, her passive and her place at the factory again, and her boost must end while away.
# The session starts past the introduction, which would lock the managers button.
#   scripts/ceo-kill-test.sh SMOKESTACK CONTENT
set -euo pipefail
bin="$1"
content="$2"
data="$(mktemp -d)"
trap '[[ -n "${KEEP:-}" ]] || rm -rf "$data"' EXIT

cat >"$data/first.txt" <<'EOF'
frames 5
press Lots/Lot0/BuildButton
frames 20
press WorldPopups/FactoryPopup/Container/Panel/Buttons/Factory0
frames 20
press Canvas/HUD/CEOButton
seconds 0.5
press CEOCanvas/CEOsPopup/Container/Panel/List/Items/CEORandomEntry/Hire
seconds 0.5
press CEOCanvas/CEOsPopup/Container/Panel/List/Items/CEOEntry_ada/UnlockedParts/Actions/LevelUp
seconds 0.5
press CEOCanvas/CEOsPopup/Container/Panel/List/Items/CEOEntry_ada/UnlockedParts/Actions/Activate
seconds 0.5
press CEOCanvas/CEOsPopup/Container/Panel/Hired/CEOItem_ada
seconds 0.5
press CEOCanvas/CEOPopup/Container/Panel/UnlockedParts/Assign
seconds 0.5
log managers set up
seconds 1000000
EOF
cat >"$data/second.txt" <<'EOF'
frames 5
expect-pref ada_Level = 2
expect-pref CurrentCEO_0 = "ada"
expect-visible Lots/Lot0/Factory/CEOUI
# Away past the end of her boost and its cooldown: only the passive is left.
background 2500
expect-pref CEOTimer_ada_TemporaryValue = 0
expect-pref CEOCooldown_ada_TemporaryValue = 0
expect-value GlobalSpeed ~ 1.04
seconds 0.5
press AwayGainsCanvas/AwayGainsPopup/Container/Panel/Close
seconds 0.5
press Canvas/HUD/CEOButton
seconds 0.5
expect-visible CEOCanvas/CEOsPopup/Container/Panel/Hired/CEOItem_ada
expect-label CEOCanvas/CEOsPopup/Container/Panel/List/Items/CEOEntry_ada/UnlockedParts/Values = "+4% Speed"
EOF

"$bin" --headless --content "$content" --data-dir "$data" --seed 1 --infinite-money --tutorial-done \
    --scenario "$data/first.txt" >"$data/first.out" 2>&1 &
pid=$!
# Until the set-up is logged (and a second more: the store flushes within a second).
for ((i = 0; i < 300; i++)); do
    grep -q "managers set up" "$data/smokestack.log" 2>/dev/null && break
    sleep 0.1
done
sleep 1.5
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
if ! grep -q "managers set up" "$data/smokestack.log"; then
    echo "ceo-kill-test: the first session never set the managers up" >&2
    cat "$data/first.out" >&2
    exit 1
fi

python3 - "$data/prefs.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = dict(db.execute("SELECT key, value FROM prefs"))
def need(key, check, what):
    if key not in rows:
        sys.exit("ceo-kill-test: no entry %s after the kill" % key)
    if not check(rows[key]):
        sys.exit("ceo-kill-test: %s is %r, expected %s" % (key, rows[key], what))
need("ada_Level", lambda v: int(float(v)) == 2, "2")
need("CEOUnlock_Level", lambda v: int(float(v)) == 1, "1")
need("CurrentCEO_0", lambda v: v == "ada", "'ada'")
# The session plays on as fast as it can, so the boost (120 s) and its cooldown (1800 s) may be
# running or over at the kill; the whole time each was set to is kept beside them.
need("CEOTimer_ada_TemporaryValueTotal", lambda v: float(v) == 120, "120")
active = float(rows.get("CEOTimer_ada_TemporaryValue", 0))
left = float(rows.get("CEOTimer_ada_TemporaryValueDuration", 0))
if not ((active == 1 and 0 < left <= 120) or (active == 0 and left == 0)):
    sys.exit("ceo-kill-test: the boost's timer reads value %s with %s s left" % (active, left))
if active == 0:
    need("CEOCooldown_ada_TemporaryValueTotal", lambda v: float(v) == 1800, "1800")
need("GlobalSpeed_Multipliers", lambda v: '"ada"' in v, "a list with Ada's multiplier")
PY

if ! "$bin" --headless --content "$content" --data-dir "$data" --seed 1 \
    --scenario "$data/second.txt" >"$data/second.out" 2>&1; then
    echo "ceo-kill-test: the restart did not find the managers as they were" >&2
    cat "$data/second.out" >&2
    exit 1
fi
echo "ceo-kill-test: Ada kept her level, her timers, her passive and her factory across the kill"
