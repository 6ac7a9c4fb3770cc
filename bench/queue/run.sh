#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Conversions at once, in alternating rounds so that every contender sees the same machine load:
#   20 WAV files of 60 s to MP3 through the queue (Automatic) against the same FFmpeg commands
#   one after another in a shell loop (goal: <= 0.6 on 2 cores) and with xargs -P 2
#   (goal: <= 1.05);
#   4 short 1080p clips to the HD 720p row, Automatic against one at a time (goal: <= 1.02),
#   and two at a time against one, which tells whether x264 gains from a second job.
# Usage: bench/queue/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=${1:?build folder}
rounds=${2:-3}
bench="$build/bench/queue/bench_queue"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export APPDATA="$work/appdata"
mkdir -p "$APPDATA/Mivora/temp" "$work/wav" "$work/hd"

mp3="-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame -b:a 192k -ac 2 -ar 44100 -id3v2_version 3"
hd=$(sqlite3 "$build/presets/data.db" \
    "select args from tbl_OutputCategories o join tbl_FormatCategories f on f.id = o.format
     where f.name = 'MP4' and o.name = 'HD (720p)'")
for i in $(seq -w 1 20); do
    ffmpeg -v error -nostdin -f lavfi -i "sine=frequency=$((200 + 10#$i * 30)):duration=60" \
        -ac 2 -ar 44100 "$work/wav/tone$i.wav"
done
for i in 1 2 3 4; do
    ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=4" \
        -f lavfi -i "sine=frequency=$((300 + i * 50)):duration=4" -shortest \
        -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$work/hd/clip$i.mkv"
done

ms() { echo $(($(date +%s%N) / 1000000)); }
timed() { # COMMAND... -> milliseconds
    local start
    start=$(ms)
    "$@" >/dev/null 2>&1
    echo $(($(ms) - start))
}

# The words the queue runs for these files, from the program's own fitting.
mapfile -t words < <("$build/bench/handbrake/bench_presetwords" "$mp3" "")
one_mp3() { ffmpeg -nostdin -n -i "$1" "${words[@]}" "$2/$(basename "$1" .wav).mp3"; }
export -f one_mp3
export words_text="${words[*]}"

shell_serial() {
    local file
    for file in "$work"/wav/*.wav; do one_mp3 "$file" "$work/out-serial"; done
}
shell_parallel() {
    printf '%s\0' "$work"/wav/*.wav |
        xargs -0 -P 2 -I{} bash -c 'read -ra words <<<"$words_text";
            ffmpeg -nostdin -n -i "$1" "${words[@]}" "$2/$(basename "$1" .wav).mp3"' _ {} "$work/out-xargs"
}
queue_run() { # FOLDER EXTENSION JOBS PRESET FILE...
    "$bench" "$@" | awk '{ print $1 }'
}

for round in $(seq "$rounds"); do
    rm -rf "$work"/out-* "$APPDATA"/Mivora/temp/*
    mkdir -p "$work/out-queue" "$work/out-serial" "$work/out-xargs" "$work/out-hd-auto" \
        "$work/out-hd-one" "$work/out-hd-two"
    queue=$(queue_run "$work/out-queue" mp3 0 "$mp3" "$work"/wav/*.wav)
    serial=$(timed shell_serial)
    parallel=$(timed shell_parallel)
    echo "round $round: mp3 queue $queue ms, shell loop $serial ms, xargs -P 2 $parallel ms"
    echo "$queue $serial" >>"$work/serial.txt"
    echo "$queue $parallel" >>"$work/xargs.txt"
    auto=$(queue_run "$work/out-hd-auto" mp4 0 "$hd" "$work"/hd/*.mkv)
    one=$(queue_run "$work/out-hd-one" mp4 1 "$hd" "$work"/hd/*.mkv)
    two=$(queue_run "$work/out-hd-two" mp4 2 "$hd" "$work"/hd/*.mkv)
    echo "round $round: hd720 automatic $auto ms, one at a time $one ms, two at a time $two ms"
    echo "$auto $one" >>"$work/hd.txt"
    echo "$two $one" >>"$work/hd-two.txt"
done

echo "mp3, queue / shell loop per round (goal <= 0.6): $(ratios <"$work/serial.txt")"
echo "mp3, queue / xargs -P 2 per round (goal <= 1.05): $(ratios <"$work/xargs.txt")"
echo "hd720, automatic / one at a time per round (goal <= 1.02): $(ratios <"$work/hd.txt")"
echo "hd720, two at a time / one at a time per round: $(ratios <"$work/hd-two.txt")"
echo "mp3 queue ms: $(awk '{ print $1 }' "$work/serial.txt" | spread)"
echo "mp3 shell loop ms: $(awk '{ print $2 }' "$work/serial.txt" | spread)"
echo "mp3 xargs -P 2 ms: $(awk '{ print $2 }' "$work/xargs.txt" | spread)"
