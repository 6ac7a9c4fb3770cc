// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifwriter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <QHash>

namespace gif {

namespace {

// One distinct opaque colour and the number of pixels, summed over every frame, that have it.
struct Entry {
    QRgb colour;
    qint64 weight;
};

// Maps a channel number to its component: 0 red, 1 green, and any other value blue.
int channel(QRgb colour, int which)
{
    return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
}

// One box of the median cut: a run of entries in the shared list.
struct Box {
    // begin and end index the shared entry list as a half-open range; the splitting in paletteFor
    // keeps every box non-empty.
    int begin;
    int end;
    int widestChannel = 0;
    int spread = 0;
    qint64 weight = 0;
};

// Finds the channel with the largest range across the box's entries and records that range and the
// box's total weight. On ties the lower channel number wins, because only a strictly larger range
// replaces the current one.
void measure(const QList<Entry> &entries, Box &box)
{
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    box.weight = 0;
    for (int i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channel(entries.at(i).colour, c));
            high[c] = std::max(high[c], channel(entries.at(i).colour, c));
        }
        box.weight += entries.at(i).weight;
    }
    box.spread = -1;
    for (int c = 0; c < 3; ++c) {
        if (high[c] - low[c] > box.spread) {
            box.spread = high[c] - low[c];
            box.widestChannel = c;
        }
    }
}

// Pixel-weighted mean of the box's colours, rounded to nearest by adding half the weight before
// dividing. The weight is never zero for a box of real entries, since each entry counts at least
// one pixel.
QRgb average(const QList<Entry> &entries, const Box &box)
{
    qint64 sum[3] = {0, 0, 0};
    for (int i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 3; ++c)
            sum[c] += qint64(channel(entries.at(i).colour, c)) * entries.at(i).weight;
    const qint64 half = box.weight / 2;
    return qRgb(int((sum[0] + half) / box.weight), int((sum[1] + half) / box.weight),
                int((sum[2] + half) / box.weight));
}

// Linear search for the palette colour with the least weighted squared difference. On ties the
// lowest index is kept. The largest possible distance, 9 * 255 * 255, fits in an int.
int nearest(const Palette &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.colours.size(); ++i) {
        const QRgb candidate = palette.colours.at(i);
        const int r = qRed(candidate) - qRed(colour);
        const int g = qGreen(candidate) - qGreen(colour);
        const int b = qBlue(candidate) - qBlue(colour);
        const int distance = 3 * r * r + 4 * g * g + 2 * b * b; // rough perceptual weights
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Packs codes of varying width into bytes, least significant bit first, as GIF wants.
class BitWriter
{
public:
    void put(int code, int width)
    {
        // The caller keeps code below 2^width. After each put fewer than 8 bits stay pending, and
        // widths reach at most 12, so the 32-bit accumulator holds at most 19 bits.
        accumulator |= quint32(code) << filled;
        filled += width;
        while (filled >= 8) {
            bytes.append(char(accumulator & 0xff));
            accumulator >>= 8;
            filled -= 8;
        }
    }
    // Flushes any pending bits as one last byte, padded with zero bits above them.
    QByteArray finish()
    {
        if (filled > 0)
            bytes.append(char(accumulator & 0xff));
        accumulator = 0;
        filled = 0;
        return bytes;
    }

private:
    QByteArray bytes;
    quint32 accumulator = 0;
    int filled = 0;
};

// Writes the low 16 bits of value, low byte first; any higher bits are dropped.
void appendLittle16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

} // namespace

QList<QImage> flattenOnto(const QList<QImage> &frames, QRgb matte)
{
    QList<QImage> flattened;
    for (const QImage &frame : frames) {
        // Frames are made non-premultiplied, so each colour is read at full strength before
        // blending.
        QImage image = frame.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int a = qAlpha(line[x]);
                if (a == 0) {
                    // Fully transparent pixels become 0, whose zero alpha the encoder later maps
                    // to the transparent index.
                    line[x] = 0;
                    continue;
                }
                const auto blend = [a](int front, int back) {
                    // Rounded alpha blend. For example, a = 128, front 255 and back 0 give (32640
                    // + 0 + 127) / 255 = 128. qRgb then makes the pixel opaque.
                    return (front * a + back * (255 - a) + 127) / 255;
                };
                line[x] =
                    qRgb(blend(qRed(line[x]), qRed(matte)), blend(qGreen(line[x]), qGreen(matte)),
                         blend(qBlue(line[x]), qBlue(matte)));
            }
        }
        flattened << image;
    }
    return flattened;
}

