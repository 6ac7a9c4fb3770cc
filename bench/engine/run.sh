#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine against FFmpeg run by a shell loop, side by side on the same inputs, in alternating
# rounds so that both see the same machine load:
#   a batch of 20 short clips converted one after another (goal: ratio <= 1.03), and
#   the intake of 100 small files, probe and thumbnail each (goal: ratio <= 1.05),
# with the longest event-loop stall of the engine's calling thread (goal: < 50 ms).
# Usage: bench/engine/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=${1:?build folder}
rounds=${2:-5}
bench="$build/bench/engine/bench_engine"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export APPDATA="$work/appdata"
mkdir -p "$APPDATA/Mivora/temp" "$work/clips" "$work/files"

preset="-s 320x240 -c:v libx264 -preset veryfast -c:a aac -b:a 96k"
for i in $(seq -w 1 20); do
    ffmpeg -v error -nostdin -f lavfi -i "testsrc=size=320x240:rate=25:duration=4" \
        -f lavfi -i "sine=frequency=$((300 + 10#$i * 20)):duration=4" -shortest \
        -pix_fmt yuv420p "$work/clips/clip$i.mkv"
done
for i in $(seq -w 1 100); do
    ffmpeg -v error -nostdin -f lavfi -i "testsrc=size=160x120:rate=10:duration=2" \
        -pix_fmt yuv420p "$work/files/file$i.mp4"
done

ms() { echo $(($(date +%s%N) / 1000000)); }

# The words the engine runs for these clips, from the program's own fitting.
mapfile -t words < <("$build/bench/handbrake/bench_presetwords" "$preset" 320x240)

shell_batch() {
    local clip
    for clip in "$work"/clips/*.mkv; do
        ffmpeg -nostdin -n -i "$clip" "${words[@]}" "$work/out-shell/$(basename "$clip" .mkv).mp4" \
            2>/dev/null
    done
}

shell_intake() {
    local file n=0
    for file in "$work"/files/*.mp4; do
        # The engine's own argument lists.
        ffmpeg -i "$file" </dev/null 2>/dev/null || true
        ffmpeg -ss 1 -i "$file" -an -sn -y -f image2 -frames:v 1 -s 88x66 \
            "$APPDATA/Mivora/temp/shell$((n++)).png" </dev/null 2>/dev/null || true
    done
}

timed() { # COMMAND... -> milliseconds
    local start
    start=$(ms)
    "$@"
    echo $(($(ms) - start))
}

record() { # ENGINE_LINE SHELL_MS FILE -> a line "engine ms, shell ms, engine's longest stall"
    echo "$1" | awk -v shell="$2" '{ print $6, shell, $(NF - 1) }' >>"$3"
}

for round in $(seq "$rounds"); do
    rm -rf "$work/out-engine" "$work/out-shell" "$APPDATA"/Mivora/temp/*
    mkdir -p "$work/out-engine" "$work/out-shell"
    line=$("$bench" batch "$work/out-engine" "$preset" "$work"/clips/*.mkv)
    echo "round $round: $line"
    record "$line" "$(timed shell_batch)" "$work/batch.txt"
    line=$("$bench" intake "$work"/files/*.mp4)
    echo "round $round: $line"
    record "$line" "$(timed shell_intake)" "$work/intake.txt"
done

for task in batch intake; do
    echo "$task, engine ms: $(awk '{ print $1 }' "$work/$task.txt" | spread)"
    echo "$task, shell ms: $(awk '{ print $2 }' "$work/$task.txt" | spread)"
    echo "$task, engine / shell per round: $(awk '{ print $1, $2 }' "$work/$task.txt" | ratios)"
    echo "$task, longest event-loop stall ms: $(awk '{ print $3 }' "$work/$task.txt" | spread)"
done
echo "goals: batch ratio <= 1.03, intake ratio <= 1.05, stall < 50 ms"
