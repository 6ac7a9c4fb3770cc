-- SPDX-License-Identifier: GPL-3.0-or-later
-- Mivora preset database.
--
-- The build turns this file into data.db with `sqlite3 data.db < data.sql`.
-- The program reads every table with SELECT * and takes the values by
-- position, so the column order below is part of the contract: add new
-- columns only at the end, never in between.
--
-- Conventions that the conversion code relies on (keep them when adding
-- presets):
--
--   * args is the FFmpeg argument text that goes between "-i <input>" and
--     the output path. The program splits it at every single blank and
--     cannot quote, so no argument may contain a blank, and two blanks in a
--     row would produce an empty argument. No -y, -n, -i or output file.
--
--   * A video preset starts with "-s WxH". That size is a box, not a frame
--     size: before each run the program replaces the pair with one "-vf"
--     filter chain that deinterlaces frames flagged interlaced and fits the
--     picture as it is shown (rotated, pixel shape applied) into the box,
--     never enlarged, both sides even, with square pixels. A box names a
--     class of size, not an orientation: a picture taller than wide is
--     fitted into a landscape box turned upright (1280x720 becomes 720x1280),
--     so a portrait phone clip keeps its full size. Tall and square boxes
--     (1080x1920, 480x480) are used as they are. A preset's own "-vf"
--     filters are added to the end of that chain.
--
--   * "-keep_box_orientation" anywhere in args is a word for the program,
--     not for FFmpeg: it is removed before every run, and a video preset
--     with it keeps its box as given for every picture. It is for devices
--     whose screen has one orientation; say "landscape only" in their
--     description.
--
--   * A video preset that copies the picture ("-c copy", "-c:v copy" or
--     "-vcodec copy") keeps the source's frame exactly: FFmpeg cannot filter
--     a copied stream, so the program drops the box and builds no chain.
--     The preset still starts with "-s WxH", like every video preset.
--
--   * "-fpsmax N" in such a preset becomes a filter dividing the source's
--     frame rate by the smallest whole number that brings it to N or below
--     (60 -> 30, 59.94 -> 29.97, 50 -> 25 under 30), so frames are dropped
--     evenly.
--
--   * "-fs SIZE" (FFmpeg's own words: "10M" is 10,000,000 bytes, "10Mi"
--     10 x 2^20) makes a size-limited row. FFmpeg's -fs would cut the file
--     short, so the program replaces it: from the source's duration it gives
--     the video the bit rate that fills 95% of SIZE once the sound's "-b:a"
--     is paid for (with -maxrate and -bufsize to match, in place of any
--     -crf), and converts in two passes. The row's own "-b:v" is the most
--     the video gets. A source too long for 100 kbit/s of video, or of
--     unknown length, is refused with a message instead of being converted
--     over the size. Such a row names no -crf and uses an encoder that reads
--     FFmpeg's -pass (libx264).
--
--   * An audio preset starts with "-vn". One whose container holds a
--     cover picture (MP3, M4A, FLAC) also says how the picture is written:
--     "-c:v copy -disposition:v attached_pic" right after "-vn -sn". When
--     the source has cover art in PNG or JPEG, the program replaces the
--     "-vn" (which would block even a picture mapped by name) with maps of
--     the source's first sound and its cover; otherwise "-vn" stays and the
--     picture words do nothing.
--
--   * A preset that must keep an exact frame size (the DVD-compliant ones)
--     contains "-aspect"; the program then leaves the text alone, except
--     that a source without picture gets a black picture of the "-s" size,
--     mapped with the source's sound (the preset's own -map pairs are
--     dropped), so the disc still has the picture it needs.
--
--   * When the source has no picture, the program appends "-vn" to any
--     other video preset, so every video preset must still make a sensible
--     file from sound alone. A music file's cover art is no picture here.
--
--   * HDR sources (PQ or HLG) are tone-mapped to BT.709 before the picture
--     is fitted, except by a preset whose -pix_fmt has 10 bits or more,
--     which keeps the source's HDR; an "-aspect" preset gets the tone
--     mapping at the start of its own -vf. A 10-bit libx265 preset also
--     gets the source's mastering display and light levels (HDR10) joined
--     onto its "-x265-params" value with ':', so any x265 parameters go in
--     that one option.
--
--   * Category ids 7 (video DVD) and 36 (audio CD) are hard-wired in the
--     interface: choosing them ends the run with a disc burn. Never renumber
--     them.
--
-- Ids: file-format categories use 1-36 (video 1-19, audio 20-35, audio CD
-- 36), device makers 101 and up. An output's id is its category id times
-- 100 plus its number inside the category (703 = third DVD output), which
-- keeps ids stable when a category gains outputs.
--
-- count starts at 0 everywhere: it records how often the user picked a row,
-- and lists are ordered by count first, default_pos second.
--
-- Images are relative to the QML folder. Naming: images/icons/<maker>.png,
-- images/icons/<device>.png, images/icons/<format>.png and
-- images/icons/<format>-<quality>.png, where quality is an audio bit rate
-- (32, 48, 64, 96, 128, 192, 256, 320) or a video size class (low, tv, ntsc,
-- pal, 720p, 1080p). Single-output formats reuse the format image.

-- Checked while building, so that an output row naming a category that does
-- not exist stops the build instead of becoming an unreachable preset.
PRAGMA foreign_keys = ON;

BEGIN TRANSACTION;

CREATE TABLE tbl_AddCategories (
    id INTEGER PRIMARY KEY,
    name TEXT,
    kind TEXT,
    image TEXT,
    open_title TEXT,
    open_filter TEXT
);

CREATE TABLE tbl_FormatCategories (
    id INTEGER PRIMARY KEY,
    name TEXT,
    device INTEGER NOT NULL DEFAULT 0,
    image TEXT,
    count INTEGER NOT NULL DEFAULT 0,
    default_pos INTEGER NOT NULL,
    description TEXT
);

CREATE TABLE tbl_OutputCategories (
    id INTEGER PRIMARY KEY,
    name TEXT,
    format INTEGER NOT NULL REFERENCES tbl_FormatCategories(id),
    image TEXT,
    extension TEXT,
    count INTEGER NOT NULL DEFAULT 0,
    default_pos INTEGER NOT NULL,
    description TEXT,
    args TEXT
);

-- Every output page looks its rows up by owning category.
CREATE INDEX idx_OutputCategories_format ON tbl_OutputCategories(format);


-- ---------------------------------------------------------------------------
-- Add tab
-- ---------------------------------------------------------------------------
-- Row order matters and there is no ORDER BY: the File menu's "Add Audio
-- File" and "Add Video File" entries use the first and second row.
--
-- Together the two filters offer every extension the drop target accepts,
-- except cda: CD tracks are read through the CD dialog, not as files.
-- Containers that hold either sound or pictures appear where people look
-- for them: ogg and webm in both lists (music downloads often come as
-- .webm), mka with audio, mkv and mp4 with video. "All Files" stays
-- available for oddly named files that FFmpeg can still read.

INSERT INTO tbl_AddCategories (id, name, kind, image, open_title, open_filter) VALUES
(1, 'Audio File', 'audio', 'images/icons/audio-file.png', 'Open Audio Files',
 'Audio Files (*.aa *.aac *.aax *.aif *.aifc *.aiff *.amr *.f4a *.f4b *.flac *.m1a *.m2a *.m4a *.m4b *.m4p *.m4r *.mka *.mp1 *.mp2 *.mp3 *.mpa *.oga *.ogg *.qcp *.ra *.ram *.spx *.wav *.webm *.wma);;All Files (*)'),
(2, 'Video File', 'video', 'images/icons/video-file.png', 'Open Video Files',
 'Video Files (*.3g2 *.3gp *.avi *.divx *.f4p *.f4v *.flv *.m1v *.m2ts *.m4v *.mk3d *.mkv *.mov *.mp4 *.mpeg *.mpg *.mpv *.mts *.ogg *.ogv *.ogx *.qt *.rm *.swf *.vob *.webm *.wmv *.xvid);;All Files (*)');