Palette paletteFor(const QList<QImage> &flattened, int maximum)
{
    // Keeps at least one palette slot, and leaves at least one slot of GIF's 256 for the
    // transparent entry.
    maximum = std::clamp(maximum, 1, 255);
    QHash<QRgb, qint64> histogram;
    for (const QImage &image : flattened)
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 0)
                    ++histogram[line[x] | 0xff000000];
        }

    QList<Entry> entries;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        entries.append({it.key(), it.value()});
    // A fixed order keeps the output identical from one build to the next.
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.colour < b.colour; });

    Palette palette;
    // When the drawing has few enough distinct colours they are used exactly. With no opaque pixel
    // at all a single black entry is added, so the palette is never empty.
    if (entries.size() <= maximum) {
        for (const Entry &entry : entries)
            palette.colours << entry.colour;
        if (palette.colours.isEmpty())
            palette.colours << qRgb(0, 0, 0);
        return palette;
    }

    QList<Box> boxes{Box{0, int(entries.size())}};
    measure(entries, boxes.first());
    while (boxes.size() < maximum) {
        // Split the box whose colours lie furthest apart, weighted by how much of the
        // picture it covers, so that large smooth areas get the finest steps.
        int chosen = -1;
        double chosenScore = 0;
        for (int i = 0; i < boxes.size(); ++i) {
            if (boxes.at(i).end - boxes.at(i).begin < 2 || boxes.at(i).spread == 0)
                continue;
            // Example: a box with spread 100 and weight 400 scores 2000, while one with spread 40
            // and weight 10000 scores 4000 and is split first. Boxes of one entry or one colour
            // are never chosen. When none is left the loop stops early, with fewer colours than
            // maximum.
            const double score = double(boxes.at(i).spread) * std::sqrt(double(boxes.at(i).weight));
            if (score > chosenScore) {
                chosenScore = score;
                chosen = i;
            }
        }
        if (chosen < 0)
            break;
        Box box = boxes.at(chosen);
        const int which = box.widestChannel;
        std::sort(entries.begin() + box.begin, entries.begin() + box.end,
                  [which](const Entry &a, const Entry &b) {
                      return channel(a.colour, which) < channel(b.colour, which);
                  });
        qint64 running = 0;
        int split = box.begin + 1;
        // Cuts at the weighted median along the widest channel. The split always lies between
        // begin + 1 and end - 1, so both halves keep an entry. Example: weights 1, 1, 6 give
        // running sums 1 and 2, never reaching half of 8, so the split falls at begin + 2 and the
        // heavy colour gets a box of its own.
        for (int i = box.begin; i < box.end - 1; ++i) {
            running += entries.at(i).weight;
            split = i + 1;
            if (running * 2 >= box.weight)
                break;
        }
        Box upper{split, box.end};
        box.end = split;
        measure(entries, box);
        measure(entries, upper);
        boxes[chosen] = box;
        boxes.append(upper);
    }
    for (const Box &box : boxes)
        palette.colours << average(entries, box);

    // Median cut leaves the colours at the edge of a box far from its mean; a few rounds of
    // moving each palette colour to the mean of the colours nearest to it even that out.
    for (int round = 0; round < 4; ++round) {
        // Four sums per palette colour: weighted red, green and blue, then the weight itself.
        QList<qint64> sums(palette.colours.size() * 4, 0);
        for (const Entry &entry : entries) {
            const int i = nearest(palette, entry.colour);
            sums[4 * i] += qint64(qRed(entry.colour)) * entry.weight;
            sums[4 * i + 1] += qint64(qGreen(entry.colour)) * entry.weight;
            sums[4 * i + 2] += qint64(qBlue(entry.colour)) * entry.weight;
            sums[4 * i + 3] += entry.weight;
        }
        for (int i = 0; i < palette.colours.size(); ++i) {
            const qint64 weight = sums.at(4 * i + 3);
            // A palette colour that no entry was nearest to keeps its previous value.
            if (weight > 0)
                palette.colours[i] = qRgb(int((sums.at(4 * i) + weight / 2) / weight),
                                          int((sums.at(4 * i + 1) + weight / 2) / weight),
                                          int((sums.at(4 * i + 2) + weight / 2) / weight));
        }
    }
    return palette;
}

