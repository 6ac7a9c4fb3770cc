#include "qml/pagetypes.h"

#include "run/runqueue.h"

#include <QQmlEngine>

void registerPageTypes()
{
    qmlRegisterUncreatableType<RunQueue>("Mivora.Run", 1, 0, "RunQueue",
                                         QStringLiteral("The window owns the run queue."));
}
