// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/droppablewidget.h"

#include "intake/acceptedextensions.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

namespace {

bool isAcceptedDragUrl(const QUrl &url)
{
    return Intake::hasAcceptedExtension(url.path());
}

} // namespace

DroppableWidget::DroppableWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMouseTracking(true);
    show();
}

const QStringList &DroppableWidget::extensions() const
{
    return Intake::acceptedExtensions();
}

void DroppableWidget::dragEnterEvent(QDragEnterEvent *event)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const QMimeData *data = event->mimeData();
    if (!data->hasUrls())
        return;
    const QList<QUrl> urls = data->urls();
    if (std::any_of(urls.begin(), urls.end(), isAcceptedDragUrl))
        event->acceptProposedAction();
}

void DroppableWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    QWidget::dragLeaveEvent(event);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DroppableWidget::dropEvent(QDropEvent *event)
{
    // Every local file goes on, the unusable ones too: the list judges each add as a whole and
    // names whatever it refused in one box, for a drop as for any other add.
    QStringList files;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            files << QDir::toNativeSeparators(path);
    }
    emit fileDropped(files);
    event->acceptProposedAction();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DroppableWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
