// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Delayed hover text. Put it inside the element it explains (it fills its parent unless told
// otherwise) and bind toolTip; the tip opens below it after a short rest of the pointer, or
// above it where below would run past the bottom of bounds, and never runs past the right edge
// of bounds. Without bounds the whole page is the bound.
Item {
    id: toolTipItem

    property string toolTip
    property bool showToolTip: false
    // The item whose edges the tip must stay inside, such as the list it appears over.
    property Item bounds: null
    // An item to draw the tip on instead of the explained element, for elements inside a view
    // that clips its delegates: there the tip would be cut off at the view's edge.
    property Item drawnOn: null
    // The explained element's own pointer area, for an element that handles presses itself:
    // the tip then follows that area's hover and takes no pointer events of its own.
    property MouseArea pointerArea: null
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

    // Long texts wrap at 250 pixels. The box is placed under the element, or over it where it
    // would stick out below, and pulled back to end one pixel inside on the right. Edges are
    // measured in the bounds' own coordinates because the explained element may sit deep
    // inside them.
    function fitToBounds() {
        label.width = Math.min(label.implicitWidth, 250)
        var limit = toolTipItem.bounds
        if (!limit) {
            limit = toolTipItem
            while (limit.parent)
                limit = limit.parent
        }
        var below = toolTipItem.mapToItem(box.parent, 0, toolTipItem.height)
        box.x = below.x
        box.y = below.y
        if (box.mapToItem(limit, 0, box.height).y > limit.height)
            box.y = toolTipItem.mapToItem(box.parent, 0, 0).y - box.height
        var excess = box.mapToItem(limit, box.width, 0).x - limit.width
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

    Connections {
        target: toolTipItem.pointerArea
        function onContainsMouseChanged() {
            if (toolTipItem.pointerArea.containsMouse) {
                delay.start()
            } else {
                toolTipItem.showToolTip = false
                delay.stop()
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: toolTipItem.pointerArea === null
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
        parent: toolTipItem.drawnOn ? toolTipItem.drawnOn : toolTipItem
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
