#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The DVD title dialog listing a disc and the burn drive dialog checking one, each through a
# tool that answers after 3 s: the longest GUI stall during the wait (goal: < 50 ms) and the
# wall time of the wait (about the tool's delay, else the tool did not really run), alternating
# the two cases for ROUNDS rounds.
# Usage: bench/dialogs/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=${1:?build folder}
rounds=${2:-3}
bench="$build/bench/dialogs/bench_dialogs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

for round in $(seq "$rounds"); do
    for case in dvd burn; do
        line=$("$bench" "$case" 3000)
        echo "round $round: $line"
        # "... N ms wall, ... longest GUI stall S ms ..." -> "N S"
        echo "$line" | sed -E 's/.*: ([0-9.]+) ms wall.*stall ([0-9.]+) ms.*/\1 \2/' >>"$work/$case.txt"
    done
done

for case in dvd burn; do
    echo "$case, wall ms: $(awk '{ print $1 }' "$work/$case.txt" | spread)"
    echo "$case, longest GUI stall ms: $(awk '{ print $2 }' "$work/$case.txt" | spread %.1f)"
done
echo "goal: stall < 50 ms; wall >= 3000 ms shows the tool took its delay"
