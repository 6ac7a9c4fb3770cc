// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burnjob.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a burn job starts from and what it reports, shared by the burn thread's tests.
namespace BurnFixtures {

// A PAL DVD clip as the DVD presets make it; a cached copy is reused within one test run.
bool makeDvdClip(const QString &path, int seconds, bool withPicture = true);

// A 44.1 kHz 16-bit stereo WAV whose samples are a pattern of its own (seed), `frames` long.
bool writeWav(const QString &path, qint64 frames, int seed);
// The PCM bytes writeWav puts in.
QByteArray wavPcm(qint64 frames, int seed);

// Copies into the folder one after another, a few milliseconds apart, so that their creation
// times give their order.
bool copyInOrder(const QStringList &sources, const QStringList &targets);

// Everything one burn said, received on the test's thread as the window would.
struct Report {
    explicit Report(Burn::BurnJob &burn);
    // Waits for the burn to end, and a moment longer for any finish that should not come;
    // false when it did not end within the limit.
    bool waitForEnd(int timeLimitMs = 120000);
    // The only finish; a test fails on any other count before it reads this.
    const Jobs::Result &result() const { return finishes.first(); }

    QObject receiver;
    QList<Jobs::Result> finishes;
    QList<int> progress; // in percent
    QStringList phases;  // each once, in the order they began
    QStringList times;
};

// The thread log's lines.
QStringList threadLog();
// The ripper's listing of a DVD folder or image.
QString ripperListing(const QString &source);

} // namespace BurnFixtures
