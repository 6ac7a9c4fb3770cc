#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CD ripping from an image of a full 74-minute disc (sparse, so it is made in no time): the
# resident memory must stay flat whatever the track length (tracks of 1, 5, 20 and 48
# minutes), and the rip's speed is put beside `cat image > /dev/null`, in alternating rounds.
# The image and the WAVs are deleted afterwards.
# Usage: bench/cdrip/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=${1:?build folder}
rounds=${2:-5}
bench="$build/bench/cdrip/bench_cdrip"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out"

minutes=(1 5 20 48)
sectors=0
{
    echo 'FILE "disc.bin" BINARY'
    for i in "${!minutes[@]}"; do
        printf '  TRACK %02d AUDIO\n    INDEX 01 %02d:%02d:%02d\n' $((i + 1)) \
            $((sectors / 4500)) $((sectors / 75 % 60)) $((sectors % 75))
        sectors=$((sectors + minutes[i] * 4500))
    done
} >"$work/disc.cue"
truncate -s $((sectors * 2352)) "$work/disc.bin"
echo "image: $((sectors / 4500)) minutes, $((sectors * 2352 / 1000000)) MB"

ns() { date +%s%N; }
# Both read from the page cache: the first pass only warms it.
cat "$work/disc.bin" >/dev/null
cats=() rips=()
for round in $(seq "$rounds"); do
    start=$(ns)
    cat "$work/disc.bin" >/dev/null
    elapsed=$(($(ns) - start))
    cats+=("$(echo "scale=1; $sectors * 2352 * 1000 / $elapsed" | bc)")
    "$bench" "$work/disc.cue" "$work/out" >"$work/rip.txt"
    # Every round's memory figures, for the flat line; its last line is the speed.
    sed "s/^/round $round: /" "$work/rip.txt"
    rips+=("$(tail -1 "$work/rip.txt" | sed -E 's/.*: ([0-9.]+) MB\/s/\1/')")
done
echo "cat MB/s: $(printf '%s\n' "${cats[@]}" | spread)"
echo "rip MB/s: $(printf '%s\n' "${rips[@]}" | spread)"
echo "rip / cat per round: $(ratios_of rips cats)"
