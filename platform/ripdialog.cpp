#include "platform/ripdialog.h"

#include "platform/dialogstyle.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Platform {

namespace {

QPushButton *button(const QString &text, const QString &name)
{
    auto *result = new QPushButton(text);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

template <typename Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QGroupBox *group(const QString &title, QLayout *content)
{
    auto *box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

QHBoxLayout *rightAligned(QWidget *first, QWidget *second)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(first);
    row->addWidget(second);
    return row;
}

} // namespace

RipDialog::RipDialog(const QString &windowTitle, const QString &listTitle,
                     const QString &itemColumn, const QString &listName, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
    , m_driveCombo(named(new QComboBox, QStringLiteral("driveCombo")))
    , m_itemTree(named(new QTreeWidget, listName))
    , m_selectNoneButton(button(QStringLiteral("Select None"), QStringLiteral("selectNoneButton")))
    , m_selectAllButton(button(QStringLiteral("Select All"), QStringLiteral("selectAllButton")))
    , m_statusLabel(named(new QLabel, QStringLiteral("statusLabel")))
    , m_progressBar(named(new QProgressBar, QStringLiteral("progressBar")))
    , m_okButton(button(QStringLiteral("OK"), QStringLiteral("okButton")))
    , m_cancelButton(button(QStringLiteral("Cancel"), QStringLiteral("cancelButton")))
    , m_driveLayout(new QVBoxLayout)
{
    setWindowTitle(windowTitle);
    setStyleSheet(dialogStyleSheet());
    setMinimumWidth(420);

    m_itemTree->setColumnCount(3);
    m_itemTree->setHeaderLabels({QString(), itemColumn, QStringLiteral("Length")});
    m_itemTree->setColumnWidth(0, 20);
    m_itemTree->setRootIsDecorated(false);
    m_itemTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_statusLabel->setWordWrap(true);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_cancelButton->setDefault(true);

    m_driveLayout->addWidget(m_driveCombo);
    auto *listLayout = new QVBoxLayout;
    listLayout->addLayout(rightAligned(m_selectNoneButton, m_selectAllButton));
    listLayout->addWidget(m_itemTree);
    auto *progressLayout = new QVBoxLayout;
    progressLayout->addWidget(m_statusLabel);
    progressLayout->addWidget(m_progressBar);

    auto *grid = new QGridLayout(this);
    grid->addWidget(group(tr("Select Drive"), m_driveLayout), 0, 0);
    grid->addWidget(group(listTitle, listLayout), 1, 0);
    grid->addWidget(group(tr("Rip Progress"), progressLayout), 2, 0);
    grid->addLayout(rightAligned(m_okButton, m_cancelButton), 3, 0);
}

void RipDialog::addDriveNote(QWidget *note)
{
    m_driveLayout->addWidget(note);
}

bool RipDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        emit minimize();
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

} // namespace Platform
