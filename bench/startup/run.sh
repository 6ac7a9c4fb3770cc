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
