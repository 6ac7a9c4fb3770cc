// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The Convert tab's overall progress. The fill glides to each new value over a second, so
// the once-a-second progress reports look like one steady movement. The percentage is
// written twice, dark over the fill and light over the empty track, so it reads on both.
Item {
    id: progressBar

    property int minimum: 0
    property int maximum: 100
    property int value: 0
    property color color: "#555555"

    // Where the fill is heading; barWidth is where the animation has got to.
    readonly property real targetBarWidth: {
        var range = maximum - minimum
        if (range <= 0)
            return 0
        return Math.max(0, width * (value - minimum) / range - 4)
    }
    readonly property alias barWidth: bar.width

    width: 300
    height: 40
    clip: true
    Accessible.role: Accessible.ProgressBar
    Accessible.description: percentage.text

    Rectangle {
        width: parent.width - 1
        height: parent.height - 1
        color: "#3c3c3c"
        border.width: 1
        border.color: progressBar.color
        radius: 5
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 2
        color: "#e8e8e8"
        radius: 5
        width: progressBar.targetBarWidth

        Behavior on width {
            NumberAnimation { duration: 1000 }
        }
    }

    Text {
        id: percentage
        objectName: "percentage"
        width: progressBar.width
        height: progressBar.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
        font.bold: true
        color: "white"
        text: progressBar.value + "%"
    }

    Item {
        x: bar.x
        width: bar.width
        height: progressBar.height
        clip: true
        Text {
            x: -bar.x
            width: percentage.width
            height: percentage.height
            horizontalAlignment: percentage.horizontalAlignment
            verticalAlignment: percentage.verticalAlignment
            font: percentage.font
            color: "#222222"
            text: percentage.text
        }
    }
}
