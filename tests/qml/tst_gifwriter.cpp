// SPDX-License-Identifier: GPL-3.0-or-later
// The GIF writer is checked against Qt's own GIF reader: whatever we encode must come back
// pixel for pixel (or, when the drawing has more colours than a GIF can hold, close to it).
#include "gifwriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

namespace {

using Painter = QRgb (*)(int x, int y, int frame);

QList<QImage> makeFrames(QSize size, int count, Painter paint)
{
    QList<QImage> frames;
    for (int f = 0; f < count; ++f) {
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, paint(x, y, f));
        frames << image;
    }
    return frames;
}

// What a pixel must look like after the round trip: transparent stays transparent (compared
// as such, whatever colour it carries), everything else is flattened onto the matte.
QRgb expected(QRgb pixel, QRgb matte)
{
    const int a = qAlpha(pixel);
    if (a == 0)
        return 0;
    const auto blend = [a](int front, int back) {
        return (front * a + back * (255 - a) + 127) / 255;
    };
    return qRgb(blend(qRed(pixel), qRed(matte)), blend(qGreen(pixel), qGreen(matte)),
                blend(qBlue(pixel), qBlue(matte)));
}

QRgb fewColours(int x, int y, int frame)
{
    static const QRgb colours[] = {qRgb(0x2f, 0xc4, 0xb2), qRgb(0x17, 0x69, 0xaa),
                                   qRgb(0xff, 0xff, 0xff)};
    return colours[(x + 2 * y + frame) % 3];
}

QRgb cutOutCircle(int x, int y, int frame)
{
    // A disc with a soft rim on a transparent ground: fully transparent, half covered and
    // opaque pixels, moving from frame to frame.
    const double dx = x - 12 - frame, dy = y - 10;
    const double distance = std::sqrt(dx * dx + dy * dy);
    const int alpha = distance < 6 ? 255 : distance < 9 ? int(255 * (9 - distance) / 3) : 0;
    return qRgba(0x2f, 0xc4, 0xb2, alpha);
}

QRgb noise(int x, int y, int frame)
{
    // 200 colours in no order at all: the code table fills up several times over, so the
    // writer has to step through every code width up to 12 bits and start over.
    const quint32 seed = quint32(x * 7919 + y * 104729 + frame * 1299709);
    const int value = int(QRandomGenerator(seed).bounded(200));
    return qRgb(value, 255 - value, (value * 37) % 256);
}

QRgb smoothGradient(int x, int y, int)
{
    return qRgb(x * 4, y * 4, 128 + (x + y));
}

QRgb twoColourRuns(int x, int, int)
{
    // Runs that grow by one pixel each time: every length of code string is produced.
    int run = 1;
    int colour = 0;
    while (x >= run) {
        x -= run;
        ++run;
        colour ^= 1;
    }
    return colour ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

enum Pattern { FewColours, CutOutCircle, Noise, SmoothGradient, TwoColourRuns };

Painter painterFor(int pattern)
{
    switch (pattern) {
    case FewColours:
        return &fewColours;
    case CutOutCircle:
        return &cutOutCircle;
    case Noise:
        return &noise;
    case SmoothGradient:
        return &smoothGradient;
    default:
        return &twoColourRuns;
    }
}

} // namespace

class TestGifWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void everyLengthDecodes();
};

void TestGifWriter::roundTrip_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("three colours, two frames") << QSize(5, 3) << 2 << int(FewColours) << 80 << 0;
    QTest::newRow("soft-edged cut-out, four frames")
        << QSize(30, 20) << 4 << int(CutOutCircle) << 100 << 0;
    QTest::newRow("200 colours, table restarts") << QSize(180, 120) << 3 << int(Noise) << 40 << 0;
    // 4096 colours in 255: cells of about 4 x 4 pixels, 16 levels a side, so about 8 levels off
    // at best; the allowance leaves a little room for the cells not being perfect squares.
    QTest::newRow("thousands of colours, quantised")
        << QSize(64, 64) << 1 << int(SmoothGradient) << 50 << 12;
    QTest::newRow("growing two-colour runs")
        << QSize(1500, 2) << 1 << int(TwoColourRuns) << 20 << 0;
}

void TestGifWriter::roundTrip()
{
    QFETCH(QSize, size);
    QFETCH(int, frameCount);
    QFETCH(int, pattern);
    QFETCH(int, delayMs);
    QFETCH(int, tolerance);

    const QRgb matte = qRgb(0x55, 0x55, 0x55);
    const QList<QImage> frames = makeFrames(size, frameCount, painterFor(pattern));
    QByteArray bytes = gif::encodeAnimation(frames, delayMs, matte);
    QVERIFY(bytes.startsWith("GIF89a"));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QVERIFY(reader.supportsAnimation());
    QCOMPARE(reader.loopCount(), -1); // Qt's word for "forever"
    for (int f = 0; f < frameCount; ++f) {
        QVERIFY2(reader.canRead(), qPrintable(QString("frame %1 missing").arg(f)));
        const QImage decoded = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(decoded.size(), size);
        QCOMPARE(reader.nextImageDelay(), (delayMs + 5) / 10 * 10);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb want = expected(frames.at(f).pixel(x, y), matte);
                const QRgb got = decoded.pixel(x, y);
                if (qAlpha(want) == 0) {
                    if (qAlpha(got) != 0)
                        QFAIL(qPrintable(QString("frame %1 (%2,%3) should be transparent")
                                             .arg(f)
                                             .arg(x)
                                             .arg(y)));
                    continue;
                }
                const int error =
                    std::max({qAbs(qRed(want) - qRed(got)), qAbs(qGreen(want) - qGreen(got)),
                              qAbs(qBlue(want) - qBlue(got))});
                if (qAlpha(got) != 255 || error > tolerance)
                    QFAIL(qPrintable(QString("frame %1 (%2,%3): want %4, got %5")
                                         .arg(f)
                                         .arg(x)
                                         .arg(y)
                                         .arg(want, 8, 16, QChar('0'))
                                         .arg(got, 8, 16, QChar('0'))));
            }
    }
    QVERIFY(!reader.canRead());
}

void TestGifWriter::everyLengthDecodes()
{
    // The last code before the end marker is where a writer most easily gets the code width
    // wrong; a line of every length from 1 to 1200 pixels crosses each width change.
    for (int length = 1; length <= 1200; ++length) {
        const QList<QImage> frames = makeFrames(QSize(length, 1), 1, &twoColourRuns);
        QByteArray bytes = gif::encodeAnimation(frames, 10, qRgb(0, 0, 0));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const QImage decoded =
            QImageReader(&buffer, "gif").read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(decoded.size(), QSize(length, 1));
        for (int x = 0; x < length; ++x)
            if (decoded.pixel(x, 0) != frames.first().pixel(x, 0))
                QFAIL(qPrintable(QString("length %1: pixel %2 differs").arg(length).arg(x)));
    }
}

QTEST_GUILESS_MAIN(TestGifWriter)
#include "tst_gifwriter.moc"
