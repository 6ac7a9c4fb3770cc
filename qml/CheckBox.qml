// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The "same folder" box of the output settings. It only draws its state: the page that holds
// it puts a mouse area over it and answers its keys, because unticking has to ask for a folder
// first.
Rectangle {
    id: checkBox

    property bool checked: true

    width: 25 + caption.width
    height: 16
    // The holding panel's colour, so the box blends into it.
    property color panelColor: "transparent"

    color: panelColor
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption.text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.focusable: true

    FocusRing {
        shown: checkBox.activeFocus
    }

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        x: 0
        width: 16
        height: 16
        color: "#555555"
        border.width: 1
        border.color: "grey"
        radius: 3

        Image {
            x: 0
            y: 0
            visible: checkBox.checked
            source: "images/tick.png"
        }
    }

    Text {
        id: caption
        x: 25
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Output file to same folder as input")
        color: "white"
        style: Text.Raised
        styleColor: "black"
    }
}
