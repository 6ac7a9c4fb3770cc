#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Many small files into the media list: the run queue's probes (a probe per core, one FFmpeg run
# for a short clip) against shell loops that run FFmpeg one file after another: the probe and
# the thumbnail as two runs, and the one run Mivora makes for each of these clips. Alternating
# runs, wall time; the ratios queue / loop per round. Goal: at most 0.6 on 2 cores.
# Usage: bench/intake/many.sh BUILD_DIR [FILES] [ROUNDS]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=$(cd "${1:?build folder}" && pwd)
count=${2:-200}
pairs=${3:-3}
media="$build/bench/intake/many"

# Short phone-sized clips with sound, each a file of its own: what a folder of clips is.
if [[ ! -f $media/clip-$count.mkv ]]; then
    mkdir -p "$media"
    ffmpeg -v error -nostdin -y -f lavfi -i "testsrc2=s=640x360:r=30:d=2" \
        -f lavfi -i "sine=f=440:d=2" -c:v libx264 -preset veryfast -c:a aac "$media/clip.mkv"
    for ((i = 1; i <= count; i++)); do cp "$media/clip.mkv" "$media/clip-$i.mkv"; done
fi
files=()
for ((i = 1; i <= count; i++)); do files+=("$media/clip-$i.mkv"); done
cat "${files[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same words as the intake's (a 2-second clip's thumbnail is taken at 1 s).
thumbnail() {
    ffmpeg -ss 1 -i "$1" -an -sn -y -f image2 -frames:v 1 \
        -vf "scale=iw*sar:ih,scale=88:66:force_original_aspect_ratio=decrease" \
        "$work/thumbnail.png" >/dev/null 2>&1
}
two_runs() {
    for f in "${files[@]}"; do
        ffmpeg -i "$f" >/dev/null 2>&1 || true
        thumbnail "$f"
    done
}
one_run() { for f in "${files[@]}"; do thumbnail "$f"; done; }
seconds() { # COMMAND... -> wall seconds
    local start
    start=$(date +%s.%N)
    "$@"
    awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }'
}

queue_times=()
two_times=()
one_times=()
for ((round = 1; round <= pairs; round++)); do
    two_times+=("$(seconds two_runs)")
    queue_times+=("$(QT_QPA_PLATFORM=offscreen "$build/bench/intake/bench_many_files" "${files[@]}")")
    one_times+=("$(seconds one_run)")
    echo "round $round: loop of two runs ${two_times[-1]} s, queue ${queue_times[-1]} s," \
        "loop of one run ${one_times[-1]} s"
done
echo
echo "$count files on $(nproc) cores, $pairs rounds"
echo "loop, two runs a file: $(printf '%s\n' "${two_times[@]}" | spread %.2f) s"
echo "loop, one run a file:  $(printf '%s\n' "${one_times[@]}" | spread %.2f) s"
echo "queue:                 $(printf '%s\n' "${queue_times[@]}" | spread %.2f) s"
echo "queue / loop of two runs: $(ratios_of queue_times two_times) (goal <= 0.6)"
echo "queue / loop of one run:  $(ratios_of queue_times one_times)"
