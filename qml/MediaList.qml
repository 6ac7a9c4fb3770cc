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
    // The rows picked with the keyboard or a click, which Delete takes out: those from anchorRow
    // to the current row of the list, or the current row alone while anchorRow is -1. Rows are
    // only picked while the list has the keyboard.
    property int anchorRow: -1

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

    function isPicked(row) {
        var current = listView.currentIndex
        if (!listView.activeFocus || current < 0)
            return false
        var first = anchorRow < 0 ? current : Math.min(anchorRow, current)
        var last = anchorRow < 0 ? current : Math.max(anchorRow, current)
        return row >= first && row <= last
    }

    // Makes `row` the current one; stretching keeps the rows picked from where picking began.
    function pickRow(row, stretch) {
        if (!stretch)
            anchorRow = -1
        else if (anchorRow < 0)
            anchorRow = listView.currentIndex
        listView.currentIndex = Math.max(0, Math.min(listView.count - 1, row))
        listView.forceActiveFocus()
    }

    function pickAll() {
        anchorRow = 0
        listView.currentIndex = listView.count - 1
    }

    function isBurnRow(row) {
        return runQueue.data(runQueue.index(row, 0), RunQueue.KindRole) === RunQueue.Burn
    }

    // Takes the picked rows out as their remove buttons would, a running one once the user
    // agrees. The burn row has no remove button, and stays.
    function removePicked() {
        var keys = new Array
        for (var row = 0; row < listView.count; ++row) {
            if (isPicked(row) && !isBurnRow(row))
                keys.push(runQueue.keyAt(row))
        }
        anchorRow = -1
        // Each removal, and each question, may move the rows after it.
        for (var i = 0; i < keys.length; ++i) {
            var at = runQueue.rowOfKey(keys[i])
            if (at >= 0)
                removeFromList(at)
        }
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
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Media list")
        Keys.onUpPressed: function(event) {
            mediaListRoot.pickRow(listView.currentIndex - 1, event.modifiers & Qt.ShiftModifier)
        }
        Keys.onDownPressed: function(event) {
            mediaListRoot.pickRow(listView.currentIndex + 1, event.modifiers & Qt.ShiftModifier)
        }
        // The keyboard always lands on a row.
        onActiveFocusChanged: {
            if (activeFocus && currentIndex < 0 && count > 0)
                currentIndex = 0
        }
        Keys.onDeletePressed: mediaListRoot.removePicked()
        Keys.onEscapePressed: mediaListRoot.anchorRow = -1
        Keys.onPressed: function(event) {
            event.accepted = event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier) !== 0
            if (event.accepted)
                mediaListRoot.pickAll()
        }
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
