// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/presetcatalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

// Every picture the pages or the presets name is in the resource tree and can be read: a
// missing one would show as a silent hole in the window.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedImageResolves_data();
    void everyNamedImageResolves();
    void loadingPictureIsAnimated();
};

void TestResources::everyNamedImageResolves_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("namedBy");
    QMap<QString, QString> images;

    // Captures a quoted path under images/ ending in .png, .gif or .ico, as the QML files write
    // it; capture 1 is the path without quotes, relative to :/qml.
    static const QRegularExpression named(
        QStringLiteral("\"(images/[\\w/.-]+\\.(?:png|gif|ico))\""));
    QDirIterator scripts(QStringLiteral(":/qml"), {QStringLiteral("*.qml")});
    while (scripts.hasNext()) {
        const QString script = scripts.next();
        QFile file(script);
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto matches = named.globalMatch(QString::fromUtf8(file.readAll()));
        // QMap::insert replaces an existing key, so an image named in several places gets one row,
        // labelled with the last place seen.
        while (matches.hasNext())
            images.insert(matches.next().captured(1), script);
    }
    // A floor on the count, so a pattern that stopped matching cannot pass with no rows at all.
    QVERIFY(images.size() > 30);

    const PresetCatalogue presets(QStringLiteral(PRISTINE_DATABASE));
    // Each preset list is flat, an entry spanning stride fields; the lambda takes field 3 of every
    // entry as a picture path.
    auto addColumn = [&](const QStringList &rows, int stride, const QString &table) {
        for (int at = 3; at < rows.size(); at += stride)
            images.insert(rows.at(at), table);
    };
    addColumn(presets.addList(), PresetCatalogue::addStride, "add categories");
    const QStringList categories = presets.deviceList() + presets.formatList();
    addColumn(categories, PresetCatalogue::categoryStride, "categories");
    // The first field of each category entry is what outputList takes, and that list is scanned
    // for pictures the same way.
    for (int at = 0; at < categories.size(); at += PresetCatalogue::categoryStride)
        addColumn(presets.outputList(categories.at(at)), PresetCatalogue::outputStride, "outputs");

    for (auto image = images.cbegin(); image != images.cend(); ++image)
        QTest::newRow(qPrintable(image.key())) << image.key() << image.value();
}

void TestResources::everyNamedImageResolves()
{
    QFETCH(QString, image);
    QFETCH(QString, namedBy);
    QImageReader reader(QStringLiteral(":/qml/") + image);
    QVERIFY2(reader.canRead(), qPrintable(image + " named by " + namedBy));
    // canRead answers from the header alone; a full read also catches a file that is damaged
    // further in.
    QVERIFY(!reader.read().isNull());
}

void TestResources::loadingPictureIsAnimated()
{
    QImageReader reader(QStringLiteral(":/qml/images/loading.gif"));
    QVERIFY(reader.supportsAnimation());
    // supportsAnimation answers for the format; more than one frame shows this file really moves.
    QVERIFY(reader.imageCount() > 1);
    QImageReader icon(QStringLiteral(":/qml/images/icon.ico"));
    // The icon file must carry at least three images.
    QVERIFY(icon.imageCount() >= 3);
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
