#!/usr/bin/env bash
# The engine against FFmpeg run by a shell loop, side by side on the same inputs:
#   a batch of 20 short clips converted one after another (goal: ratio <= 1.03), and
#   the intake of 100 small files, probe and thumbnail each (goal: ratio <= 1.05),
# with the longest event-loop stall of the engine's calling thread (goal: < 50 ms).
# Usage: bench/engine/run.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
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

mkdir -p "$work/out-engine" "$work/out-shell"
engine_line=$("$bench" batch "$work/out-engine" "$preset" "$work"/clips/*.mkv)
start=$(ms)
for clip in "$work"/clips/*.mkv; do
    name=$(basename "$clip" .mkv)
    # shellcheck disable=SC2086
    ffmpeg -nostdin -n -i "$clip" $preset "$work/out-shell/$name.mp4" 2>/dev/null
done
shell_batch=$(($(ms) - start))

engine_intake=$("$bench" intake "$work"/files/*.mp4)
rm -f "$APPDATA"/Mivora/temp/*.png
start=$(ms)
n=0
for file in "$work"/files/*.mp4; do
    ffmpeg -i "$file" 2>/dev/null || true
    ffmpeg -i "$file" -y -f image2 -ss 1 -t 0.1 -frames:v 1 -s 88x66 \
        "$APPDATA/Mivora/temp/shell$((n++)).png" 2>/dev/null || true
done
shell_intake=$(($(ms) - start))

echo "$engine_line"
echo "shell batch: $shell_batch ms"
echo "$engine_line" | awk -v s="$shell_batch" '{ printf "batch ratio %.3f (goal <= 1.03)\n", $6 / s }'
echo "$engine_intake"
echo "shell intake: $shell_intake ms"
echo "$engine_intake" | awk -v s="$shell_intake" '{ printf "intake ratio %.3f (goal <= 1.05)\n", $6 / s }'