QByteArray lzwCompress(const QByteArray &indices, int minimumCodeSize)
{
    // Example with minimumCodeSize 2: clear is 4, end is 5, the first added code is 6, and codes
    // start 3 bits wide.
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    constexpr int maximumCodes = 4096;

    BitWriter out;
    // Prefix codes stay below 4096, so the key never needs more than 20 bits.
    QHash<quint32, int> table; // (prefix code << 8 | next index) -> code
    int width = minimumCodeSize + 1;
    int nextCode = endCode + 1;
    out.put(clearCode, width);
    // Empty input still makes a valid stream: a clear code followed at once by the end code.
    if (indices.isEmpty()) {
        out.put(endCode, width);
        return out.finish();
    }

    int prefix = quint8(indices.at(0));
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int index = quint8(indices.at(i));
        const quint32 key = quint32(prefix) << 8 | quint32(index);
        const auto found = table.constFind(key);
        // The string seen so far plus this index is already known, so it is extended instead of
        // emitted.
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        out.put(prefix, width);
        if (nextCode < maximumCodes) {
            // The decoder learns each code one step later than we do, so the width grows
            // just before the first code that needs the extra bit is added, not after.
            if (nextCode == (1 << width))
                ++width;
            table.insert(key, nextCode++);
        } else {
            // Table full: start over rather than keep coding with a frozen table.
            out.put(clearCode, width);
            table.clear();
            width = minimumCodeSize + 1;
            nextCode = endCode + 1;
        }
        // The unmatched index starts the next string.
        prefix = index;
    }
    out.put(prefix, width);
    // If the last insertion left nextCode at 1 << width, the end code goes out one bit wider. This
    // matches the width a decoder reads at after adding its own entry one step late. The cap at 12
    // keeps the width within GIF's widest code.
    if (nextCode == (1 << width) && width < 12)
        ++width;
    out.put(endCode, width);
    return out.finish();
}

QByteArray encodeAnimation(const QList<QImage> &frames, int delayMs, QRgb matte)
{
    if (frames.isEmpty())
        return {};
    const QSize size = frames.first().size();
    // Every frame must match the first one's size, and a zero-sized picture is refused as well.
    for (const QImage &frame : frames)
        if (frame.size() != size || size.isEmpty())
            return {};

    const QList<QImage> flattened = flattenOnto(frames, matte);
    const Palette palette = paletteFor(flattened);
    const int transparent = palette.transparentIndex();

    int tableBits = 1; // the colour table holds 2^tableBits entries, transparent included
    // Smallest table of 2^tableBits entries that holds the opaque colours and the transparent one.
    // Example: 255 colours put the transparent entry at 255 and need 8 bits; 3 colours put it at 3
    // and need 2 bits.
    while ((1 << tableBits) < transparent + 1)
        ++tableBits;
    // Example: a single colour gives tableBits 1, but the LZW code size is never below 2, as GIF
    // requires.
    const int minimumCodeSize = std::max(2, tableBits);

    QByteArray out("GIF89a");
    appendLittle16(out, size.width());
    appendLittle16(out, size.height());
    out.append(char(0x80 | 0x70 | (tableBits - 1))); // global table, 8-bit source colour
    out.append(char(transparent));                   // background: transparent
    out.append(char(0));                             // square pixels
    for (int i = 0; i < (1 << tableBits); ++i) {
        // Slots past the opaque colours, including the transparent one, are filled with black.
        const QRgb colour = i < palette.colours.size() ? palette.colours.at(i) : qRgb(0, 0, 0);
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }

    // Loop forever (repeat count 0).
    out.append("\x21\xff\x0b", 3);
    out.append("NETSCAPE2.0");
    out.append("\x03\x01\x00\x00\x00", 5);

    // Delay in hundredths of a second, rounded to nearest and at least 1. Example: 95 ms gives 10,
    // and 4 ms gives 0, which is raised to 1.
    const int delay = std::max(1, (delayMs + 5) / 10);
    // Shared by all frames, so each distinct colour is searched in the palette only once.
    QHash<QRgb, int> mapped;
    for (const QImage &image : flattened) {
        // Graphic control: each frame replaces the previous one entirely (dispose to
        // background), so transparent pixels never show the frame before.
        out.append("\x21\xf9\x04", 3);
        // The disposal method sits in bits 2 to 4, and the low bit marks the transparent index
        // written below as in use.
        out.append(char((2 << 2) | 0x01));
        appendLittle16(out, delay);
        out.append(char(transparent));
        out.append(char(0));

        out.append(char(0x2c));
        // Every frame covers the whole picture from the top left corner.
        appendLittle16(out, 0);
        appendLittle16(out, 0);
        appendLittle16(out, size.width());
        appendLittle16(out, size.height());
        out.append(char(0)); // no local table, not interlaced

        QByteArray indices;
        indices.reserve(qsizetype(size.width()) * size.height());
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) == 0) {
                    indices.append(char(transparent));
                    continue;
                }
                auto found = mapped.find(line[x]);
                if (found == mapped.end())
                    found = mapped.insert(line[x], nearest(palette, line[x]));
                indices.append(char(found.value()));
            }
        }

        out.append(char(minimumCodeSize));
        const QByteArray data = lzwCompress(indices, minimumCodeSize);
        // The compressed data goes out in length-prefixed sub-blocks of at most 255 bytes,
        // followed by a zero-length block. Example: 600 bytes become blocks of 255, 255 and 90.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const qsizetype length = std::min<qsizetype>(255, data.size() - at);
            out.append(char(length));
            out.append(data.constData() + at, length);
        }
        out.append(char(0));
    }
    // Trailer byte that ends the file.
    out.append(char(0x3b));
    return out;
}

} // namespace gif