-- ---------------------------------------------------------------------------
-- Categories
-- ---------------------------------------------------------------------------
-- The format grid shows eight icons before it needs scrolling, so the
-- default order puts the everyday targets and the two disc burns first.

INSERT INTO tbl_FormatCategories (id, name, device, image, default_pos, description) VALUES
-- video files
( 1, 'MP4',      0, 'images/icons/mp4.png',       1, 'H.264 video with AAC sound: plays almost everywhere (AV1 for new devices)'),
( 2, 'MKV',      0, 'images/icons/mkv.png',       3, 'Matroska with H.264 video and AAC sound, surround kept up to 5.1'),
( 3, 'AVI',      0, 'images/icons/avi.png',       9, 'Xvid-compatible MPEG-4 video with MP3 sound for older players'),
( 4, 'MOV',      0, 'images/icons/mov.png',       7, 'QuickTime movie with H.264 video and AAC sound'),
( 5, 'WMV',      0, 'images/icons/wmv.png',      13, 'Windows Media Video 8 with WMA sound'),
( 6, 'WebM',     0, 'images/icons/webm.png',     11, 'VP9 or AV1 video with Opus sound for the web'),
( 7, 'DVD',      0, 'images/icons/dvd.png',       5, 'Burn a video DVD that plays in DVD players'),
( 8, 'MPEG-2',   0, 'images/icons/mpeg2.png',    16, 'MPEG-2 program stream, DVD-ready or HD'),
( 9, 'HEVC',     0, 'images/icons/hevc.png',     12, 'H.265 video with AAC sound in MP4: smaller files'),
(10, '3GP',      0, 'images/icons/3gp.png',      21, 'MPEG-4 video with AAC sound for older mobile phones'),
(11, 'OGV',      0, 'images/icons/ogv.png',      22, 'Ogg with Theora video and Vorbis sound'),
(12, 'GIF',      0, 'images/icons/gif.png',      24, 'Animated GIF: a short silent loop for chats and web pages'),
-- audio files
(20, 'MP3',      0, 'images/icons/mp3.png',       2, 'MP3 audio'),
(21, 'AAC',      0, 'images/icons/aac.png',       4, 'AAC audio in an M4A file'),
(22, 'OGG',      0, 'images/icons/ogg.png',      14, 'Ogg Vorbis audio'),
(23, 'Opus',     0, 'images/icons/opus.png',     15, 'Opus audio: best quality at low bit rates'),
(24, 'FLAC',     0, 'images/icons/flac.png',     10, 'Lossless FLAC audio'),
(25, 'WAV',      0, 'images/icons/wav.png',       8, 'Uncompressed 16-bit PCM audio'),
(26, 'WMA',      0, 'images/icons/wma.png',      17, 'Windows Media Audio'),
(27, 'AC3',      0, 'images/icons/ac3.png',      18, 'Dolby Digital audio, surround kept'),
(28, 'ALAC',     0, 'images/icons/alac.png',     19, 'Apple Lossless audio in an M4A file'),
(29, 'Ringtone', 0, 'images/icons/m4r.png',      20, 'iPhone ringtone (M4R), first 40 seconds'),
(30, 'Original sound', 0, 'images/icons/audio-file.png', 23, 'The sound exactly as it is, without re-encoding (MKA)'),
-- disc burns
(36, 'Audio CD', 0, 'images/icons/audio-cd.png',  6, 'Burn an audio CD that plays in CD players');

INSERT INTO tbl_FormatCategories (id, name, device, image, default_pos, description) VALUES
(101, 'Apple',       1, 'images/icons/apple.png',       1, 'iPhone, iPad and Apple TV'),
(102, 'Samsung',     1, 'images/icons/samsung.png',     2, 'Galaxy phones and tablets'),
(103, 'Google',      1, 'images/icons/google.png',      6, 'Pixel phones and tablet, Chromecast and Google TV'),
(104, 'Android',     1, 'images/icons/android.png',     3, 'Any Android phone or tablet'),
(105, 'PlayStation', 1, 'images/icons/playstation.png', 7, 'PlayStation consoles (USB media player)'),
(106, 'Xbox',        1, 'images/icons/xbox.png',        8, 'Xbox consoles (Media Player app)'),
(107, 'Smart TV',    1, 'images/icons/smart-tv.png',    4, 'Television USB playback and streaming sticks'),
(108, 'Web',         1, 'images/icons/web.png',         5, 'Video sites, social media and e-mail');


-- ---------------------------------------------------------------------------
-- Video format outputs
-- ---------------------------------------------------------------------------
-- Quality classes: 1080p box 1920x1080, 720p box 1280x720, SD ("tv") box
-- 854x480, low box 640x360. Highest quality comes first because that is
-- what most people pick today.
--
-- H.264 is encoded with CRF (constant quality) capped by -maxrate/-bufsize,
-- so simple pictures stay small and busy ones cannot blow up the bit rate
-- beyond what the size class needs. The caps sit above what ordinary
-- detailed footage needs at each size (1080p 10-12 Mbit/s, 720p 7-8, SD
-- 3-3.5, 360p 1.5), so the CRF decides the quality and the cap only stops
-- grain, noise and confetti from making the file explode; the buffer is
-- twice the cap. x264's medium preset throughout: the faster presets save
-- less time than they cost in size at these resolutions. -pix_fmt yuv420p is forced because
-- hardware decoders refuse 4:2:2/4:4:4 or 10-bit sources re-encoded as such.
-- +faststart moves the index to the front so files start playing at once
-- when streamed or opened over a network; every MP4-family file (mp4, mov,
-- m4a, m4r, 3gp) gets it. Every H.264 row names its profile and level,
-- because players that check the header before playing refuse a level they
-- do not know, and x264 keeps its reference frames within the level it
-- writes: 4.2 for 1080p (up to 60 frames/s), 3.2 for 720p60, 3.1 for SD and
-- 360p at up to 60 frames/s, lower only where the row caps the frame rate.
--
-- Every video preset names its streams: the first real picture stream
-- (0:V skips cover art, which MP4 and friends would otherwise try to store
-- as a video track and fail on, as with most downloaded MP3s) and the first
-- sound stream. The trailing "?" makes each optional, so a silent clip and
-- an MP3 with a cover both convert; a music file then simply gives a
-- sound-only file, the same as when the source has no picture at all.
-- Subtitle tracks are not carried over.
--
-- Sound in the consumer formats is mixed down to stereo (-ac 2): players
-- and phones handle it everywhere, and surround at these bit rates would
-- sound worse than good stereo. It is also resampled to 48 kHz, the rate of
-- sound for pictures: the encoders otherwise keep the source's rate, and at
-- 8 or 16 kHz their bit-rate tables stop far below the rate a row promises
-- (an 8 kHz phone recording would become 64 kbps MP3 whatever the row says).

INSERT INTO tbl_OutputCategories (id, name, format, image, extension, default_pos, description, args) VALUES
-- MP4 (H.264 + AAC). Main profile, so that old and cheap devices can play
-- them too. The 1080p and 720p rows are the general-purpose ones and are
-- tuned against the best dedicated converters on footage (see
-- bench/handbrake: pans, a zoom, cuts and fast motion over photographs
-- with grain, and a test pattern). x264's fast preset with medium's
-- sub-pixel refinement and three reference frames; without psycho-visual
-- tuning, which spends bits on keeping grain's energy rather than on the
-- picture, and with adaptive quantisation that leans towards dark areas at
-- 0.8 strength, which leaves textured shots (water over rock, leaves) the
-- detail psycho-visual tuning would have kept. The quality setting sits
-- where the worst of those sources still matches the converters' SSIM and
-- PSNR. Their ceilings are the Main-profile limits of the classic 1080p30
-- and 720p30 levels, so the quality setting decides and a ceiling only
-- catches the worst moments.
(101, 'Full HD (1080p)', 1, 'images/icons/mp4-1080p.png', 'mp4', 1, 'H.264 Main, up to 1920x1080, AAC 192 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset fast -x264-params psy=0:aq-mode=3:aq-strength=0.8:subme=7:ref=3 -profile:v main -level:v 4.2 -crf 22.2 -maxrate 20000k -bufsize 25000k -g 300 -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(102, 'HD (720p)',       1, 'images/icons/mp4-720p.png',  'mp4', 2, 'H.264 Main, up to 1280x720, AAC 160 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset fast -x264-params psy=0:aq-mode=3:aq-strength=0.8:subme=7:ref=3 -profile:v main -level:v 3.2 -crf 21.2 -maxrate 14000k -bufsize 14000k -g 300 -pix_fmt yuv420p -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),
(103, 'SD (480p)',       1, 'images/icons/mp4-tv.png',    'mp4', 3, 'H.264 Main, up to 854x480, AAC 128 kbps',
 '-s 854x480 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v main -level:v 3.1 -crf 23 -maxrate 3000k -bufsize 6000k -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 -ar 48000 -movflags +faststart'),
