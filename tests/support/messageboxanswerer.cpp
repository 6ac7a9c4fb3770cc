#include "messageboxanswerer.h"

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
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible())
            continue;
        m_seen << Seen{box->windowTitle(), box->text()};
        const auto answer = m_answers.size() > 1 ? m_answers.takeFirst() : m_answers.first();
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
}
