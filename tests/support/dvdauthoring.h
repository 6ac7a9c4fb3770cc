// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A tiny PAL DVD-Video authored at test time by FFmpeg and dvdauthor, so no disc is committed.
namespace DvdAuthoring {

// Writes DISC/VIDEO_TS with one title per entry of `titleSeconds`, each in a title set of its
// own (so title t is exactly VTS_tt_1.VOB). Returns false, with a warning, when a tool failed.
bool authorDisc(const QString &discFolder, const QList<int> &titleSeconds);

// A PAL MPEG program stream as dvdauthor takes it, `seconds` long, with two sound streams (a
// 440 Hz tone, then an 880 Hz one) and one subtitle stream (a white bar from 0.5 s to 2 s).
bool makeClipWithTracks(const QString &mpegPath, int seconds);

// Writes DISC/VIDEO_TS with one title made of makeClipWithTracks: its sound streams declared
// English ("en") and German ("de"), its subtitles English, and chapters at 0, 1 and 2 seconds,
// which dvdauthor moves to a start of a group of pictures near them.
bool authorDiscWithTracks(const QString &discFolder, int seconds = 3);

// Runs a program to its end with extra environment variables ("NAME=value"); true on exit 0.
bool runProgram(const QString &program, const QStringList &arguments,
                const QStringList &environment = {});

} // namespace DvdAuthoring
