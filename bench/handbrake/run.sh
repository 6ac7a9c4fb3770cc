#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The video rows against HandBrake's matching presets on a set of 1080p30 sources (footage cut
# from photographs, and a moving test pattern; see sources.sh), in alternating runs so that both
# sides see the same machine load: CPU time, size, and SSIM and PSNR against the source. Video
# only: both sides drop the sound. HandBrake is held to the row's frame size, so that both sides
# code the same pixels.
# Goal for each row, on every source: SSIM and PSNR at least HandBrake's, at most 0.95 of its
# size and at most its CPU time. Prints one table per source, then a verdict per row.
# Usage: bench/handbrake/run.sh BUILD_DIR [PAIRS] [ROW_ID...]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../support/summary.sh
source "$here/../support/summary.sh"
# shellcheck source=SCRIPTDIR/sources.sh
source "$here/sources.sh"
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-3}
shift $(($# < 2 ? $# : 2))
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

# "ROW_IDS|HANDBRAKE PRESET": rows whose words differ only in level, ceilings or landscape box
# code these sources alike and are measured once, by the first id. HandBrake's device presets
# differ from each other only in profile, so the 1080p device rows meet its Apple preset, which
# shares their High profile. Rows without a HandBrake
# counterpart are left out: upright boxes, 360p (HandBrake's only 360p preset is held to a file
# size), and rows held to a file size, whose size is the limit rather than a choice.
comparisons=(
    "101|Fast 1080p30"
    "102|Fast 720p30"
    "103|Fast 480p30"
    "201|H.264 MKV 1080p30"
    "202|H.264 MKV 720p30"
    "203|H.264 MKV 480p30"
    "401 10102 10103 10202 10302 10303 10501 10502 10601 10602 10701 10703 10704|Apple 1080p30 Surround"
    "10101 10201 10301|Apple 1080p30 Surround"
    "402|Apple 720p30 Surround"
    "403|Apple 540p30 Surround"
    "10401|Android 720p30"
    "10402|Android 1080p30"
    "10801|Creator 1080p60"
    "10802|Creator 1080p60"
    "10806|Creator 1440p60 2.5K"
    "10807|Creator 2160p60 4K"
    "901|H.265 MKV 1080p30"
    "902|H.265 MKV 720p30"
    "903 10104 10702|Fast 2160p60 4K HEVC"
    "105 605|AV1 MKV 2160p60 4K"
)
if (($# > 0)); then
    wanted=" $* "
    chosen=()
    for comparison in "${comparisons[@]}"; do
        ids=${comparison%%|*}
        [[ $wanted == *" ${ids%% *} "* ]] && chosen+=("$comparison")
    done
    comparisons=("${chosen[@]}")
fi

mapfile -t sources < <(make_sources "$build/bench/handbrake/media")

timed() { # FILE COMMAND... -> appends "cpu" seconds to FILE
    local file=$1
    shift
    /usr/bin/time -o "$work/time" -f "%U %S" "$@" >/dev/null 2>"$work/log" || {
        cat "$work/log" >&2
        return 1
    }
    awk '{ print $1 + $2 }' "$work/time" >>"$file"
}

frames() { ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
    -of csv=p=0 "$1"; }

# Both outputs are judged as they would be watched: brought back to the source's size with the
# same Lanczos scaler, so that neither side's own choice of scaler is also the yardstick, and
# compared frame by frame with the source. Frames are paired by their number: the source keeps
# millisecond times and an MP4 exact thirtieths, and pairing by time would match every third
# frame with its neighbour.
quality() { # OUTPUT SOURCE -> "ssim psnr"
    ffmpeg -nostdin -hide_banner -i "$1" -i "$2" -lavfi \
        "[0:v]scale=1920:1080:flags=lanczos,settb=1/30,setpts=N,split[o1][o2];[1:v]settb=1/30,setpts=N,split[r1][r2];[o1][r1]ssim;[o2][r2]psnr" \
        -f null - 2>&1 | awk '/ SSIM / { sub("All:", "", $(NF - 1)); s = $(NF - 1) }
            / PSNR / { for (i = 1; i <= NF; i++) if ($i ~ /^average:/) { sub("average:", "", $i); p = $i } }
            END { print s, p }'
}

row_field() { sqlite3 "$database" "select $2 from tbl_OutputCategories where id = $1"; }

# Appends "cpu bytes ssim psnr frames" per pair to $work/mivora.txt and $work/handbrake.txt.
measure() { # ROW_ID HANDBRAKE_PRESET SOURCE
    local id=$1 preset=$2 source=$3 args box extension side
    args=$(row_field "$id" args)
    extension=$(row_field "$id" extension)
    box=$(awk '{ for (i = 1; i < NF; i++) if ($i == "-s") print $(i + 1) }' <<<"$args")
    # The words a conversion of this source runs, from the program's own fitting.
    local -a words handbrake
    mapfile -t words < <("$build/bench/handbrake/bench_presetwords" "$args" 1920x1080)
    words+=(-an)
    handbrake=(HandBrakeCLI --preset "$preset" --no-comb-detect --no-deinterlace --no-decomb
        --no-bwdif --crop-mode none --maxWidth "${box%x*}" --maxHeight "${box#*x}" -a none)
    rm -f "$work"/*.txt
    for _ in $(seq "$pairs"); do
        rm -f "$work"/out.*
        timed "$work/mivora-cpu.txt" ffmpeg -nostdin -n -i "$source" "${words[@]}" "$work/out.mivora.$extension"
        timed "$work/handbrake-cpu.txt" "${handbrake[@]}" -i "$source" -o "$work/out.handbrake.$extension"
        for side in mivora handbrake; do
            echo "$(stat -c %s "$work/out.$side.$extension") $(quality "$work/out.$side.$extension" "$source")" \
                "$(frames "$work/out.$side.$extension")" >>"$work/$side-out.txt"
        done
    done
    for side in mivora handbrake; do
        paste -d ' ' "$work/$side-cpu.txt" "$work/$side-out.txt" >"$work/$side.txt"
    done
}

# One table line: the per-pair ratios mivora / handbrake as "median (min-max)", and a verdict.
judge() { # ROW_ID HANDBRAKE_PRESET SOURCE_FRAMES -> the line; appends a failure to $work/failed
    paste -d ' ' "$work/mivora.txt" "$work/handbrake.txt" | awk -v id="$1" -v preset="$2" \
        -v frames="$3" -v failed="$work/failed" '
        function spread(c, f,    n, i, j, t, v) {
            n = 0
            for (i = 1; i <= NR; i++) v[++n] = r[i, c]
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
            m[c] = (v[int((n + 1) / 2)] + v[int(n / 2) + 1]) / 2
            return sprintf(f " (" f "-" f ")", m[c], v[1], v[n])
        }
        { for (c = 1; c <= 4; c++) r[NR, c] = $c / $(c + 5); same = same && $5 == frames && $10 == frames }
        BEGIN { same = 1 }
        END {
            # SSIM and PSNR ratios of equal pictures differ in the fourth or fifth place.
            size = spread(2, "%.3f"); cpu = spread(1, "%.3f"); ssim = spread(3, "%.5f")
            psnr = spread(4, "%.4f")
            why = ""
            if (m[2] > 0.95) why = why " size"
            if (m[1] > 1.0) why = why " CPU"
            if (m[3] < 1.0) why = why " SSIM"
            if (m[4] < 1.0) why = why " PSNR"
            if (!same) why = why " frames"
            printf "%-6s %-30s %-22s %-22s %-26s %-24s %s\n", id, preset, size, cpu, ssim, psnr,
                why == "" ? "met" : "NOT met:" why
            if (why != "") print id, why >> failed
        }'
}

header() { printf "%-6s %-30s %-22s %-22s %-26s %-24s %s\n" row HandBrake "size ratio" \
    "CPU ratio" "SSIM ratio" "PSNR ratio" verdict; }

: >"$work/failed"
for entry in "${sources[@]}"; do
    name=${entry%% *}
    source=${entry#* }
    source_frames=$(frames "$source")
    echo
    echo "== source \"$name\" ($source_frames frames): mivora / handbrake, median (min-max) of $pairs alternating pairs"
    header
    for comparison in "${comparisons[@]}"; do
        ids=${comparison%%|*}
        preset=${comparison#*|}
        measure "${ids%% *}" "$preset" "$source"
        judge "${ids%% *}" "$preset" "$source_frames"
    done
done

echo
echo "== verdict per row, over all ${#sources[@]} sources (goal: size <= 0.95, CPU <= 1.0, SSIM and PSNR >= 1)"
for comparison in "${comparisons[@]}"; do
    ids=${comparison%%|*}
    preset=${comparison#*|}
    misses=$(awk -v id="${ids%% *}" '$1 == id { $1 = ""; print }' "$work/failed" | tr -s ' ' '\n' |
        awk NF | sort | uniq -c | awk 'NF { printf " %s on %d", $2, $1 }')
    verdict="met on every source"
    [[ -z $misses ]] || verdict="NOT met:$misses source(s)"
    printf "%-40s %-30s %s\n" "$ids" "$preset" "$verdict"
done
