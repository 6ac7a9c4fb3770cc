// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// One of the title strip's minimise, maximise and close pictures.
Image {
    id: button
    signal clicked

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
