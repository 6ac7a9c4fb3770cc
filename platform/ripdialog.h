#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace Platform {

// The frame the CD and DVD rip dialogs share: a drive box, a checkable list of what the disc
// holds with Select None and Select All, the rip's status and progress, and OK and Cancel.
class RipDialog : public QDialog
{
    Q_OBJECT

public:
    // listTitle heads the list's group ("Select Tracks"), itemColumn the list's name column
    // ("Track"); listName is the list's object name.
    RipDialog(const QString &windowTitle, const QString &listTitle, const QString &itemColumn,
              const QString &listName, QWidget *parent);

signals:
    // The user minimised the dialog: a modal dialog cannot go alone, the window goes with it.
    void minimize();

protected:
    bool event(QEvent *event) override;
    // Shows a note under the drive box, such as why it is empty.
    void addDriveNote(QWidget *note);

    QComboBox *const m_driveCombo;
    QTreeWidget *const m_itemTree;
    QPushButton *const m_selectNoneButton;
    QPushButton *const m_selectAllButton;
    QLabel *const m_statusLabel;
    QProgressBar *const m_progressBar;
    QPushButton *const m_okButton;
    QPushButton *const m_cancelButton;

private:
    QVBoxLayout *m_driveLayout;
};

} // namespace Platform
