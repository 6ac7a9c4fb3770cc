// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers the modal message boxes a test provokes, so none is ever left to block: every box
// that opens while the object lives is answered with the next of the given buttons (the last
// one repeats; NoButton means the Escape key) and its title and text are kept for the test.
// Any other modal dialog, such as a file chooser, is cancelled; a dialog shown without
// modality is the one the test drives itself, and is left alone.
class MessageBoxAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers = {QMessageBox::Ok});

    struct Seen {
        QString title;
        QString text;
        Qt::TextFormat textFormat = Qt::AutoText;
    };
    QList<Seen> seen() const { return m_seen; }

private:
    void answerOpenBox();

    QList<QMessageBox::StandardButton> m_answers;
    QList<Seen> m_seen;
    QTimer m_poll;
};
