#!/usr/bin/env bash
# Start-up to first frame: Mivora against a bare Qt Quick widget, run alternately so both see
# the same machine load. Usage: bench/startup/run.sh BUILD_DIR [RUNS]
set -euo pipefail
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
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

mivora=() hello=()
for _ in $(seq "$runs"); do
    mivora+=("$(millis "$build/bench/startup/bench_startup_mivora")")
    hello+=("$(millis "$build/bench/startup/bench_startup_hello")")
done
m=$(printf '%s\n' "${mivora[@]}" | median)
h=$(printf '%s\n' "${hello[@]}" | median)
echo "first frame, median of $runs runs: mivora ${m} ms, bare QQuickWidget ${h} ms"
awk -v m="$m" -v h="$h" 'BEGIN { printf "ratio %.2f (goal <= 1.50)\n", m / h }'
