import QtQuick

// A picture button that acts on release, and only when the pointer is still over it, so a
// press can be taken back by moving away. pressedDown tells the page that the user has turned
// to something else, whether or not the press becomes a click.
Image {
    id: button

    property string normalSource
    property string pressedSource
    signal pressedDown
    signal activated

    source: mouseArea.pressed && mouseArea.containsMouse ? pressedSource : normalSource

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            if (!pressed)
                button.opacity = 0.8
        }
        onExited: {
            if (!pressed)
                button.opacity = 1.0
        }
        onPressed: button.pressedDown()
        onReleased: {
            if (containsMouse) {
                button.opacity = 0.8
                button.activated()
            } else {
                button.opacity = 1.0
            }
        }
    }
}
