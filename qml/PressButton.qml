// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A picture button that acts on release, and only when the pointer is still over it, so a
// press can be taken back by moving away. pressedDown tells the page that the user has turned
// to something else, whether or not the press becomes a click. A disabled button is dimmed;
// its look follows enabled and the pointer as they are now, so a button disabled under a
// resting pointer dims at once.
Image {
    id: button

    property string normalSource
    property string pressedSource
    signal pressedDown
    signal activated

    source: mouseArea.pressed && mouseArea.containsMouse ? pressedSource : normalSource
    opacity: !enabled ? 0.2 : mouseArea.containsMouse ? 0.8 : 1.0

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onPressed: button.pressedDown()
        onReleased: {
            if (containsMouse)
                button.activated()
        }
    }
}
