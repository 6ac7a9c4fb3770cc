// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import qml

// One row of the media list: a loading placeholder until the probe has answered, then the
// thumbnail, the editable output name, the job state and the stream facts.
Rectangle {
    id: row

    required property int index
    required property var model
    required property string input
    required property int kind
    required property int itemState
    required property real progress
    required property string outputName
    required property string duration
    required property string videoCodec
    required property string audioCodec
    required property string thumbnail
    required property string outputPath
    required property string failure
    required property bool selected

    // The media list the row belongs to.
    property var queue: null
    // A run is going on: names cannot be edited then.
    property bool running: false

    readonly property bool loading: itemState === RunQueue.Loading
    readonly property bool isBurn: kind === RunQueue.Burn
    // A burn row's input is the address the run burns to; an image has no disc to play.
    readonly property string burnImage: isBurn && input.indexOf(Constants.imageAddressPrefix) === 0
                                        ? input.substring(Constants.imageAddressPrefix.length) : ""

    // Picked for Delete, with the keyboard or a click.
    readonly property bool picked: queue !== null && queue.isPicked(index)

    height: 107
    color: picked ? "#666666" : "#555555"
    // The list's current row holds the keyboard while the list has it.
    focus: ListView.isCurrentItem
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Accessible.role: Accessible.ListItem
    Accessible.name: spokenName()
    Accessible.description: itemState === RunQueue.Failed ? failure : spokenFacts()
    Accessible.focusable: true
    Accessible.selectable: true
    Accessible.selected: picked
    Accessible.onPressAction: activate()

    // A tip hangs below its row: lift the row over the next one while a tip shows.
    z: durationTip.showToolTip || videoTip.showToolTip || audioTip.showToolTip
       || completeTip.showToolTip || errorTip.showToolTip || nameTip.showToolTip
       || loadingTip.showToolTip ? 1 : 0

    // Thumbnails are files; stock pictures live beside the scripts.
    function pictureSource() {
        if (isBurn)
            return "images/burningthumb.png"
        if (thumbnail !== "")
            return "file://" + thumbnail.split("/").map(encodeURIComponent).join("/")
        return videoCodec === "" ? "images/screenshot-audio.png" : "images/screenshot-unknown.png"
    }

    function setSelected(selected) {
        row.model.selected = selected
    }

    // What a screen reader says of the row: the file, then what is happening to it.
    function spokenName() {
        var name = isBurn ? outputName : input.substring(input.lastIndexOf(Bridge.pathSeparator) + 1)
        var percent = Math.floor(progress * 100)
        switch (itemState) {
        case RunQueue.Loading:
            return qsTr("%1, being read").arg(name)
        case RunQueue.Waiting:
            return qsTr("%1, waiting").arg(name)
        case RunQueue.Running:
            return isBurn ? qsTr("%1, burning, %2 %").arg(name).arg(percent)
                          : qsTr("%1, converting, %2 %").arg(name).arg(percent)
        case RunQueue.Done:
            return qsTr("%1, done").arg(name)
        case RunQueue.Failed:
            return qsTr("%1, failed").arg(name)
        }
        return name
    }

    function spokenFacts() {
        var facts = duration
        if (videoCodec !== "")
            facts += ", " + videoCodec
        if (audioCodec !== "")
            facts += ", " + audioCodec
        return facts
    }

    // A name is edited only while the row waits for a run.
    function canRename() {
        return itemState === RunQueue.Waiting && !running && !isBurn
    }

    function startEditing() {
        setSelected(true)
        queue.listView.interactive = false
        nameEditor.forceActiveFocus()
    }

    // Where a converted row went: its output's folder, a burn's image, or the burned disc.
    function openResult() {
        if (!isBurn)
            Bridge.openFolder(outputPath)
        else if (burnImage !== "")
            Bridge.openFolder(burnImage)
        else
            Bridge.playDisc(input)
    }

    // Enter on the row does what a click on its main control does: edits a waiting row's name,
    // opens what a converted row made, tries a failed row again.
    function activate() {
        if (canRename())
            startEditing()
        else if (itemState === RunQueue.Done)
            openResult()
        else if (retryButton.visible)
            retryButton.press()
    }

    // Editing ends with the keyboard back on the list.
    function stopEditing() {
        setSelected(false)
        queue.listView.forceActiveFocus()
    }

    // The input in full, and once converted where its output went.
    function nameToolTip() {
        if (isBurn)
            return outputName + "\n" + input
        var tip = outputName + "\n" + qsTr("Input: %1").arg(input)
        if (itemState === RunQueue.Done && outputPath !== "")
            tip += "\n" + qsTr("Output: %1").arg(outputPath)
        return tip
    }

    // Takes the edited name over, or refuses it and keeps the name the row had. Returns
    // whether the name was taken.
    function commitName(name) {
        var problem = row.queue.runQueue.rename(row.index, name)
        if (problem === "")
            return true
        nameEditor.text = row.outputName
        Bridge.warning(problem)
        return false
    }

    FocusRing {
        anchors.margins: 1
        shown: row.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        onClicked: function(mouse) {
            row.queue.clearSelections()
            row.queue.pickRow(row.index, (mouse.modifiers & Qt.ShiftModifier) !== 0)
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 6
        visible: row.loading
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: row.width - 20
            horizontalAlignment: Text.AlignHCenter
            text: row.input
            textFormat: Text.PlainText
            font.bold: true
            color: "white"
            elide: Text.ElideMiddle
            ToolTip {
                id: loadingTip
                toolTip: row.input
                bounds: row.queue
                onClicked: row.queue.clearSelections()
            }
        }
        AnimatedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "images/loading.gif"
            playing: row.loading
        }
    }

    Image {
        x: 10
        anchors.bottom: parent.bottom
        width: row.width - 20
        source: "images/fileBreak.png"
        visible: row.index < row.queue.listView.count - 1
    }

    Item {
        anchors.fill: parent
        visible: !row.loading

        Image {
            id: frame
            x: 10
            y: 2
            source: "images/fileImage.png"
            Image {
                objectName: "rowPicture"
                // Thumbnails come in the shape the video is shown in.
                x: 10
                y: 10
                width: 88
                height: 66
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                source: frame.visible ? row.pictureSource() : ""
            }
        }

        Rectangle {
            id: title
            objectName: "rowTitle"
            anchors.left: frame.right
            anchors.leftMargin: 10
            anchors.right: statusArea.left
            anchors.rightMargin: 10
            y: 20
            height: 25
            color: "transparent"
            radius: 3
            border.width: 2
            border.color: nameTip.hovered && !row.running
                          && row.itemState !== RunQueue.Done ? "grey" : "#555555"
            visible: !row.selected

            Text {
                objectName: "rowName"
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: Text.AlignVCenter
                text: row.outputName
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: "#fdfdfd"
                elide: Text.ElideMiddle
            }
            ToolTip {
                id: nameTip
                objectName: "nameTip"
                toolTip: row.nameToolTip()
                bounds: row.queue
                // The click edits the name; it must not reach the row, which would end that.
                passClicks: false
                onEntered: row.queue.showScrollBar()
                onClicked: {
                    row.queue.clearSelections()
                    if (row.canRename())
                        row.startEditing()
                }
            }
        }

        Rectangle {
            anchors.fill: title
            visible: row.selected
            color: "transparent"
            radius: 3
            border.width: 2
            border.color: "grey"
            TextInput {
                id: nameEditor
                objectName: "nameEditor"
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: row.outputName
                font.pixelSize: 16
                color: "#fdfdfd"
                selectByMouse: true
                function acceptName() {
                    if (row.commitName(text))
                        row.stopEditing()
                }
                // Leaving the editor any other way than with Return or Escape keeps what was
                // typed, if it is a name at all; Escape puts the name back as it was.
                onVisibleChanged: {
                    if (visible) {
                        text = row.outputName
                        selectAll()
                    } else if (text !== row.outputName) {
                        row.commitName(text)
                    }
                }
                // Taken here rather than in onAccepted: the editor passes Return on to the row,
                // where it would start the editing again.
                Keys.onReturnPressed: acceptName()
                Keys.onEnterPressed: acceptName()
                Keys.onEscapePressed: {
                    text = row.outputName
                    row.stopEditing()
                }
            }
        }

        Item {
            id: statusArea
            anchors.right: removeButton.left
            anchors.rightMargin: 20
            anchors.verticalCenter: title.verticalCenter
            width: 40
            height: 32

            Text {
                anchors.centerIn: parent
                objectName: "rowPercent"
                text: Math.floor(row.progress * 100) + "%"
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: "#fdfdfd"
                visible: row.itemState === RunQueue.Running
            }

            Image {
                id: completeMark
                objectName: "completeMark"
                anchors.centerIn: parent
                source: "images/completed.png"
                visible: row.itemState === RunQueue.Done
                opacity: completeArea.containsMouse ? 0.5 : 1.0
                Accessible.role: Accessible.Button
                Accessible.name: completeTip.toolTip
                Accessible.onPressAction: row.openResult()
                MouseArea {
                    id: completeArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: row.queue.showScrollBar()
                    onClicked: row.openResult()
                }
                ToolTip {
                    id: completeTip
                    objectName: "completeTip"
                    toolTip: !row.isBurn || row.burnImage !== "" ? qsTr("Open Containing Folder")
                                                                 : qsTr("Play Disc")
                    bounds: row.queue
                    onEntered: row.queue.showScrollBar()
                    onClicked: row.queue.clearSelections()
                }
            }

            TextButton {
                id: retryButton
                objectName: "retryButton"
                // Enter on the row retries: the list is one stop of the Tab order.
                activeFocusOnTab: false
                anchors.top: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Retry")
                font.pixelSize: 11
                // A failed burn writes its run's converted files again once no run goes on.
                visible: row.itemState === RunQueue.Failed && row.queue !== null
                         && (row.isBurn ? !row.queue.runQueue.running : row.queue.runQueue.canRetry)
                onActivated: row.queue.runQueue.retry(row.index)
            }

            Image {
                anchors.centerIn: parent
                source: "images/warning.png"
                visible: row.itemState === RunQueue.Failed
                ToolTip {
                    id: errorTip
                    objectName: "errorTip"
                    toolTip: row.failure
                    bounds: row.queue
                    onEntered: row.queue.showScrollBar()
                    onClicked: row.queue.clearSelections()
                }
            }
        }

        Image {
            id: removeButton
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: title.verticalCenter
            source: "images/remove.png"
            visible: !row.isBurn
            // Delete does this from the keyboard; a screen reader can press it.
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Remove")
            Accessible.onPressAction: row.queue.removeFromList(row.index)
            // Follows the pointer as it is now: rows move under a resting pointer when rows
            // above them go away.
            opacity: removeArea.containsMouse ? 0.5 : 1.0
            MouseArea {
                id: removeArea
                objectName: "removeArea"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: row.queue.showScrollBar()
                onClicked: row.queue.removeFromList(row.index)
            }
        }

        Item {
            id: facts
            anchors.left: frame.right
            y: 54
            height: 20
            width: row.width - x

            Image {
                x: 3
                source: "images/fileLengthIcon.png"
            }
            Text {
                x: 23
                text: row.duration
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: "#dddddd"
                ToolTip {
                    id: durationTip
                    toolTip: qsTr("Duration: %1").arg(row.duration)
                    bounds: row.queue
                    onEntered: row.queue.showScrollBar()
                    onClicked: row.queue.clearSelections()
                }
            }
            Image {
                x: 87
                y: 3
                source: "images/fileVideoIcon.png"
                visible: row.videoCodec !== ""
            }
            Text {
                x: 107
                width: 40
                text: row.videoCodec
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11
                color: "#dddddd"
                visible: row.videoCodec !== ""
                ToolTip {
                    id: videoTip
                    toolTip: qsTr("Video Codec: %1").arg(row.videoCodec)
                    bounds: row.queue
                    onEntered: row.queue.showScrollBar()
                    onClicked: row.queue.clearSelections()
                }
            }
            Image {
                x: row.videoCodec === "" ? 87 : 153
                y: 1
                source: "images/fileAudioIcon.png"
                visible: row.audioCodec !== ""
            }
            Text {
                x: row.videoCodec === "" ? 107 : 173
                width: 40
                text: row.audioCodec
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11
                color: "#dddddd"
                visible: row.audioCodec !== ""
                ToolTip {
                    id: audioTip
                    toolTip: qsTr("Audio Codec: %1").arg(row.audioCodec)
                    bounds: row.queue
                    onEntered: row.queue.showScrollBar()
                    onClicked: row.queue.clearSelections()
                }
            }
        }
    }
}
