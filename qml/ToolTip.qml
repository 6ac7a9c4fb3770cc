import QtQuick

// Hover text for the small marks of a media list row. Put it inside the element it explains
// and bind toolTip; the tip opens below that element after a short rest of the pointer and
// never runs past the list's right edge.
Item {
    id: toolTipItem

    property string toolTip
    property bool showToolTip: false

    anchors.fill: parent

    // Long texts wrap at 250 pixels; then the box is pulled back so that it ends one pixel
    // inside the list if it would stick out on the right. The box's edge is measured in the
    // list's own coordinates because the explained element may sit deep inside its row.
    function fitToList() {
        label.width = Math.min(label.implicitWidth, 250)
        box.x = 0
        var excess = box.mapToItem(mediaList, box.width, 0).x - mediaList.width
        if (excess > 0)
            box.x -= excess + 1
    }

    // Entering this area takes the hover away from the list's own area, and the list hides
    // its scroll bar when it loses the hover, after this area has been told of the enter.
    // Showing the bar once that has run keeps it up while the pointer rests on a tip.
    function revealScrollBar() {
        mediaList.showScrollBar()
    }

    onShowToolTipChanged: fitToList()

    Timer {
        id: delay
        interval: 250
        repeat: false
        onTriggered: toolTipItem.showToolTip = true
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            delay.start()
            Qt.callLater(toolTipItem.revealScrollBar)
        }
        onExited: {
            toolTipItem.showToolTip = false
            delay.stop()
        }
        onClicked: mediaList.clearSelections()
    }

    Rectangle {
        id: box
        objectName: "toolTipBox"
        x: 0
        anchors.top: parent.bottom
        width: label.width + 4
        height: label.height + 4
        z: 200
        color: "#ffffaa"
        border.color: "#0a0a0a"
        opacity: toolTipItem.toolTip !== "" && toolTipItem.showToolTip ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
        }

        Text {
            id: label
            anchors.centerIn: parent
            text: toolTipItem.toolTip
            color: "black"
            wrapMode: Text.WordWrap
        }
    }
}
