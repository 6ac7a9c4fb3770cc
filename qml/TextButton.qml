// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A word that acts when clicked, as the page's links do; dimmed while it cannot.
Text {
    id: textButton

    signal activated

    color: "white"
    style: Text.Raised
    styleColor: "black"
    textFormat: Text.PlainText
    font.underline: buttonArea.containsMouse && textButton.enabled
    opacity: enabled ? 1.0 : 0.4

    MouseArea {
        id: buttonArea
        anchors.fill: parent
        anchors.margins: -4
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (textButton.enabled)
                textButton.activated()
        }
    }
}
