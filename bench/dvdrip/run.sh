#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copying a DVD title from a VIDEO_TS folder through the rip job and ripper, against cat of the
# same VOB files in the same run (goal: throughput ratio >= 0.8), for a short and a four times
# longer title: ripper's peak memory must be the same for both (flat, not growing with the title).
# Usage: bench/dvdrip/run.sh BUILD_DIR
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=$(cd "${1:?build folder}" && pwd)
bench="$build/bench/dvdrip/bench_dvdrip"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The rip job finds ripper where the program would: beside it, else on PATH.
export PATH="$build/program:$PATH"

for seconds in 30 120; do
    ffmpeg -v error -nostdin -f lavfi -i "testsrc2=size=720x576:rate=25:duration=$seconds" \
        -f lavfi -i "sine=frequency=440:duration=$seconds" -target pal-dvd -b:v 8000k \
        -t "$seconds" -y "$work/clip$seconds.mpg"
    VIDEO_FORMAT=PAL dvdauthor -o "$work/DISC" -t "$work/clip$seconds.mpg" 2>/dev/null
done
VIDEO_FORMAT=PAL dvdauthor -o "$work/DISC" -T 2>/dev/null
source="$work/DISC/VIDEO_TS"

ms() { echo $(($(date +%s%N) / 1000000)); }

rip() { # TITLE -> prints the bench line; each rip gets a rip folder of its own
    APPDATA=$(mktemp -d -p "$work") "$bench" "$source" "$1" | head -1
}

# Dirty pages of the previous round are flushed outside the timing, so that writeback of one
# copy does not land on the next one's clock. Five rounds, each cat, cat|dd and rip in turn.
timed() { # COMMAND... -> milliseconds
    sync
    local start
    start=$(ms)
    "$@" >/dev/null
    echo $(($(ms) - start))
}
copy_with_cat() { cat "${vobs[@]}" >"$work/cat.vob"; }
copy_with_dd() { cat "${vobs[@]}" | dd of="$work/dd.vob" bs=1M status=none; }

for title in 1 2; do
    vobs=("$source"/VTS_0"$title"_[1-9].VOB)
    cat "${vobs[@]}" >/dev/null # every copy starts from a warm page cache
    cats=() dds=() rips=()
    for round in 1 2 3 4 5; do
        rm -f "$work/cat.vob" "$work/dd.vob"
        cats+=("$(timed copy_with_cat)")
        dds+=("$(timed copy_with_dd)")
        sync
        line=$(rip "$title")
        rips+=("$(echo "$line" | awk '{ print $5 }')")
        echo "title $title round $round: $line"
    done
    # ripper's own peak, measured outside Mivora (the rip job's child figure counts the
    # fork before exec, so it shows Mivora's size, not ripper's).
    rm -f "$work/direct.vob"
    peak=$(/usr/bin/time -f %M "$build/program/ripper" "$source" "$title" "$work/direct.vob" \
        2>&1 >/dev/null | tail -1)
    echo "title $title: $(stat -c %s "$work/cat.vob") bytes; ripper peak $peak kB"
    echo "title $title, cat ms: $(printf '%s\n' "${cats[@]}" | spread)"
    echo "title $title, cat|dd ms: $(printf '%s\n' "${dds[@]}" | spread)"
    echo "title $title, rip ms: $(printf '%s\n' "${rips[@]}" | spread)"
    # Throughput ratios per round: the copy's time over the rip's.
    echo "title $title, throughput ratio to cat (goal >= 0.8): $(ratios_of cats rips)"
    echo "title $title, throughput ratio to a read/write copy: $(ratios_of dds rips)"
done
