// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

Rectangle {
    width: 800
    height: 552
    radius: 10
    Text {
        anchors.centerIn: parent
        text: "Hello"
    }
}
