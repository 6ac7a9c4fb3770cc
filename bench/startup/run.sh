#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to first frame: Mivora against a bare Qt Quick widget, run alternately so both see
# the same machine load. Mivora is started as its users start it, by the installed bin/mivora
# (the build is installed into a private prefix, with the program ending at its first frame in
# place of the real one). Usage: bench/startup/run.sh BUILD_DIR [RUNS]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=${1:?build folder}
runs=${2:-30}
appdata=$(mktemp -d)
prefix=$(mktemp -d)
trap 'rm -rf "$appdata" "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
installed_program=$(find "$prefix" -path '*/mivora/mivora' -type f)
cp "$build/bench/startup/bench_startup_mivora" "$installed_program"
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

# Runs two programs alternately to their first frame and prints both and their ratio:
# compare NAME NAME_OF_THE_OTHER COMMAND_FUNCTION OTHER_COMMAND_FUNCTION
compare() {
    local first=() second=()
    for _ in $(seq "$runs"); do
        first+=("$(millis "$3")")
        second+=("$(millis "$4")")
    done
    echo "first frame, ms: $1 $(printf '%s\n' "${first[@]}" | spread)"
    echo "first frame, ms: $2 $(printf '%s\n' "${second[@]}" | spread)"
    echo "ratio $1 / $2 per pair (goal <= 1.50): $(ratios_of first second)"
}

mivora() { "$prefix/bin/mivora"; }
bare() { "$build/bench/startup/bench_startup_hello"; }
compare mivora "bare QQuickWidget" mivora bare

# A kept list of 2,000 rows brought back before the first frame, against an empty start.
"$build/bench/startup/bench_startup_restore" fill 2000 "$appdata/inputs"
restored() { "$build/bench/startup/bench_startup_restore" restore; }
empty() { "$build/bench/startup/bench_startup_restore" empty; }
compare "2,000 rows restored" "empty list" restored empty
