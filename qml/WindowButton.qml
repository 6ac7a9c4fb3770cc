// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// One of the title strip's minimise, maximise and close pictures. Whoever uses it names it for
// screen readers (Accessible.name), since the picture says nothing to them.
Image {
    id: button
    signal clicked

    activeFocusOnTab: true
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()

    FocusRing {
        shown: button.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: button.opacity = 0.5
        onExited: button.opacity = 1.0
        onClicked: {
            button.opacity = 1.0
            button.clicked()
        }
    }
}
