// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

// Lies over the media list area and takes the files dropped there. It is transparent for mouse
// events except while a drag is over it, so clicks and wheel turns reach the list below.
class DroppableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DroppableWidget(QWidget *parent);

    const QStringList &extensions() const;

signals:
    void fileDropped(const QStringList &file);
    void openCDRipDialog();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
