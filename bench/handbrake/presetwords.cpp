// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/presetfitting.h"

#include <cstdio>
#include <QString>

// Prints, one a line, the FFmpeg words the program gives a row's arguments for a source of the
// given frame size, so the comparison runs exactly what a conversion runs.
// Usage: bench_presetwords "ROW ARGUMENTS" WxH
int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s \"ROW ARGUMENTS\" WxH\n", argv[0]);
        return 2;
    }
    Ffmpeg::SourceFacts source;
    source.frameSize = QString::fromLocal8Bit(argv[2]);
    const QStringList words = Ffmpeg::presetWordsFor(QString::fromLocal8Bit(argv[1]), source);
    for (const QString &word : words)
        std::printf("%s\n", word.toLocal8Bit().constData());
    return 0;
}
