// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A tiny PAL DVD-Video authored at test time by FFmpeg and dvdauthor, so no disc is committed.
namespace DvdAuthoring {

// Writes DISC/VIDEO_TS with one title per entry of `titleSeconds`, each in a title set of its
// own (so title t is exactly VTS_tt_1.VOB). Returns false, with a warning, when a tool failed.
bool authorDisc(const QString &discFolder, const QList<int> &titleSeconds);

// Runs a program to its end with extra environment variables ("NAME=value"); true on exit 0.
bool runProgram(const QString &program, const QStringList &arguments,
                const QStringList &environment = {});

} // namespace DvdAuthoring
