// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Small media files made by the real FFmpeg at test time, so no binary fixture is committed.
namespace MediaFixtures {

// A clip with a test picture of the given size and a tone; returns false when FFmpeg failed.
bool makeVideoWithAudio(const QString &path, const QString &size = QStringLiteral("320x240"),
                        double seconds = 2);
bool makeVideoOnly(const QString &path, const QString &size = QStringLiteral("320x240"),
                   double seconds = 2);
bool makeAudio(const QString &path, double seconds = 2);

// The container's duration as ffprobe reads it; -1 when it cannot.
double durationSeconds(const QString &path);

// ffprobe's description of the file: "format", and the "streams" and "chapters" arrays; empty
// when it cannot.
QJsonObject probe(const QString &path);

// The file's streams as ffprobe lists them, each "kind codec" ("audio ac3") followed by the
// stream's id where the container has one ("audio ac3 0x81"); data streams are left out.
QStringList streams(const QString &path);

// True when FFmpeg decodes the whole file without an error.
bool decodes(const QString &path);

// Runs the real FFmpeg with the arguments, returning its exit code (-1 if it did not start).
int runFfmpeg(const QStringList &arguments, QString *diagnostic = nullptr);

} // namespace MediaFixtures
