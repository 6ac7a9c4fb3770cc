// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A picture button that acts on release, and only when the pointer is still over it, so a
// press can be taken back by moving away. pressedDown tells the page that the user has turned
// to something else, whether or not the press becomes a click. A disabled button is dimmed;
// its look follows enabled and the pointer as they are now, so a button disabled under a
// resting pointer dims at once. The word on it is drawn over the picture, between textLeft and
// textRight; pressed, it sinks by a pixel and loses its shadow, as the pressed picture does.
Image {
    id: button

    property string normalSource
    property string pressedSource
    property alias text: caption.text
    property alias textLeft: caption.leftEdge
    property alias textRight: caption.rightEdge
    property alias textCentre: caption.centreX
    property real textBaseline
    property alias textSize: caption.font.pixelSize
    property color pressedTextColor: "white"
    readonly property bool down: mouseArea.pressed && mouseArea.containsMouse
    signal pressedDown
    signal activated

    // A key or a screen reader presses it as a click would.
    function press() {
        if (!enabled)
            return
        pressedDown()
        activated()
    }

    source: down ? pressedSource : normalSource
    opacity: !enabled ? 0.2 : mouseArea.containsMouse ? 0.8 : 1.0
    activeFocusOnTab: true
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Keys.onSpacePressed: press()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: press()

    FocusRing {
        shown: button.activeFocus
    }

    PictureLabel {
        id: caption
        objectName: "buttonText"
        baselineY: button.textBaseline + (button.down ? 1 : 0)
        color: button.down ? button.pressedTextColor : "white"
        style: button.down ? Text.Normal : Text.Raised
        styleColor: "#4d000000"
    }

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
