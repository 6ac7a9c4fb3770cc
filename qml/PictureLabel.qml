// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A word on one of the page's pictures (a tab, a button, the empty list), drawn by the page so
// that it follows the user's language; the pictures carry none of their own. It stands on
// `baselineY` in the bold face the pictures are drawn with, centred on `centreX` where the room
// between `leftEdge` and `rightEdge` allows, and set smaller where a language's word is wider
// than that room.
Text {
    id: label

    property real leftEdge: 0
    property real rightEdge: parent ? parent.width : 0
    property real centreX: (leftEdge + rightEdge) / 2
    property real baselineY: 0

    readonly property real room: Math.max(0, rightEdge - leftEdge)
    // Where the word's middle goes: the wanted centre, pulled in until the word is inside.
    readonly property real shownCentre: Math.max(leftEdge + contentWidth / 2,
                                                 Math.min(centreX, rightEdge - contentWidth / 2))

    x: shownCentre - room / 2
    y: baselineY - baselineOffset
    width: room
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
    textFormat: Text.PlainText
    font.family: "DejaVu Sans"
    font.bold: true
    color: "white"
}
