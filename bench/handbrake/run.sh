#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MP4 1080p and 720p rows against HandBrake's matching "Fast" presets on the same detailed,
# progressive 1080p source, in alternating runs so that both see the same machine load: wall and
# CPU time, size, and SSIM and PSNR against the source. Video only: both sides drop the sound.
# Goal for each row: SSIM and PSNR at least HandBrake's, size and time at most HandBrake's.
# Usage: bench/handbrake/run.sh BUILD_DIR [PAIRS]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/summary.sh"
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-3}
database="$build/presets/data.db"
[[ -f $database ]] || {
    echo "no $database: build the pristine_database target first" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Only this benchmark needs HandBrake; the program never does.
if ! command -v HandBrakeCLI >/dev/null; then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get install -y handbrake-cli >/dev/null
fi

# Moving test patterns under fine, changing grain: detail both encoders must pay for, at a rate
# (about 7 Mbit/s at 1080p) where the quality setting decides. Much stronger grain drives both
# sides into their bit-rate ceilings, where the ceiling and x264's thread timing decide instead
# (HandBrake's own repeated runs then differ by 3 % in size). The near-lossless source is made
# once and kept.
media="$build/bench/handbrake/media"
source="$media/detail-1080p30.mkv"
if [[ ! -f $source ]]; then
    mkdir -p "$media"
    ffmpeg -v error -nostdin -y -f lavfi -i "testsrc2=s=1920x1080:r=30:d=10,noise=alls=4:allf=t+u" \
        -c:v libx264 -preset veryfast -crf 4 -pix_fmt yuv420p "$source.part.mkv"
    mv "$source.part.mkv" "$source"
fi

timed() { # FILE COMMAND... -> appends "wall cpu" seconds to FILE
    local file=$1
    shift
    /usr/bin/time -o "$work/time" -f "%e %U %S" "$@" >/dev/null 2>"$work/log" || {
        cat "$work/log" >&2
        return 1
    }
    awk '{ print $1, $2 + $3 }' "$work/time" >>"$file"
}

frames() { ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
    -of csv=p=0 "$1"; }

# Both outputs are judged as they would be watched: brought back to the source's size with the
# same Lanczos scaler, so that neither side's own choice of scaler is also the yardstick, and
# compared frame by frame with the source, timestamps restarting at zero on each side.
quality() { # OUTPUT -> "ssim psnr"
    ffmpeg -nostdin -hide_banner -i "$1" -i "$source" -lavfi \
        "[0:v]scale=1920:1080:flags=lanczos,setpts=PTS-STARTPTS,split[o1][o2];[1:v]setpts=PTS-STARTPTS,split[r1][r2];[o1][r1]ssim;[o2][r2]psnr" \
        -f null - 2>&1 | awk '/ SSIM / { sub("All:", "", $(NF - 1)); s = $(NF - 1) }
            / PSNR / { for (i = 1; i <= NF; i++) if ($i ~ /^average:/) { sub("average:", "", $i); p = $i } }
            END { print s, p }'
}

compare() { # ROW_ID WIDTH HEIGHT HANDBRAKE_PRESET
    local id=$1 width=$2 height=$3 preset=$4 name args pair side
    name=$(sqlite3 "$database" "select name from tbl_OutputCategories where id = $id")
    args=$(sqlite3 "$database" "select args from tbl_OutputCategories where id = $id")
    [[ $args == "-s ${width}x${height} "* ]] || {
        echo "row $id does not start with -s ${width}x${height}: $args" >&2
        exit 1
    }
    # The words a conversion of this source runs, from the program's own fitting.
    local -a words
    mapfile -t words < <("$build/bench/handbrake/bench_presetwords" "$args" 1920x1080)
    words+=(-an)
    echo
    echo "== MP4 row $id \"$name\" vs HandBrake \"$preset\""
    echo "mivora: ffmpeg -nostdin -n -i SOURCE ${words[*]} OUT.mp4"
    local -a handbrake=(HandBrakeCLI --preset "$preset" --no-comb-detect --no-deinterlace
        --no-decomb --no-bwdif --crop-mode none -a none)
    echo "handbrake: ${handbrake[*]} -i SOURCE -o OUT.mp4"
    rm -f "$work"/*.txt
    for pair in $(seq "$pairs"); do
        rm -f "$work"/*.mp4
        timed "$work/mivora-time.txt" ffmpeg -nostdin -n -i "$source" "${words[@]}" "$work/mivora.mp4"
        timed "$work/handbrake-time.txt" "${handbrake[@]}" -i "$source" -o "$work/handbrake.mp4"
        for side in mivora handbrake; do
            echo "$(stat -c %s "$work/$side.mp4") $(quality "$work/$side.mp4") $(frames "$work/$side.mp4")" \
                >>"$work/$side-out.txt"
        done
        echo "pair $pair: mivora $(tail -1 "$work/mivora-time.txt") $(tail -1 "$work/mivora-out.txt")," \
            "handbrake $(tail -1 "$work/handbrake-time.txt") $(tail -1 "$work/handbrake-out.txt")" \
            "(wall s, cpu s, bytes, ssim, psnr dB, frames)"
    done
    local source_frames frame_counts
    source_frames=$(frames "$source")
    frame_counts=$(awk '{ print $4 }' "$work"/*-out.txt | sort -u | tr '\n' ' ')
    if [[ $frame_counts == "$source_frames " ]]; then
        echo "frames: $source_frames on both sides, as in the source"
    else
        echo "frames DIFFER: source $source_frames, outputs $frame_counts"
    fi
    paste -d ' ' "$work/mivora-time.txt" "$work/mivora-out.txt" >"$work/mivora.txt"
    paste -d ' ' "$work/handbrake-time.txt" "$work/handbrake-out.txt" >"$work/handbrake.txt"
    table "$work/mivora.txt" "$work/handbrake.txt"
}

# One line per figure: each side's spread and the per-pair ratio mivora / handbrake.
table() { # MIVORA_FILE HANDBRAKE_FILE
    local spec column label format scale
    for spec in "1|wall s|%.2f|1" "2|CPU s|%.2f|1" "3|size MB|%.3f|1000000" "4|SSIM|%.5f|1" \
        "5|PSNR dB|%.3f|1"; do
        IFS='|' read -r column label format scale <<<"$spec"
        printf '%-8s mivora    %s\n' "$label" \
            "$(awk -v c="$column" -v s="$scale" '{ print $c / s }' "$1" | spread "$format")"
        printf '%-8s handbrake %s\n' "$label" \
            "$(awk -v c="$column" -v s="$scale" '{ print $c / s }' "$2" | spread "$format")"
        printf '%-8s ratio     %s\n' "$label" \
            "$(paste -d ' ' "$1" "$2" | awk -v c="$column" -v n="$(head -1 "$1" | wc -w)" \
                '{ print $c / $(c + n) }' | spread %.4f)"
    done
}

compare 101 1920 1080 "Fast 1080p30"
compare 102 1280 720 "Fast 720p30"
echo
echo "video only (sound dropped on both sides); goal per row: SSIM and PSNR ratio >= 1," \
    "size and time ratio <= 1"
