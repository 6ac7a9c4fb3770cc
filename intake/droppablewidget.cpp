#include "intake/droppablewidget.h"

#include "intake/acceptedextensions.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

bool isAcceptedDragUrl(const QUrl &url)
{
    return Intake::acceptedExtensions().contains(QFileInfo(url.path()).suffix().toLower());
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
    QStringList files;
    QList<Intake::Refusal> refused;
    bool hasCdTrack = false;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        if (path.endsWith(QLatin1String(".cda"))) {
            hasCdTrack = true;
            continue;
        }
        const QString reason = Intake::refusalReason(
            path, Intake::acceptedExtensions().contains(QFileInfo(path).suffix().toLower()));
        if (reason.isEmpty())
            files << QDir::toNativeSeparators(path);
        else
            refused << Intake::Refusal{path, reason};
    }

    emit fileDropped(files);

    if (!refused.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Warning"), Intake::refusalMessage(refused));
    if (hasCdTrack) {
        QMessageBox::warning(this, QStringLiteral("CDA File Detected"),
                             QStringLiteral("Audio CD Tracks cannot be dragged in.\n\n"
                                            "Please use the CD button in the Add tab."));
    }
    event->acceptProposedAction();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DroppableWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
