#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Intake of a long 1080p film: the probe and the thumbnail as Mivora runs them, against the old
# thumbnail (seek after "-i"), in alternating pairs, wall and CPU time of every FFmpeg run.
# The film, 19 minutes of 1080p H.264 (High, B-frames, 25 fps, a key frame at least every 10 s)
# and AAC, is made once and kept in the build folder: one minute is encoded and repeated without
# re-encoding, so making it takes well under a minute. The thumbnail is taken at a twentieth of
# the length, 57 s: the old form decodes every picture up to there, the new one only those since
# the key frame before it (at 49 s).
# Usage: bench/intake/run.sh BUILD_DIR [PAIRS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-7}
media="$build/bench/intake/media"
film="$media/film1080p.mkv"

if [ ! -f "$film" ]; then
    mkdir -p "$media"
    ffmpeg -v error -nostdin -y -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=60" \
        -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=60" \
        -c:v libx264 -preset veryfast -g 250 -pix_fmt yuv420p -c:a aac -b:a 128k \
        "$media/minute.mkv"
    ffmpeg -v error -nostdin -y -stream_loop 18 -i "$media/minute.mkv" -c copy \
        "$media/partial.mkv"
    mv "$media/partial.mkv" "$film"
    rm "$media/minute.mkv"
fi
cat "$film" >/dev/null # every run reads from the page cache

"$build/bench/intake/bench_intake" "$film" "$pairs"
