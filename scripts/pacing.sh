#!/usr/bin/env bash
# Plays a fresh game with the automatic player once per seed (5 seeds by default) and prints the
# median game time of each pacing milestone over the seeds.
#
#   scripts/pacing.sh [--seeds "1 2 3 4 5"] [--jobs N] [--out DIR] [-- SMOKESTACK OPTIONS]
#
# Options after "--" go to every run (for example --sim-seconds 3600 --time-scale 2 or
# --content DIR). Each run's report (pacing.csv, pacing.svg, milestones.csv, the log) is kept in
# DIR/seed-N (DIR defaults to a new temporary folder). The game is $SMOKESTACK_BIN, else
# build/release/smokestack.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${SMOKESTACK_BIN:-$ROOT/build/release/smokestack}"
seeds=(1 2 3 4 5)
jobs=1
out=""
extra=()

while (($#)); do
    case "$1" in
        --seeds) read -r -a seeds <<<"$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --out) out="$2"; shift 2 ;;
        --) shift; extra=("$@"); break ;;
        -h|--help) sed -n '2,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "pacing: unknown argument $1 (see --help)" >&2; exit 2 ;;
    esac
done

if [[ ! -x "$BIN" ]]; then
    echo "pacing: no game at $BIN; build it (cmake --build build/release --target smokestack)" \
         "or set SMOKESTACK_BIN" >&2
    exit 1
fi
[[ -n "$out" ]] || out="$(mktemp -d "${TMPDIR:-/tmp}/smokestack-pacing-XXXXXX")"
mkdir -p "$out"

run_seed() {
    local seed="$1"
    if "$BIN" --headless --autoplay --seed "$seed" --report "$out/seed-$seed" ${extra[@]+"${extra[@]}"} \
        >"$out/seed-$seed.txt" 2>&1; then
        echo "seed $seed: $(grep -m1 'of wall time' "$out/seed-$seed.txt" || echo done)"
    else
        echo "seed $seed: failed (see $out/seed-$seed.txt)" >&2
        return 1
    fi
}

failed=0
running=0
for seed in "${seeds[@]}"; do
    run_seed "$seed" &
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while ((running > 0)); do
    wait -n || failed=1
    running=$((running - 1))
done

files=()
for seed in "${seeds[@]}"; do
    [[ -f "$out/seed-$seed/milestones.csv" ]] && files+=("$out/seed-$seed/milestones.csv")
done
if ((${#files[@]} == 0)); then
    echo "pacing: no run finished" >&2
    exit 1
fi

echo
echo "Median over ${#files[@]} seed(s), game minutes (reports in $out)"
awk -F, -v runs="${#files[@]}" '
    FNR == 1 { next }
    {
        if (!($1 in count)) { names[++n] = $1; count[$1] = 0 }
        if ($2 != "") { count[$1]++; values[$1, count[$1]] = $2 + 0 }
    }
    END {
        width = 9
        for (i = 1; i <= n; i++) if (length(names[i]) > width) width = length(names[i])
        printf "  %-" width "s  %9s  %9s  %9s  %s\n", "milestone", "median", "min", "max", "runs"
        for (i = 1; i <= n; i++) {
            name = names[i]; c = count[name]
            if (c == 0) { printf "  %-" width "s  %9s  %9s  %9s  0/%d\n", name, "-", "-", "-", runs; continue }
            for (a = 1; a <= c; a++) sorted[a] = values[name, a]
            for (a = 2; a <= c; a++) {
                v = sorted[a]
                for (b = a - 1; b >= 1 && sorted[b] > v; b--) sorted[b + 1] = sorted[b]
                sorted[b + 1] = v
            }
            median = (c % 2) ? sorted[(c + 1) / 2] : (sorted[c / 2] + sorted[c / 2 + 1]) / 2
            printf "  %-" width "s  %9.2f  %9.2f  %9.2f  %d/%d\n", name, median, sorted[1], sorted[c], c, runs
        }
    }' "${files[@]}"
exit "$failed"