(104, 'Low (360p)',      1, 'images/icons/mp4-low.png',   'mp4', 4, 'H.264 Main, up to 640x360, AAC 96 kbps',
 '-s 640x360 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v main -level:v 3.1 -crf 24 -maxrate 1500k -bufsize 3000k -pix_fmt yuv420p -c:a aac -b:a 96k -ac 2 -ar 48000 -movflags +faststart'),

-- AV1: about a third smaller than HEVC at the same quality and free of
-- licence fees; phones, browsers and TVs from about 2021 on decode it in
-- hardware. SVT-AV1's preset 8 encodes 1080p at a usable speed on ordinary
-- processors. It needs at least 64 pixels on each side, which every
-- picture worth converting has.
(105, 'AV1 (1080p)',     1, 'images/icons/mp4-1080p.png', 'mp4', 5, 'AV1, up to 1920x1080, AAC 192 kbps, for devices from about 2021',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libsvtav1 -preset 8 -crf 32 -maxrate 6000k -bufsize 12000k -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),

-- Same as source: picture and sound copied into the new container without
-- re-encoding, so nothing is lost and it takes seconds (the box is ignored,
-- see the header). MP4 takes the first picture and sound stream, as the other
-- MP4 rows do. The program copies only what MP4's players play: H.264,
-- H.265, AV1 or MPEG-4 pictures (any other is refused before the run, in
-- plain words), and AAC, MP3, AC-3, E-AC-3 or ALAC sound; other sound is
-- re-encoded to stereo AAC.
(106, 'Same as source', 1, 'images/icons/mp4.png', 'mp4', 6, 'No re-encoding of the picture: H.264, H.265, AV1 or MPEG-4 copied unchanged; sound MP4 players refuse becomes AAC',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c copy -movflags +faststart'),

-- MKV: people choose Matroska for home-theatre libraries, so the sound keeps
-- up to 5.1 channels: aformat picks the nearest of mono, stereo and 5.1 for
-- each source, folding 7.1 (which few players decode in AAC, and which
-- would leave each channel too few bits) to 5.1 without ever spreading
-- stereo over six channels. The bit rates are for 5.1 (about 64 kbps a
-- channel at 1080p); stereo simply gets plenty. The 1080p row's picture is
-- tuned like the MP4 rows' (see there), at medium's own searches: on the
-- same footage it matches the dedicated converters' SSIM and PSNR in a
-- smaller file and less time.
(201, 'Full HD (1080p)', 2, 'images/icons/mkv-1080p.png', 'mkv', 1, 'H.264 High, up to 1920x1080, AAC 384 kbps up to 5.1',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -x264-params psy=0:aq-mode=3:aq-strength=0.8 -profile:v high -level:v 4.2 -crf 22.4 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -af aformat=channel_layouts=mono|stereo|5.1 -c:a aac -b:a 384k -ar 48000'),
(202, 'HD (720p)',       2, 'images/icons/mkv-720p.png',  'mkv', 2, 'H.264 High, up to 1280x720, AAC 320 kbps up to 5.1',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 3.2 -crf 21 -maxrate 8000k -bufsize 16000k -pix_fmt yuv420p -af aformat=channel_layouts=mono|stereo|5.1 -c:a aac -b:a 320k -ar 48000'),
(203, 'SD (480p)',       2, 'images/icons/mkv-tv.png',    'mkv', 3, 'H.264 High, up to 854x480, AAC 256 kbps up to 5.1',
 '-s 854x480 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 3.1 -crf 22 -maxrate 3500k -bufsize 7000k -pix_fmt yuv420p -af aformat=channel_layouts=mono|stereo|5.1 -c:a aac -b:a 256k -ar 48000'),
-- Same as source, as for MP4 above, but Matroska keeps every track: all
-- pictures, sounds and subtitles, and attached fonts. Only data tracks
-- (time codes and camera metadata in MOV and MP4 files) are left out, since
-- Matroska cannot store them and would refuse the whole file. MP4's own
-- subtitle format becomes SubRip, and frames without time stamps (AVI with
-- B-frames, MPEG program streams) get them generated while read: the
-- program does both for every copied picture.
(204, 'Same as source', 2, 'images/icons/mkv.png', 'mkv', 4, 'No re-encoding: every track copied unchanged, no quality lost',
 '-s 1920x1080 -map 0 -map -0:d? -c copy'),

-- AVI: meant for DVD players and TVs with "DivX/Xvid" support, which expect
-- MPEG-4 Part 2 tagged XVID (upper case: some players compare the FourCC
-- exactly) and MP3 sound, at most 30 frames/s, and at most 720x576 in
-- standard definition (hence the 720x480 box instead of 854x480). The quality scale
-- (-q:v) is capped by -maxrate/-bufsize near the limits of the Xvid Home
-- Theater and HD 720 player profiles (about 4.8 and 9.7 Mbit/s peak, 3 and
-- 6 Mbit buffers), which the encoder honours even in its quality mode.
-- The extra encoder switches (rate-distortion macroblock decision, four motion vectors,
-- trellis) cost little time and buy visibly cleaner pictures. Those player
-- profiles are landscape: a portrait source is fitted into the box as it
-- stands.
(301, 'HD (720p)',       3, 'images/icons/avi-720p.png',  'avi', 1, 'Xvid-compatible MPEG-4, up to 1280x720, MP3 192 kbps, landscape only',
 '-s 1280x720 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v mpeg4 -vtag XVID -q:v 3 -maxrate 5000k -bufsize 6000k -fpsmax 30 -mbd rd -flags +mv4+aic -trellis 1 -g 250 -c:a libmp3lame -b:a 192k -ac 2 -ar 48000'),
(302, 'SD (480p)',       3, 'images/icons/avi-tv.png',    'avi', 2, 'Xvid-compatible MPEG-4, up to 720x480, MP3 160 kbps, landscape only',
 '-s 720x480 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v mpeg4 -vtag XVID -q:v 4 -maxrate 4000k -bufsize 3000k -fpsmax 30 -mbd rd -flags +mv4+aic -trellis 1 -g 250 -c:a libmp3lame -b:a 160k -ac 2 -ar 48000'),
(303, 'Low (360p)',      3, 'images/icons/avi-low.png',   'avi', 3, 'Xvid-compatible MPEG-4, up to 640x360, MP3 128 kbps, landscape only',
 '-s 640x360 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v mpeg4 -vtag XVID -q:v 5 -maxrate 2000k -bufsize 2000k -fpsmax 30 -mbd rd -flags +mv4+aic -trellis 1 -g 250 -c:a libmp3lame -b:a 128k -ac 2 -ar 48000'),

-- MOV: same encoding as MP4; QuickTime and editing software on the Mac want
-- the .mov container.
(401, 'Full HD (1080p)', 4, 'images/icons/mov-1080p.png', 'mov', 1, 'H.264 High, up to 1920x1080, AAC 192 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 10000k -bufsize 20000k -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(402, 'HD (720p)',       4, 'images/icons/mov-720p.png',  'mov', 2, 'H.264 High, up to 1280x720, AAC 160 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 3.2 -crf 22 -maxrate 7000k -bufsize 14000k -pix_fmt yuv420p -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),
(403, 'SD (480p)',       4, 'images/icons/mov-tv.png',    'mov', 3, 'H.264 Main, up to 854x480, AAC 128 kbps',
 '-s 854x480 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v main -level:v 3.1 -crf 23 -maxrate 3000k -bufsize 6000k -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 -ar 48000 -movflags +faststart'),

-- WMV: Windows Media Video 8 is the newest WMV flavour FFmpeg can write; it
-- plays in every Windows Media Player since XP. It has no quality mode
-- worth using, so these are plain bit rates. A key frame every 150 frames
-- (5-6 seconds) instead of FFmpeg's default 12 puts the bits into the
-- pictures while seeking stays quick; the same holds for OGV and 3GP. The WMA encoder stops at
-- 48 kHz and does not pick a rate by itself, hence -ar 44100.
(501, 'HD (720p)',       5, 'images/icons/wmv-720p.png',  'wmv', 1, 'WMV 8 at 4 Mbit/s, up to 1280x720, WMA 192 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v wmv2 -b:v 4000k -g 150 -c:a wmav2 -b:a 192k -ac 2 -ar 44100'),
(502, 'SD (480p)',       5, 'images/icons/wmv-tv.png',    'wmv', 2, 'WMV 8 at 2 Mbit/s, up to 854x480, WMA 128 kbps',
 '-s 854x480 -map 0:V:0? -map 0:a:0? -c:v wmv2 -b:v 2000k -g 150 -c:a wmav2 -b:a 128k -ac 2 -ar 44100'),
(503, 'Low (360p)',      5, 'images/icons/wmv-low.png',   'wmv', 3, 'WMV 8 at 1 Mbit/s, up to 640x360, WMA 96 kbps',
 '-s 640x360 -map 0:V:0? -map 0:a:0? -c:v wmv2 -b:v 1000k -g 150 -c:a wmav2 -b:a 96k -ac 2 -ar 44100'),

-- WebM: VP9 in constrained-quality mode, CRF values as recommended for
-- each height. In that mode -b:v is the ceiling (libvpx ignores
-- -maxrate/-bufsize without a target bit rate), set at about half the H.264
-- cap of the same size. -cpu-used 4 with row multithreading keeps
-- VP9, which is slow by nature, at a bearable speed. Opus has no surround
-- layout that every source maps to, so it gets stereo.
(601, 'Full HD (1080p)', 6, 'images/icons/webm-1080p.png', 'webm', 1, 'VP9, up to 1920x1080, Opus 128 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libvpx-vp9 -crf 31 -b:v 6000k -deadline good -cpu-used 4 -row-mt 1 -pix_fmt yuv420p -c:a libopus -b:a 128k -ac 2 -ar 48000'),
(602, 'HD (720p)',       6, 'images/icons/webm-720p.png',  'webm', 2, 'VP9, up to 1280x720, Opus 128 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libvpx-vp9 -crf 32 -b:v 4000k -deadline good -cpu-used 4 -row-mt 1 -pix_fmt yuv420p -c:a libopus -b:a 128k -ac 2 -ar 48000'),
(603, 'SD (480p)',       6, 'images/icons/webm-tv.png',    'webm', 3, 'VP9, up to 854x480, Opus 96 kbps',
 '-s 854x480 -map 0:V:0? -map 0:a:0? -c:v libvpx-vp9 -crf 33 -b:v 1800k -deadline good -cpu-used 4 -row-mt 1 -pix_fmt yuv420p -c:a libopus -b:a 96k -ac 2 -ar 48000'),
(604, 'Low (360p)',      6, 'images/icons/webm-low.png',   'webm', 4, 'VP9, up to 640x360, Opus 64 kbps',
 '-s 640x360 -map 0:V:0? -map 0:a:0? -c:v libvpx-vp9 -crf 36 -b:v 900k -deadline good -cpu-used 4 -row-mt 1 -pix_fmt yuv420p -c:a libopus -b:a 64k -ac 2 -ar 48000'),
-- AV1, as in MP4 above; every current browser plays it.
(605, 'AV1 (1080p)',     6, 'images/icons/webm-1080p.png', 'webm', 5, 'AV1, up to 1920x1080, Opus 128 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libsvtav1 -preset 8 -crf 32 -maxrate 6000k -bufsize 12000k -pix_fmt yuv420p -c:a libopus -b:a 128k -ac 2 -ar 48000'),

-- DVD (id 7, burned after conversion). The captions are read by the burn
-- step: first word PAL or NTSC picks the TV system, second word 16:9 marks
-- widescreen. Keep them exactly as they are.
--
-- A DVD frame is always 720x576 (PAL) or 720x480 (NTSC) with non-square
-- pixels, so these presets carry -aspect and keep their size. The filter
-- chain first turns the source into square pixels (so anamorphic sources,
-- such as ripped DVDs, keep their true shape), fits it into the square-pixel
-- picture of the disc (1024x576 or 768x576 for PAL, 854x480 or 640x480 for
-- NTSC), fills the rest with black bars instead of stretching, and finally
-- squeezes that into the DVD frame; -aspect then flags the display shape.
-- -target sets everything else a DVD player insists on (MPEG-2 program
-- stream, frame rate, GOP, 48 kHz AC-3, buffer and mux rates).
--
-- Bit rates: the disc check accepts up to two hours on a single-layer disc
-- (4.7 GB). 4500k video plus 192k AC-3 plus multiplex overhead comes to
-- about 4.4 GB for two hours, leaving room for the DVD file system;
-- -target's default 6000k + 448k would not fit. Stereo AC-3 at 192k is what
-- commercial discs use for two-channel sound.
--
-- aresample=async=1 gives the sound evenly spaced time stamps. Without it,
-- sources whose containers round times to the millisecond (MKV above all)
-- yield AC-3 packets that step backwards by fractions of a millisecond,
-- which the DVD authoring tool complains about on every such packet.
--
-- A DVD needs pictures: a source without any (a music file) converts to a
-- sound-only MPEG file, which the authoring step then refuses. The program
-- does not add -vn here because of -aspect, and these arguments cannot
-- conjure up a picture by themselves.
(701, 'PAL 16:9',  7, 'images/icons/dvd-pal.png',  'mpg', 1, 'PAL DVD, 720x576, widescreen',
 '-s 720x576 -aspect 16:9 -map 0:V:0? -map 0:a:0? -target pal-dvd -vf scale=trunc(iw*sar/2)*2:ih,setsar=1,scale=1024:576:force_original_aspect_ratio=decrease:force_divisible_by=2,pad=1024:576:-1:-1,scale=720:576 -af aresample=async=1 -b:v 4500k -ac 2 -b:a 192k'),
(702, 'PAL 4:3',   7, 'images/icons/dvd-pal.png',  'mpg', 2, 'PAL DVD, 720x576, standard',
 '-s 720x576 -aspect 4:3 -map 0:V:0? -map 0:a:0? -target pal-dvd -vf scale=trunc(iw*sar/2)*2:ih,setsar=1,scale=768:576:force_original_aspect_ratio=decrease:force_divisible_by=2,pad=768:576:-1:-1,scale=720:576 -af aresample=async=1 -b:v 4500k -ac 2 -b:a 192k'),
(703, 'NTSC 16:9', 7, 'images/icons/dvd-ntsc.png', 'mpg', 3, 'NTSC DVD, 720x480, widescreen',
 '-s 720x480 -aspect 16:9 -map 0:V:0? -map 0:a:0? -target ntsc-dvd -vf scale=trunc(iw*sar/2)*2:ih,setsar=1,scale=854:480:force_original_aspect_ratio=decrease:force_divisible_by=2,pad=854:480:-1:-1,scale=720:480 -af aresample=async=1 -b:v 4500k -ac 2 -b:a 192k'),
(704, 'NTSC 4:3',  7, 'images/icons/dvd-ntsc.png', 'mpg', 4, 'NTSC DVD, 720x480, standard',
 '-s 720x480 -aspect 4:3 -map 0:V:0? -map 0:a:0? -target ntsc-dvd -vf scale=trunc(iw*sar/2)*2:ih,setsar=1,scale=640:480:force_original_aspect_ratio=decrease:force_divisible_by=2,pad=640:480:-1:-1,scale=720:480 -af aresample=async=1 -b:v 4500k -ac 2 -b:a 192k'),

-- MPEG-2 files. The PAL and NTSC outputs are DVD-compliant widescreen files
-- for people who author their own discs; without a disc size to respect
-- they keep -target's full 6 Mbit/s. The HD outputs are for editing and
-- broadcast tools that still want MPEG-2: MPEG-2 program stream (-f vob;
-- the plain .mpg default would be an MPEG-1 system stream) with MPEG audio
-- layer II, bit rates within MPEG-2 Main Profile at High Level. MP2 at
-- 48 kHz, because below 32 kHz it switches to a bit-rate table that stops
-- at 160 kbps. MP2 takes 16-bit samples only, so the HD outputs reduce
-- the sound to 16 bits with dither, as for the audio CD below. The HD
-- outputs keep their box as it stands: a frame taller than 1152 lines is
-- beyond MPEG-2 High Level, and the set-top boxes they are for are landscape.
(801, 'PAL (DVD)',       8, 'images/icons/mpeg2-pal.png',   'mpg', 1, 'DVD-compliant MPEG-2, 720x576, widescreen',
 '-s 720x576 -aspect 16:9 -map 0:V:0? -map 0:a:0? -target pal-dvd -vf scale=trunc(iw*sar/2)*2:ih,setsar=1,scale=1024:576:force_original_aspect_ratio=decrease:force_divisible_by=2,pad=1024:576:-1:-1,scale=720:576 -af aresample=async=1 -ac 2 -b:a 192k'),
(802, 'NTSC (DVD)',      8, 'images/icons/mpeg2-ntsc.png',  'mpg', 2, 'DVD-compliant MPEG-2, 720x480, widescreen',
 '-s 720x480 -aspect 16:9 -map 0:V:0? -map 0:a:0? -target ntsc-dvd -vf scale=trunc(iw*sar/2)*2:ih,setsar=1,scale=854:480:force_original_aspect_ratio=decrease:force_divisible_by=2,pad=854:480:-1:-1,scale=720:480 -af aresample=async=1 -ac 2 -b:a 192k'),
(803, 'Full HD (1080p)', 8, 'images/icons/mpeg2-1080p.png', 'mpg', 3, 'MPEG-2 at 12 Mbit/s, up to 1920x1080, MP2 224 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v mpeg2video -b:v 12000k -maxrate 18000k -bufsize 9781k -bf 2 -pix_fmt yuv420p -af aresample=resampler=soxr:osr=48000:osf=s16:dither_method=triangular -c:a mp2 -b:a 224k -ac 2 -ar 48000 -f vob'),
(804, 'HD (720p)',       8, 'images/icons/mpeg2-720p.png',  'mpg', 4, 'MPEG-2 at 8 Mbit/s, up to 1280x720, MP2 224 kbps, landscape only',
 '-s 1280x720 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v mpeg2video -b:v 8000k -maxrate 12000k -bufsize 9781k -bf 2 -pix_fmt yuv420p -af aresample=resampler=soxr:osr=48000:osf=s16:dither_method=triangular -c:a mp2 -b:a 224k -ac 2 -ar 48000 -f vob'),

-- HEVC: roughly half the size of H.264 at the same quality, so the caps are
-- about two thirds of the H.264 ones. x265 is slow, so -preset fast; hvc1 tagging is what Apple players require to open H.265 in
-- MP4. x265 is told to keep quiet so its banner does not drown FFmpeg's
-- progress lines in the log.
(901, 'Full HD (1080p)', 9, 'images/icons/hevc-1080p.png', 'mp4', 1, 'H.265, up to 1920x1080, AAC 192 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx265 -preset fast -profile:v main -crf 25 -maxrate 8000k -bufsize 16000k -tag:v hvc1 -pix_fmt yuv420p -x265-params log-level=error -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(902, 'HD (720p)',       9, 'images/icons/hevc-720p.png',  'mp4', 2, 'H.265, up to 1280x720, AAC 160 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libx265 -preset fast -profile:v main -crf 26 -maxrate 5000k -bufsize 10000k -tag:v hvc1 -pix_fmt yuv420p -x265-params log-level=error -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),
-- 4K for televisions: Main 10, as the 4K TV device output explains.
(903, '4K (2160p) 10-bit', 9, 'images/icons/hevc.png',     'mp4', 3, 'H.265 Main 10, up to 3840x2160 at 60 fps, AAC 192 kbps',
 '-s 3840x2160 -map 0:V:0? -map 0:a:0? -c:v libx265 -preset fast -profile:v main10 -crf 24 -maxrate 25000k -bufsize 50000k -tag:v hvc1 -pix_fmt yuv420p10le -x265-params log-level=error -fpsmax 60 -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),

-- 3GP: for old feature phones, which decode MPEG-4 Simple Profile but
-- rarely H.264, at small screen sizes and modest frame rates (-fpsmax only
-- lowers a frame rate, it never raises one). Those decoders check the
-- profile level in the header, which FFmpeg would otherwise write as
-- Level 1 (176x144 at 64 kbps) whatever the file holds; the bit rates keep
-- within the level written (Level 3: 384 kbps, 640 kbit buffer; Level 2:
-- 128 kbps, 320 kbit buffer). A key frame every three to five seconds.
-- Their screens do not turn, so a portrait clip is shown small inside the
-- landscape box rather than made taller than the screen.
(1001, 'Legacy phone (320x240)', 10, 'images/icons/3gp-tv.png',  '3gp', 1, 'MPEG-4 Simple Profile, up to 320x240, AAC 64 kbps, landscape only',
 '-s 320x240 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v mpeg4 -level:v 3 -b:v 320k -maxrate 384k -bufsize 655k -g 75 -fpsmax 25 -c:a aac -b:a 64k -ac 2 -ar 44100 -movflags +faststart'),
(1002, 'Legacy phone (176x144)', 10, 'images/icons/3gp-low.png', '3gp', 2, 'MPEG-4 Simple Profile, up to 176x144, AAC 32 kbps mono, landscape only',
 '-s 176x144 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v mpeg4 -level:v 2 -b:v 112k -maxrate 128k -bufsize 320k -g 45 -fpsmax 15 -c:a aac -b:a 32k -ac 1 -ar 22050 -movflags +faststart'),

-- OGV: Theora and Vorbis, the fully open choice. Theora's quality scale
-- has no ceiling at all (busy or grainy pictures reach hundreds of Mbit/s),
-- so these use its average bit-rate mode. Vorbis only has bit-rate modes
-- for the usual sample rates, so the sound is resampled to 44.1 kHz (a
-- 96 kHz or 22 kHz source would otherwise make the encoder give up).
(1101, 'HD (720p)', 11, 'images/icons/ogv-720p.png', 'ogv', 1, 'Theora, up to 1280x720, Vorbis 160 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libtheora -b:v 4000k -g 150 -pix_fmt yuv420p -c:a libvorbis -b:a 160k -ac 2 -ar 44100'),
(1102, 'SD (480p)', 11, 'images/icons/ogv-tv.png',   'ogv', 2, 'Theora, up to 854x480, Vorbis 128 kbps',
 '-s 854x480 -map 0:V:0? -map 0:a:0? -c:v libtheora -b:v 2000k -g 150 -pix_fmt yuv420p -c:a libvorbis -b:a 128k -ac 2 -ar 44100'),

-- GIF: moving pictures for chats, forums and pages that take no video. A
-- GIF frame has at most 256 colours: palettegen picks the best 256 for the
-- whole clip (weighing what moves, stats_mode=diff) and paletteuse maps
-- every frame onto them with an ordered (Bayer) dither, which does not
-- crawl from frame to frame as error diffusion does and compresses better;
-- diff_mode=rectangle redraws only the part of a frame that changed. The
-- palette is known only after the last frame, so until then every frame
-- waits in memory (about 9 MB a second at 480 pixels): -t 60 stops at the
-- first minute, longer than any GIF worth sharing. No sound. A source
-- without pictures stops at once with FFmpeg's "Output file #0 does not
-- contain any stream".
(1201, '480px, 12 fps', 12, 'images/icons/gif.png', 'gif', 1, 'Animated GIF, up to 480x480 at 12 fps, first minute',
 '-s 480x480 -map 0:V:0? -vf fps=12,split[a][b];[a]palettegen=stats_mode=diff[p];[b][p]paletteuse=dither=bayer:bayer_scale=5:diff_mode=rectangle -an -t 60 -loop 0'),
(1202, '320px, 10 fps', 12, 'images/icons/gif.png', 'gif', 2, 'Animated GIF, up to 320x320 at 10 fps, first minute',
 '-s 320x320 -map 0:V:0? -vf fps=10,split[a][b];[a]palettegen=stats_mode=diff[p];[b][p]paletteuse=dither=bayer:bayer_scale=5:diff_mode=rectangle -an -t 60 -loop 0');


-- ---------------------------------------------------------------------------
-- Audio format outputs
-- ---------------------------------------------------------------------------
-- Every audio preset starts with -vn (no video track in a music file) and
-- -sn (no subtitle track either). MP3, M4A and FLAC keep the source's
-- cover art as their cover picture, as the header explains. FFmpeg cannot
-- write a cover into the others: WAV, Ogg, Opus and AC-3 files refuse a
-- second stream, and WMA would turn it into a video track. The ringtone,
-- the audio CD and the Matroska sound copy have no use for one. Tags are
-- copied by FFmpeg's default.
-- Highest bit rate first; the lossy formats mix down to stereo because
-- surround at music bit rates sounds worse than stereo, and MP3/WMA cannot
-- carry more than two channels anyway. Every lossy row names its sample
-- rate, for the reason given at the video outputs: 44.1 kHz for the music
-- formats (MP3, AAC, Vorbis, WMA), 48 kHz for Opus (its internal rate) and
-- AC-3 (a film format). Lossless rows keep the source's rate.

INSERT INTO tbl_OutputCategories (id, name, format, image, extension, default_pos, description, args) VALUES
-- MP3. ID3v2.3 tags, because v2.4 (FFmpeg's default) is still not read by
-- some car stereos and by Windows' own file properties.
(2001, '320 kbps', 20, 'images/icons/mp3-320.png', 'mp3', 1, 'MP3, constant 320 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame -b:a 320k -ac 2 -ar 44100 -id3v2_version 3'),
(2002, '256 kbps', 20, 'images/icons/mp3-256.png', 'mp3', 2, 'MP3, constant 256 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame -b:a 256k -ac 2 -ar 44100 -id3v2_version 3'),
(2003, '192 kbps', 20, 'images/icons/mp3-192.png', 'mp3', 3, 'MP3, constant 192 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame -b:a 192k -ac 2 -ar 44100 -id3v2_version 3'),
(2004, '128 kbps', 20, 'images/icons/mp3-128.png', 'mp3', 4, 'MP3, constant 128 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame -b:a 128k -ac 2 -ar 44100 -id3v2_version 3'),
(2005, '96 kbps',  20, 'images/icons/mp3-96.png',  'mp3', 5, 'MP3, constant 96 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame -b:a 96k -ac 2 -ar 44100 -id3v2_version 3'),
-- Speech for podcasts and audiobooks: mono, levelled to the -16 LUFS that
-- podcast directories ask for, peaks at most -1.5 dB. The mix-down comes
-- before the measurement so that the level holds for the mono file;
-- loudnorm works at 192 kHz internally, so -ar brings it back to 44.1 kHz.
(2006, 'Podcast (speech)', 20, 'images/icons/mp3-96.png', 'mp3', 6, 'MP3 mono 96 kbps, loudness levelled to -16 LUFS',
 '-vn -sn -c:v copy -disposition:v attached_pic -af aformat=channel_layouts=mono,loudnorm=I=-16:TP=-1.5:LRA=11 -c:a libmp3lame -b:a 96k -ac 1 -ar 44100 -id3v2_version 3'),

-- AAC (AAC-LC in .m4a, which iTunes/Music and every phone read).
(2101, '256 kbps', 21, 'images/icons/aac-256.png', 'm4a', 1, 'AAC-LC, 256 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a aac -b:a 256k -ac 2 -ar 44100 -movflags +faststart'),
(2102, '192 kbps', 21, 'images/icons/aac-192.png', 'm4a', 2, 'AAC-LC, 192 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a aac -b:a 192k -ac 2 -ar 44100 -movflags +faststart'),
(2103, '128 kbps', 21, 'images/icons/aac-128.png', 'm4a', 3, 'AAC-LC, 128 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a aac -b:a 128k -ac 2 -ar 44100 -movflags +faststart'),
(2104, '96 kbps',  21, 'images/icons/aac-96.png',  'm4a', 4, 'AAC-LC, 96 kbps',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a aac -b:a 96k -ac 2 -ar 44100 -movflags +faststart'),
-- Speech levelled as for the MP3 podcast row above; AAC needs less than MP3
-- for the same voice.
(2105, 'Podcast (speech)', 21, 'images/icons/aac-64.png', 'm4a', 5, 'AAC-LC mono 64 kbps, loudness levelled to -16 LUFS',
 '-vn -sn -c:v copy -disposition:v attached_pic -af aformat=channel_layouts=mono,loudnorm=I=-16:TP=-1.5:LRA=11 -c:a aac -b:a 64k -ac 1 -ar 44100 -movflags +faststart'),

-- Ogg Vorbis (average bit rate; resampled to 44.1 kHz for the reason given
-- at OGV above).
(2201, '256 kbps', 22, 'images/icons/ogg-256.png', 'ogg', 1, 'Vorbis, about 256 kbps',
 '-vn -sn -c:a libvorbis -b:a 256k -ac 2 -ar 44100'),
(2202, '192 kbps', 22, 'images/icons/ogg-192.png', 'ogg', 2, 'Vorbis, about 192 kbps',
 '-vn -sn -c:a libvorbis -b:a 192k -ac 2 -ar 44100'),
(2203, '128 kbps', 22, 'images/icons/ogg-128.png', 'ogg', 3, 'Vorbis, about 128 kbps',
 '-vn -sn -c:a libvorbis -b:a 128k -ac 2 -ar 44100'),
(2204, '96 kbps',  22, 'images/icons/ogg-96.png',  'ogg', 4, 'Vorbis, about 96 kbps',
 '-vn -sn -c:a libvorbis -b:a 96k -ac 2 -ar 44100'),

-- Opus: transparent for music from about 128 kbps; 48 kbps is still good
-- for speech, podcasts and audiobooks.
(2301, '192 kbps', 23, 'images/icons/opus-192.png', 'opus', 1, 'Opus, 192 kbps',
 '-vn -sn -c:a libopus -b:a 192k -ac 2 -ar 48000'),
(2302, '128 kbps', 23, 'images/icons/opus-128.png', 'opus', 2, 'Opus, 128 kbps',
 '-vn -sn -c:a libopus -b:a 128k -ac 2 -ar 48000'),
(2303, '96 kbps',  23, 'images/icons/opus-96.png',  'opus', 3, 'Opus, 96 kbps',
 '-vn -sn -c:a libopus -b:a 96k -ac 2 -ar 48000'),
(2304, '48 kbps',  23, 'images/icons/opus-48.png',  'opus', 4, 'Opus, 48 kbps, for speech',
 '-vn -sn -c:a libopus -b:a 48k -ac 2 -ar 48000'),
-- Speech levelled as for the MP3 podcast row; Opus carries one voice
-- cleanly at 32 kbps.
(2305, 'Podcast (speech)', 23, 'images/icons/opus-32.png', 'opus', 5, 'Opus mono 32 kbps, loudness levelled to -16 LUFS',
 '-vn -sn -af aformat=channel_layouts=mono,loudnorm=I=-16:TP=-1.5:LRA=11 -c:a libopus -b:a 32k -ac 1 -ar 48000'),

-- Lossless formats have nothing to choose, so one output each; channels,
-- sample rate and (for FLAC and ALAC) bit depth stay as in the source, and
-- decoded lossy sound (floating point) becomes 24-bit. The 16-bit WAV is
-- dithered like the audio CD tracks below when the source has more bits.
(2401, 'Lossless', 24, 'images/icons/flac.png', 'flac', 1, 'FLAC, lossless',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a flac -compression_level 5'),
(2501, '16-bit PCM', 25, 'images/icons/wav.png', 'wav', 1, 'WAV, 16-bit PCM',
 '-vn -sn -af aresample=osf=s16:dither_method=triangular -sample_fmt s16 -c:a pcm_s16le'),

-- WMA (version 2, what every Windows Media Player plays; 44.1 kHz as for
-- WMV above).
(2601, '192 kbps', 26, 'images/icons/wma-192.png', 'wma', 1, 'WMA 2, 192 kbps',
 '-vn -sn -c:a wmav2 -b:a 192k -ac 2 -ar 44100'),
(2602, '128 kbps', 26, 'images/icons/wma-128.png', 'wma', 2, 'WMA 2, 128 kbps',
 '-vn -sn -c:a wmav2 -b:a 128k -ac 2 -ar 44100'),
(2603, '96 kbps',  26, 'images/icons/wma-96.png',  'wma', 3, 'WMA 2, 96 kbps',
 '-vn -sn -c:a wmav2 -b:a 96k -ac 2 -ar 44100'),

-- AC3: chosen for surround, so channels are kept (up to 5.1; the encoder
-- folds 7.1 down by itself).
(2701, '320 kbps', 27, 'images/icons/ac3-320.png', 'ac3', 1, 'Dolby Digital, 320 kbps',
 '-vn -sn -c:a ac3 -b:a 320k -ar 48000'),
(2702, '256 kbps', 27, 'images/icons/ac3-256.png', 'ac3', 2, 'Dolby Digital, 256 kbps',
 '-vn -sn -c:a ac3 -b:a 256k -ar 48000'),
(2703, '192 kbps', 27, 'images/icons/ac3-192.png', 'ac3', 3, 'Dolby Digital, 192 kbps',
 '-vn -sn -c:a ac3 -b:a 192k -ar 48000'),

(2801, 'Lossless', 28, 'images/icons/alac.png', 'm4a', 1, 'Apple Lossless',
 '-vn -sn -c:v copy -disposition:v attached_pic -c:a alac -movflags +faststart'),

-- iPhone ringtones are AAC in an MPEG-4 file named .m4r and may be at most
-- 40 seconds long. FFmpeg does not know the .m4r extension, hence -f ipod.
(2901, '40 seconds', 29, 'images/icons/m4r.png', 'm4r', 1, 'iPhone ringtone, first 40 seconds, AAC 192 kbps',
 '-vn -sn -t 40 -c:a aac -b:a 192k -ac 2 -ar 44100 -f ipod -movflags +faststart'),

-- The sound taken out of a video (or any file) without touching it: no
-- quality lost and done in seconds. Matroska audio holds every codec FFmpeg
-- reads, so the copy never fails for want of a container that fits.
(3001, 'Same as source', 30, 'images/icons/audio-file.png', 'mka', 1, 'Sound copied unchanged into a Matroska audio file',
 '-vn -sn -c:a copy'),

-- Audio CD (id 36, burned after conversion). The burner takes one WAV file
-- per track in Red Book format: 44.1 kHz, 16-bit, stereo. One resampler
-- does the rate change, the downmix and the reduction to 16 bits: SoX's
-- resampler (cleaner than FFmpeg's own at the 48 and 96 kHz to 44.1 kHz
-- steps) and triangular dither, without which quiet passages of 24-bit or
-- decoded lossy sources are truncated into distortion. Metadata and the
-- encoder tag are left out (-map_metadata -1, -fflags +bitexact) so that
-- every file has the plain 44-byte WAV header, no LIST chunk, that CD
-- burning tools parse most reliably.
(3601, 'CD Audio', 36, 'images/icons/audio-cd.png', 'wav', 1, 'Audio CD track: 44.1 kHz, 16-bit, stereo',
 '-vn -sn -af aresample=resampler=soxr:osr=44100:osf=s16:dither_method=triangular -ar 44100 -ac 2 -sample_fmt s16 -c:a pcm_s16le -map_metadata -1 -fflags +bitexact');


-- ---------------------------------------------------------------------------
-- Device outputs
-- ---------------------------------------------------------------------------
-- Device presets up to 1080p are H.264 + AAC-LC stereo in MP4 with
-- +faststart: the one combination that every one of these devices plays
-- from a file. They differ in size box, profile/level and bit-rate cap:
--   * phones and tablets: 1080p box, bit rate capped at 10 Mbit/s (a
--     lower cap would decide the quality of detailed footage);
--   * consoles and TVs: 1080p, 12 Mbit/s;
--   * TVs and streaming sticks: Level 4.1 and at most 30 frames/s, the
--     limit of many TV USB players, so a 50/60 fps source is halved rather
--     than refused;
--   * 4K targets: 2160p box, H.265 Main 10 tagged hvc1 (what 4K TVs and
--     Apple TV 4K decode in hardware, where H.264 at 4K is patchy and
--     stops at 30 frames/s), at most 60 frames/s and 25 Mbit/s; 10 bits
--     show fewer bands in smooth gradients, even from 8-bit sources. x265
--     picks the level from the real frame size and rate: forcing one makes
--     it refuse sources beyond that level instead of converting them.
-- Nintendo is missing on purpose: the Switch has no player for the user's
-- own video files.

INSERT INTO tbl_OutputCategories (id, name, format, image, extension, default_pos, description, args) VALUES
-- Apple: every iPhone and iPad still in use (iOS 12 and later) decodes
-- H.264 High Profile at 1080p60; Apple TV HD does 1080p60 at Level 4.2;
-- Apple TV 4K decodes H.265 Main 10 up to 2160p60.
(10101, 'iPhone',      101, 'images/icons/iphone.png',   'mp4', 1, 'H.264 High, up to 1920x1080, AAC 160 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 22 -maxrate 10000k -bufsize 20000k -pix_fmt yuv420p -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),
(10102, 'iPad',        101, 'images/icons/ipad.png',     'mp4', 2, 'H.264 High, up to 1920x1080, AAC 160 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 10000k -bufsize 20000k -pix_fmt yuv420p -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),
(10103, 'Apple TV HD', 101, 'images/icons/apple-tv.png', 'mp4', 3, 'H.264 High, up to 1920x1080, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(10104, 'Apple TV 4K', 101, 'images/icons/apple-tv.png', 'mp4', 4, 'H.265 Main 10, up to 3840x2160 at 60 fps, AAC 192 kbps, landscape only',
 '-s 3840x2160 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx265 -preset fast -profile:v main10 -crf 24 -maxrate 25000k -bufsize 50000k -tag:v hvc1 -pix_fmt yuv420p10le -x265-params log-level=error -fpsmax 60 -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),

-- Samsung Galaxy: S, A, Z and Note phones and Tab tablets all decode H.264
-- High at 1080p in hardware.
(10201, 'Galaxy Phone', 102, 'images/icons/galaxy-phone.png', 'mp4', 1, 'H.264 High, up to 1920x1080, AAC 160 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 22 -maxrate 10000k -bufsize 20000k -pix_fmt yuv420p -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),
(10202, 'Galaxy Tab',   102, 'images/icons/galaxy-tab.png',   'mp4', 2, 'H.264 High, up to 1920x1080, AAC 160 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 10000k -bufsize 20000k -pix_fmt yuv420p -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),

-- Google: Pixel phones and the Pixel Tablet decode H.264 High at 1080p;
-- Chromecast (no longer sold, still in many homes) and its successors with
-- Google TV get the conservative TV settings (see above) so that every
-- generation plays the file.
(10301, 'Pixel',        103, 'images/icons/pixel.png',        'mp4', 1, 'H.264 High, up to 1920x1080, AAC 160 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 22 -maxrate 10000k -bufsize 20000k -pix_fmt yuv420p -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),
(10302, 'Pixel Tablet', 103, 'images/icons/pixel-tablet.png', 'mp4', 2, 'H.264 High, up to 1920x1080, AAC 160 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 10000k -bufsize 20000k -pix_fmt yuv420p -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),
(10303, 'Chromecast, Google TV', 103, 'images/icons/chromecast.png',   'mp4', 3, 'H.264 High 4.1, up to 1920x1080 at 30 fps, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.1 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),

-- Generic Android: any device, including budget and older ones. Main
-- Profile at Level 3.1 (720p30) is what Android's compatibility rules
-- require every device to decode; tablets, whose screens are mostly Full HD,
-- get 1080p30 at Level 4.0, still Main Profile.
(10401, 'Android Phone',  104, 'images/icons/android-phone.png',  'mp4', 1, 'H.264 Main 3.1, up to 1280x720 at 30 fps, AAC 128 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v main -level:v 3.1 -crf 23 -maxrate 6000k -bufsize 12000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 128k -ac 2 -ar 48000 -movflags +faststart'),
(10402, 'Android Tablet', 104, 'images/icons/android-tablet.png', 'mp4', 2, 'H.264 Main 4.0, up to 1920x1080 at 30 fps, AAC 160 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v main -level:v 4.0 -crf 22 -maxrate 10000k -bufsize 20000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 160k -ac 2 -ar 48000 -movflags +faststart'),

-- PlayStation: the PS4 Media Player and the PS5 media gallery play MP4
-- with H.264 High up to Level 4.2 from USB storage.
(10501, 'PlayStation 4', 105, 'images/icons/ps4.png', 'mp4', 1, 'H.264 High, up to 1920x1080, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(10502, 'PlayStation 5', 105, 'images/icons/ps5.png', 'mp4', 2, 'H.264 High, up to 1920x1080, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),

-- Xbox: the Media Player app plays MP4 with H.264 High from USB storage or
-- the home network.
(10601, 'Xbox One',        106, 'images/icons/xbox-one.png',    'mp4', 1, 'H.264 High, up to 1920x1080, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(10602, 'Xbox Series X|S', 106, 'images/icons/xbox-series.png', 'mp4', 2, 'H.264 High, up to 1920x1080, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),

-- Smart TVs and streaming sticks (USB playback or a player app). Like the
-- consoles and the Apple TV boxes above, they show a landscape screen and many
-- decoders stop at 1088 (or 2160) lines, so their boxes are never turned
-- upright: a portrait source comes out as tall as the screen.
(10701, 'Full HD TV',    107, 'images/icons/tv-1080p.png', 'mp4', 1, 'H.264 High 4.1, up to 1920x1080 at 30 fps, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.1 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(10702, '4K TV',         107, 'images/icons/tv-4k.png',    'mp4', 2, 'H.265 Main 10, up to 3840x2160 at 60 fps, AAC 192 kbps, landscape only',
 '-s 3840x2160 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx265 -preset fast -profile:v main10 -crf 24 -maxrate 25000k -bufsize 50000k -tag:v hvc1 -pix_fmt yuv420p10le -x265-params log-level=error -fpsmax 60 -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(10703, 'Fire TV Stick', 107, 'images/icons/fire-tv.png',  'mp4', 3, 'H.264 High 4.1, up to 1920x1080 at 30 fps, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.1 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
(10704, 'Roku',          107, 'images/icons/roku.png',     'mp4', 4, 'H.264 High 4.1, up to 1920x1080 at 30 fps, AAC 192 kbps, landscape only',
 '-s 1920x1080 -keep_box_orientation -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.1 -crf 21 -maxrate 12000k -bufsize 24000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),

-- Web. Video sites re-encode whatever they get, so uploads are made at high
-- quality and with the sound at 48 kHz as both sites recommend. Instagram
-- uses a tall box so that phone-shot portrait video stays full size while
-- landscape video still comes out 1080 wide; it wants at most 30 fps.
-- The size-limited rows (see "-fs" above) are for chat uploads and mail
-- attachments: 720p at up to 30 fps, since fewer frames leave each frame
-- more of the size. Mail services count a message after its attachment has
-- been encoded as text, which adds a third, so a 25 MB limit takes an 18 MB
-- file.
(10801, 'YouTube',   108, 'images/icons/youtube.png',   'mp4', 1, 'H.264 High, up to 1920x1080, AAC 384 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 18 -maxrate 16000k -bufsize 32000k -bf 2 -pix_fmt yuv420p -c:a aac -b:a 384k -ac 2 -ar 48000 -movflags +faststart'),
(10802, 'Vimeo',     108, 'images/icons/vimeo.png',     'mp4', 2, 'H.264 High, up to 1920x1080, AAC 320 kbps',
 '-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 18 -maxrate 20000k -bufsize 40000k -pix_fmt yuv420p -c:a aac -b:a 320k -ac 2 -ar 48000 -movflags +faststart'),
(10803, 'Instagram', 108, 'images/icons/instagram.png', 'mp4', 3, 'H.264 High, up to 1080x1920 at 30 fps, AAC 128 kbps',
 '-s 1080x1920 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.1 -crf 21 -maxrate 8000k -bufsize 16000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 128k -ac 2 -ar 44100 -movflags +faststart'),
(10804, 'E-mail (25 MB)', 108, 'images/icons/email.png', 'mp4', 4, 'At most 18 MB, to fit a 25 MB mail limit: H.264 High, up to 1280x720 at 30 fps, AAC 96 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 3.1 -b:v 4000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 96k -ac 2 -ar 48000 -movflags +faststart -fs 18M'),
-- Short-video sites (vertical): a tall box, up to 60 frames/s.
(10805, 'Short vertical video', 108, 'images/icons/vertical-video.png', 'mp4', 5, 'H.264 High, up to 1080x1920, AAC 192 kbps',
 '-s 1080x1920 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 4.2 -crf 20 -maxrate 12000k -bufsize 24000k -bf 2 -pix_fmt yuv420p -fpsmax 60 -c:a aac -b:a 192k -ac 2 -ar 48000 -movflags +faststart'),
-- YouTube above Full HD. It gives larger uploads a better encoding of its
-- own (more bit rate even for viewers watching at 1080p), so these are
-- worth it for sources that have the detail. -preset fast, because x264 at
-- these sizes is otherwise painfully slow.
(10806, 'YouTube 1440p', 108, 'images/icons/youtube.png', 'mp4', 6, 'H.264 High, up to 2560x1440, AAC 384 kbps',
 '-s 2560x1440 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset fast -profile:v high -level:v 5.1 -crf 18 -maxrate 24000k -bufsize 48000k -bf 2 -pix_fmt yuv420p -c:a aac -b:a 384k -ac 2 -ar 48000 -movflags +faststart'),
(10807, 'YouTube 4K', 108, 'images/icons/youtube.png', 'mp4', 7, 'H.264 High, up to 3840x2160, AAC 384 kbps',
 '-s 3840x2160 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset fast -profile:v high -level:v 5.2 -crf 18 -maxrate 45000k -bufsize 90000k -bf 2 -pix_fmt yuv420p -c:a aac -b:a 384k -ac 2 -ar 48000 -movflags +faststart'),
(10808, 'Discord (10 MB)', 108, 'images/icons/chat-upload.png', 'mp4', 8, 'At most 10 MB, the free upload limit: H.264 High, up to 1280x720 at 30 fps, AAC 96 kbps',
 '-s 1280x720 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset medium -profile:v high -level:v 3.1 -b:v 4000k -pix_fmt yuv420p -fpsmax 30 -c:a aac -b:a 96k -ac 2 -ar 48000 -movflags +faststart -fs 10M');

COMMIT;
