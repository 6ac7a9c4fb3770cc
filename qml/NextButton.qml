// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The way forward at the foot of the Add and Format tabs; its arrow points right of the word.
PressButton {
    normalSource: "images/nextButton.png"
    pressedSource: "images/nextButtonClicked.png"
    text: qsTr("Next")
    textLeft: 8
    textRight: 74
    textCentre: 47
    textBaseline: 24
    textSize: 15
    pressedTextColor: "#e8f4f8"
}
