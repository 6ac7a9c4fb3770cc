// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A word that acts when clicked, as the page's links do; dimmed while it cannot.
Text {
    id: textButton

    signal activated

    // A key or a screen reader presses it as a click would.
    function press() {
        if (enabled)
            activated()
    }

    color: "white"
    style: Text.Raised
    styleColor: "black"
    textFormat: Text.PlainText
    font.underline: buttonArea.containsMouse && textButton.enabled
    opacity: enabled ? 1.0 : 0.4
    activeFocusOnTab: true
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Keys.onSpacePressed: press()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: press()

    FocusRing {
        shown: textButton.activeFocus
    }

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
