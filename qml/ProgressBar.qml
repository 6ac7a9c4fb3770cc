import QtQuick

// The Convert tab's overall progress. The fill glides to each new value over a second, so
// the once-a-second progress reports look like one steady movement.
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

    Rectangle {
        width: parent.width - 1
        height: parent.height - 1
        color: "#777777"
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
        color: "#cccccc"
        radius: 5
        width: progressBar.targetBarWidth

        Behavior on width {
            NumberAnimation { duration: 1000 }
        }
    }
}
