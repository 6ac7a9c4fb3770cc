// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogstyle.h"

namespace Platform {

// Gives one Qt style sheet; set on a dialog, its rules also reach the widgets and message boxes
// that dialog parents.
QString dialogStyleSheet()
{
    // Greys run from #555555 behind the dialog, to #686663 for fields and buttons, to #77756f for
    // borders and hover; disabled text turns #a09e99, the default button gets a white border, and
    // the progress bar stays a strip at most 10 pixels high with a white chunk.
    return QStringLiteral(R"(
QDialog { background: #555555; color: white; }
QLabel { color: white; }
QGroupBox {
    color: white; border: 1px solid #77756f; border-radius: 4px;
    margin-top: 14px; padding: 10px 6px 6px 6px;
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QComboBox, QTreeWidget {
    background: #686663; color: white; border: 1px solid #77756f; border-radius: 3px;
    padding: 3px;
}
QComboBox QAbstractItemView {
    background: #686663; color: white; selection-background-color: #808080;
}
QHeaderView::section {
    background: #555555; color: white; border: none; border-bottom: 1px solid #77756f;
    padding: 3px 4px;
}
QPushButton {
    background: #686663; color: white; border: 1px solid #77756f; border-radius: 3px;
    padding: 5px 16px; min-width: 60px;
}
QPushButton:hover { background: #77756f; }
QPushButton:default { border-color: white; }
QPushButton:disabled, QComboBox:disabled, QTreeWidget:disabled { color: #a09e99; }
QProgressBar {
    background: #686663; border: 1px solid #77756f; border-radius: 3px; max-height: 10px;
}
QProgressBar::chunk { background: white; border-radius: 2px; }
QMessageBox { background: #555555; }
)");
}

} // namespace Platform
