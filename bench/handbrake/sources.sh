# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by run.sh: the set of 1080p30 sources every row is judged on, made once into a media
# folder and kept. Footage is cut from photographs Debian ships, moved as a camera would move:
# each is framed on a picture twice the output's size and scaled down with Lanczos, so that a
# pan of an odd number of pixels lands between the output's pixels as real motion does. Light
# grain changes on every frame, as on a camera's sensor. One source is the moving test pattern
# the rows were first measured on; tuning on it alone made rows that lost on footage.

photo_package=lomiri-wallpapers-16.04
seconds=5
shot_seconds=$(awk -v s="$seconds" 'BEGIN { print s / 3 }')

# The package is unpacked into the media folder, not installed: the benchmark needs five files.
photos() { # MEDIA -> the folder holding the photographs
    local media=$1 unpacked="$1/photos"
    if [[ ! -d $unpacked/usr/share/backgrounds ]]; then
        (cd "$media" && apt-get download "$photo_package" >/dev/null 2>&1) || {
            echo "cannot download $photo_package for the footage" >&2
            return 1
        }
        dpkg-deb -x "$media/$photo_package"_*.deb "$unpacked.part"
        rm -f "$media/$photo_package"_*.deb
        mv "$unpacked.part" "$unpacked"
    fi
    echo "$unpacked/usr/share/backgrounds"
}

# Near-lossless, so that the source's own coding is not what either side is measured against.
keep_source() { # FILE FFMPEG_ARGS...
    local file=$1
    shift
    ffmpeg -v error -nostdin -y "$@" -r 30 -t "$seconds" -c:v libx264 -preset veryfast -crf 4 \
        -pix_fmt yuv420p "$file.part.mkv" || return 1
    mv "$file.part.mkv" "$file"
}

grain='noise=alls=3:allf=t+u'
# The working frame is 3840x2160; EXPR moves its crop on the picture, n counting frames.
framed() { # WIDTH X_EXPR Y_EXPR -> a filter chain from one still to 1080p frames
    echo "scale=$1:-2:flags=lanczos,crop=3840:2160:x='$2':y='$3',scale=1920:1080:flags=lanczos,$grain"
}

make_sources() { # MEDIA -> prints "NAME FILE" for each source, making the missing ones
    local media=$1 dir
    mkdir -p "$media"
    local pattern="$media/pattern.mkv" pan="$media/pan.mkv" zoom="$media/zoom.mkv"
    local cuts="$media/cuts.mkv" fast="$media/fast-motion.mkv"
    [[ -f $pattern ]] ||
        keep_source "$pattern" -f lavfi -i "testsrc2=s=1920x1080:r=30,noise=alls=4:allf=t+u"
    if [[ ! -f $pan || ! -f $zoom || ! -f $cuts || ! -f $fast ]]; then
        dir=$(photos "$media")
    fi
    local still=(-framerate 30 -loop 1 -i)
    # A slow pan over a mountain meadow and autumn woods: 2.5 pixels a frame.
    [[ -f $pan ]] || keep_source "$pan" "${still[@]}" "$dir/aitzgorri_by_Aitzol_Berasategi.jpg" \
        -vf "$(framed 4800 '5*n' '(ih-2160)/2')"
    # A steady zoom into rock and snow, a quarter closer over the clip; each frame is scaled anew.
    [[ -f $zoom ]] || keep_source "$zoom" "${still[@]}" "$dir/picosdeeuropa_by_Aitzol_Berasategi.jpg" \
        -vf "scale=w='trunc(3840*(1+0.05*t)/2)*2':h=-2:eval=frame:flags=lanczos,crop=3840:2160,scale=1920:1080:flags=lanczos,$grain"
    # Three shots with hard cuts: a mountain stream, leaves against the sky, a sunset, each
    # panned its own way. The shots are kept apart and joined without coding them again.
    if [[ ! -f $cuts ]]; then
        local shot list="$media/cuts.txt"
        local -a shots=("life_by_Aitzol_Berasategi.jpg|$(framed 4800 '5*n' '(ih-2160)/2')"
            "Dragonfly_by_Bolly.jpg|$(framed 4400 '(iw-3840)/2' '9*n')"
            "sunset_by_Aitzol_Berasategi.jpg|$(framed 4600 'iw-3840-3*n' '(ih-2160)/3')")
        : >"$list"
        for shot in 0 1 2; do
            seconds=$shot_seconds keep_source "$media/shot$shot.mkv" "${still[@]}" \
                "$dir/${shots[shot]%%|*}" -vf "${shots[shot]#*|}" || return 1
            echo "file 'shot$shot.mkv'" >>"$list"
        done
        ffmpeg -v error -nostdin -y -f concat -i "$list" -c copy "$cuts.part.mkv" || return 1
        mv "$cuts.part.mkv" "$cuts"
        rm -f "$list" "$media"/shot?.mkv
    fi
    # A fast, shaking swing across a field of dandelions: up to 37 pixels a frame sideways and
    # 26 up and down.
    [[ -f $fast ]] || keep_source "$fast" "${still[@]}" "$dir/seeding_by_Clements_Engelhardt.jpg" \
        -vf "$(framed 5312 '(iw-3840)/2*(1+sin(n/10))' '(ih-2160)/2*(1+sin(n/4)/2)')"
    printf '%s %s\n' pattern "$pattern" pan "$pan" zoom "$zoom" cuts "$cuts" fast-motion "$fast"
}
