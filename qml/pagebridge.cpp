// SPDX-License-Identifier: GPL-3.0-or-later
#include "qml/pagebridge.h"

#include <QDir>
#include <QJSEngine>
#include <QPointer>

namespace {

QPointer<PageBridge> instance;

} // namespace

void PageBridge::setInstance(PageBridge *bridge)
{
    instance = bridge;
}

PageBridge *PageBridge::create(QQmlEngine *, QJSEngine *)
{
    // The bridge belongs to whoever set it, never to the engine that asks for it.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

QString PageBridge::pathSeparator() const
{
    return QString(QDir::separator());
}
