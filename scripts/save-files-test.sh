#!/usr/bin/env bash
# Save export and import from the command line: a played game exported and imported into a
# fresh data folder gives the same store and records; a damaged or newer file is refused with
# exit code 1 and changes nothing; the game then plays on from the imported save.
#   scripts/save-files-test.sh SMOKESTACK CONTENT
set -euo pipefail
bin="$1"
content="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

fail() {
    echo "save-files-test: $*" >&2
    exit 1
}

# The store's rows and both records of a data folder, as one text.
state() {
    python3 - "$1" <<'PY'
import sqlite3, sys
d = sys.argv[1]
rows = sqlite3.connect(f"file:{d}/prefs.db?mode=ro", uri=True).execute(
    "SELECT key, kind, value FROM prefs WHERE key != 'LastUpdate' ORDER BY key").fetchall()
print(rows)
for name in ("Save.Data", "AB.Data"):
    print(open(f"{d}/{name}").read())
PY
}

played="$root/played"
fresh="$root/fresh"
mkdir -p "$played" "$fresh"
"$bin" --headless --content "$content" --data-dir "$played" --seed 3 --sim-seconds 120 \
    >/dev/null 2>&1 || fail "the game did not play"
"$bin" --data-dir "$played" --export-save "$root/game.smokesave" >/dev/null ||
    fail "the export failed"
"$bin" --headless --content "$content" --data-dir "$fresh" --sim-seconds 1 >/dev/null 2>&1
before="$(state "$fresh")"

# Refused files: nothing changes.
head -c 300 "$root/game.smokesave" >"$root/cut.smokesave"
python3 - "$root/game.smokesave" "$root/newer.smokesave" <<'PY'
import json, sys, zlib
body = json.load(open(sys.argv[1]))
body["version"] = 99
del body["checksum"]
text = json.dumps(body, separators=(",", ":"), ensure_ascii=False)
body["checksum"] = "crc32:%08x" % zlib.crc32(text.encode())
json.dump(body, open(sys.argv[2], "w"), separators=(",", ":"), ensure_ascii=False)
PY
for bad in cut newer; do
    if "$bin" --data-dir "$fresh" --import-save "$root/$bad.smokesave" 2>"$root/$bad.err"; then
        fail "the $bad file was imported"
    fi
    grep -q "Nothing was changed" "$root/$bad.err" || fail "no reason for the $bad file"
    [[ "$(state "$fresh")" == "$before" ]] || fail "the $bad file changed the game"
done
grep -q "newer version" "$root/newer.err" || fail "the newer file was not said to be newer"

# The good file: the same game, the replaced one kept.
"$bin" --data-dir "$fresh" --import-save "$root/game.smokesave" >/dev/null ||
    fail "the import failed"
[[ "$(state "$fresh")" == "$(state "$played")" ]] || fail "the imported game differs"
ls "$fresh"/backups/before-import-*.smokesave >/dev/null 2>&1 || fail "no backup of the replaced game"

# It plays on from there.
"$bin" --headless --content "$content" --data-dir "$fresh" --sim-seconds 5 >"$root/on.txt" 2>&1 ||
    fail "the imported game does not start: $(cat "$root/on.txt")"
python3 - "$fresh" <<'PY' || fail "the imported game lost its launches"
import json, sys
assert json.load(open(sys.argv[1] + "/Save.Data"))["launchCount"] >= 2
PY
echo "save-files-test: ok"
