// SPDX-License-Identifier: GPL-3.0-or-later
#include "qml/pagetypes.h"
#include "recordingbridge.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Runs the page tests (tst_*.qml) against the real pages with a recording stand-in for the
// bridge, so no dialog or FFmpeg is ever reached.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Q_UNUSED(engine)
        PageBridge::setInstance(&m_bridge);
        registerPageTypes();
    }

private:
    RecordingBridge m_bridge;
};

QUICK_TEST_MAIN_WITH_SETUP(pages, Setup)
#include "tst_qml.moc"
