// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The way back at the foot of the Format and Convert tabs; its arrow points left of the word.
PressButton {
    normalSource: "images/backButton.png"
    pressedSource: "images/backButtonClicked.png"
    text: qsTr("Back")
    textLeft: 30
    textRight: 98
    textCentre: 57
    textBaseline: 24
    textSize: 15
    pressedTextColor: "#e8e8e8"
}
