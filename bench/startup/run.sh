#!/usr/bin/env bash
# Start-up to first frame: Mivora against a bare Qt Quick widget, run alternately so both see
# the same machine load. Usage: bench/startup/run.sh BUILD_DIR [RUNS]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=${1:?build folder}
runs=${2:-30}
appdata=$(mktemp -d)
trap 'rm -rf "$appdata"' EXIT
mkdir -p "$appdata/Mivora"
cp "$build/presets/data.db" "$appdata/Mivora/data.db"
export APPDATA=$appdata QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

mivora=() hello=()
for _ in $(seq "$runs"); do
    mivora+=("$(millis "$build/bench/startup/bench_startup_mivora")")
    hello+=("$(millis "$build/bench/startup/bench_startup_hello")")
done
echo "first frame, ms: mivora $(printf '%s\n' "${mivora[@]}" | spread)"
echo "first frame, ms: bare QQuickWidget $(printf '%s\n' "${hello[@]}" | spread)"
echo "ratio mivora / bare per pair (goal <= 1.50): $(ratios_of mivora hello)"

# A kept list of 2,000 rows brought back before the first frame, against an empty start.
"$build/bench/startup/bench_startup_restore" fill 2000 "$appdata/inputs"
restored=() empty=()
for _ in $(seq "$runs"); do
    restored+=("$(millis "$build/bench/startup/bench_startup_restore" restore)")
    empty+=("$(millis "$build/bench/startup/bench_startup_restore" empty)")
done
echo "first frame, ms: 2,000 rows restored $(printf '%s\n' "${restored[@]}" | spread)"
echo "first frame, ms: empty list $(printf '%s\n' "${empty[@]}" | spread)"
echo "ratio restored / empty per pair (goal <= 1.50): $(ratios_of restored empty)"
