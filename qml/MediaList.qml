// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import qml

// The media list: one row per input, converted from the top down, a disc burn as the last row.
// The rows and the run through them live in the window's queue; this only shows them, follows
// the running row and passes the user's edits on.
Item {
    id: mediaListRoot

    // The window's run queue, which the list shows.
    required property var runQueue

    property alias listView: listView
    // When the user last scrolled the list (ms since the epoch); the list follows the run
    // again once the user has left it alone for followPause.
    property double lastUserScroll: 0
    readonly property int followPause: 3000

    // The last item went away: the window goes back to where items are added.
    signal emptied

    // Shows the running row, unless the user has just scrolled somewhere else.
    function followRun() {
        var row = runQueue.currentRow
        if (row < 0)
            return
        if (listView.moving || scrollBar.held || Date.now() - lastUserScroll < followPause)
            return
        listView.positionViewAtIndex(row, ListView.Contain)
    }

    function isRunningRow(index) {
        return runQueue.data(runQueue.index(index, 0), RunQueue.StateRole) === RunQueue.Running
    }

    // A running row is only taken away once the user agrees to stop its conversion.
    function removeFromList(index) {
        if (isRunningRow(index)) {
            // Rows above may come and go while the question is open: the row is found again.
            var key = runQueue.keyAt(index)
            if (!Bridge.yesno(qsTr("Are you sure you want to stop this conversion?")))
                return
            index = runQueue.rowOfKey(key)
            // The run went on while the question was open.
            if (index < 0 || !isRunningRow(index)) {
                Bridge.warning(qsTr("Conversion already finished"))
                return
            }
        }
        runQueue.remove(index)
    }

    function clearSelections() {
        runQueue.clearSelection()
        listView.interactive = true
    }

    function showScrollBar() {
        scrollBar.opacity = 1.0
    }

    Connections {
        target: mediaListRoot.runQueue
        function onCurrentRowChanged() {
            mediaListRoot.followRun()
        }
        function onCountChanged() {
            if (mediaListRoot.runQueue.count === 0)
                mediaListRoot.emptied()
        }
    }

    // A hover handler stays hovered over the rows' own mouse areas, where a MouseArea's
    // hover would end.
    HoverHandler {
        onHoveredChanged: scrollBar.opacity = hovered ? 1.0 : 0.0
    }

    MouseArea {
        anchors.fill: parent
        onPressed: function(mouse) {
            mediaListRoot.clearSelections()
            mouse.accepted = false
        }
    }

    ListView {
        id: listView
        anchors.fill: parent
        spacing: 2
        clip: true
        model: mediaListRoot.runQueue
        onMovementStarted: mediaListRoot.lastUserScroll = Date.now()
        delegate: MediaRow {
            width: listView.width
            queue: mediaListRoot
            running: mediaListRoot.runQueue.running
        }
    }

    Image {
        anchors.top: parent.top
        width: parent.width
        height: 20
        fillMode: Image.TileHorizontally
        source: "images/transparency-top.png"
        visible: listView.count > 0 && !listView.atYBeginning
    }

    Image {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 20
        fillMode: Image.TileHorizontally
        source: "images/transparency-bottom.png"
        visible: listView.count > 0 && !listView.atYEnd
    }

    ScrollBar {
        id: scrollBar
        target: listView
        hasContent: listView.count > 0
        onHeldChanged: mediaListRoot.lastUserScroll = Date.now()
    }
}
