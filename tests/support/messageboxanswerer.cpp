// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/messageboxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

MessageBoxAnswerer::MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers))
{
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxAnswerer::answerOpenBox);
    m_poll.start(20);
}

void MessageBoxAnswerer::answerOpenBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && !box) {
            // A dialog the test shows itself is what it tests, not a question put to the user.
            if (!dialog->isModal())
                continue;
            // A chooser: the test plays the user who cancels it.
            m_seen << Seen{dialog->windowTitle(), QString()};
            dialog->reject();
            return;
        }
        if (!box)
            continue;
        m_seen << Seen{box->windowTitle(), box->text(), box->textFormat()};
        const auto answer = m_answers.size() > 1 ? m_answers.takeFirst() : m_answers.first();
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
}
