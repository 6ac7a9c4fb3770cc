import QtQuick

// Delayed hover text. Put it inside the element it explains (it fills its parent unless told
// otherwise) and bind toolTip; the tip opens below it after a short rest of the pointer and
// never runs past the right edge of bounds, when given.
Item {
    id: toolTipItem

    property string toolTip
    property bool showToolTip: false
    // The item whose right edge the tip must stay inside, such as the list it appears over.
    property Item bounds: null
    // A click also reaches the areas underneath unless the explained element handles clicks
    // through this tip alone.
    property bool passClicks: true
    readonly property alias hovered: area.containsMouse

    // The pointer came to rest on the area (delivered once the hover has settled) and a click
    // on it; the tip itself does nothing else with either.
    signal entered
    signal exited
    signal clicked

    anchors.fill: parent

    // Long texts wrap at 250 pixels; then the box is pulled back so that it ends one pixel
    // inside bounds if it would stick out on the right. The box's edge is measured in the
    // bounds' own coordinates because the explained element may sit deep inside it.
    function fitToBounds() {
        label.width = Math.min(label.implicitWidth, 250)
        box.x = 0
        if (!toolTipItem.bounds)
            return
        var excess = box.mapToItem(toolTipItem.bounds, box.width, 0).x - toolTipItem.bounds.width
        if (excess > 0)
            box.x -= excess + 1
    }

    // Entering this area takes the hover away from an area underneath, whose owner may react
    // to losing it after this area has been told of the enter (the media list hides its
    // scroll bar). Reporting the enter once that has run lets the owner undo it.
    function reportEntered() {
        toolTipItem.entered()
    }

    // Runs reportEntered once the events in hand have been handled.
    Timer {
        id: reportSoon
        interval: 0
        onTriggered: toolTipItem.reportEntered()
    }

    onShowToolTipChanged: fitToBounds()

    Timer {
        id: delay
        interval: 250
        repeat: false
        onTriggered: toolTipItem.showToolTip = true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        // The tip lies over the element it explains; a click is still meant for that element.
        propagateComposedEvents: true
        onEntered: {
            delay.start()
            reportSoon.restart()
        }
        onExited: {
            toolTipItem.showToolTip = false
            delay.stop()
            toolTipItem.exited()
        }
        onClicked: function(mouse) {
            toolTipItem.clicked()
            mouse.accepted = !toolTipItem.passClicks
        }
    }

    Rectangle {
        id: box
        objectName: "toolTipBox"
        x: 0
        anchors.top: toolTipItem.bottom
        width: label.width + 4
        height: label.height + 4
        z: 200
        color: "#ffffaa"
        border.color: "#0a0a0a"
        opacity: toolTipItem.toolTip !== "" && toolTipItem.showToolTip ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 250; easing.bezierCurve: Constants.fadeCurve }
        }

        Text {
            id: label
            objectName: "toolTipLabel"
            anchors.centerIn: parent
            text: toolTipItem.toolTip
            // File names are shown as they are, never read as markup.
            textFormat: Text.PlainText
            color: "black"
            // A path has no spaces to wrap at.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }
}
