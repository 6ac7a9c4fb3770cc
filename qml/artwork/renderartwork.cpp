// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: renders the SVG sources of the artwork into the PNG and ICO files that the
// program and the desktop use, so the repository holds only editable sources.
//   renderartwork png SOURCE.svg OUT.png [WIDTH HEIGHT]   (default: the SVG's own size)
//   renderartwork ico SOURCE.svg OUT.ico SIZE...          (one PNG-compressed image per size)
//   renderartwork gif SOURCE.svg OUT.gif FRAMES DELAY_MS MATTE
//       a looping animation of FRAMES pictures, the drawing turned by 360/FRAMES degrees about
//       its centre from one picture to the next, each shown for DELAY_MS; edge pixels are
//       blended onto MATTE (#rrggbb), the colour the animation is shown on
#include "gifwriter.h"

#include <cstdio>
#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage render(QSvgRenderer &svg, QSize size, qreal turnDegrees = 0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (turnDegrees != 0) {
        painter.translate(size.width() / 2.0, size.height() / 2.0);
        painter.rotate(turnDegrees);
        painter.translate(-size.width() / 2.0, -size.height() / 2.0);
    }
    svg.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writeIco(QSvgRenderer &svg, const QString &path, const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (int size : sizes)
        images << pngBytes(render(svg, QSize(size, size)));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const quint8 side = sizes.at(i) >= 256 ? 0 : quint8(sizes.at(i));
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images.at(i).size()) << offset;
        offset += images.at(i).size();
    }
    for (const QByteArray &image : images)
        out.writeRawData(image.constData(), image.size());
    return out.status() == QDataStream::Ok;
}

bool writeGif(QSvgRenderer &svg, const QString &path, int frameCount, int delayMs, QRgb matte)
{
    if (frameCount < 1 || delayMs < 1)
        return false;
    QList<QImage> frames;
    for (int i = 0; i < frameCount; ++i)
        frames << render(svg, svg.defaultSize(), 360.0 * i / frameCount);
    const QByteArray bytes = gif::encodeAnimation(frames, delayMs, matte);
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: renderartwork png|ico|gif SOURCE.svg OUT [ARGUMENTS...]\n");
        return 2;
    }
    QSvgRenderer svg(arguments.at(2));
    if (!svg.isValid()) {
        std::fprintf(stderr, "renderartwork: cannot read %s\n", qPrintable(arguments.at(2)));
        return 1;
    }

    bool written = false;
    if (arguments.at(1) == QLatin1String("ico")) {
        QList<int> sizes;
        for (const QString &size : arguments.mid(4))
            sizes << size.toInt();
        written = writeIco(svg, arguments.at(3), sizes);
    } else if (arguments.at(1) == QLatin1String("gif")) {
        const QColor matte(arguments.value(6));
        if (arguments.size() != 7 || !matte.isValid()) {
            std::fprintf(stderr, "usage: renderartwork gif SOURCE.svg OUT FRAMES DELAY_MS MATTE\n");
            return 2;
        }
        written = writeGif(svg, arguments.at(3), arguments.at(4).toInt(), arguments.at(5).toInt(),
                           matte.rgb());
    } else {
        const QSize size = arguments.size() >= 6
                               ? QSize(arguments.at(4).toInt(), arguments.at(5).toInt())
                               : svg.defaultSize();
        written = render(svg, size).save(arguments.at(3), "PNG");
    }
    if (!written)
        std::fprintf(stderr, "renderartwork: cannot write %s\n", qPrintable(arguments.at(3)));
    return written ? 0 : 1;
}
