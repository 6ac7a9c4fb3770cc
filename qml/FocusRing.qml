// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Where the keyboard is: a light ring just outside the control that holds it, with a dark edge
// inside so that it stays clear on light pictures as on the dark page. Put it inside the control
// and bind shown; it takes no pointer input and covers nothing of the control.
Rectangle {
    property bool shown: false

    anchors.fill: parent
    anchors.margins: -3
    z: 1
    visible: shown
    color: "transparent"
    radius: 6
    border.width: 2
    border.color: "#fdfdfd"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: "#222222"
    }
}
