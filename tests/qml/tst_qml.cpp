#include "recordingbridge.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Runs the page tests (tst_*.qml) against the real pages with a recording stand-in for the
// bridge, so no dialog or FFmpeg is ever reached. The pages see the stand-in with the disc
// features unless a test asks for the bridge as the window has it today, through
// bridges.useDiscFeatures(false); the pages decide from the bridge itself what they offer.
class Setup : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void useDiscFeatures(bool on)
    {
        m_context->setContextProperty(QStringLiteral("mainwnd"),
                                      on ? &m_discBridge : static_cast<QObject *>(&m_bridge));
    }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_context = engine->rootContext();
        m_context->setContextProperty(QStringLiteral("bridges"), this);
        useDiscFeatures(true);
    }

private:
    QQmlContext *m_context = nullptr;
    RecordingBridge m_bridge;
    DiscRecordingBridge m_discBridge;
};

QUICK_TEST_MAIN_WITH_SETUP(pages, Setup)
#include "tst_qml.moc"
