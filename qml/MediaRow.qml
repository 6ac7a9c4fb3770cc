import QtQuick

// One row of the media list: a loading placeholder until the probe has answered, then the
// thumbnail, the editable output name, the job state and the stream facts.
Rectangle {
    id: row
    height: 107
    color: "#555555"

    readonly property bool isBurn: source === "burn_dvd" || source === "burn_cd"
    readonly property bool running: mainPage.conversionInProgress

    // A tip hangs below its row: lift the row over the next one while a tip shows.
    z: durationTip.showToolTip || videoTip.showToolTip || audioTip.showToolTip
       || completeTip.showToolTip || errorTip.showToolTip ? 1 : 0

    // Thumbnails are files; stock pictures live beside the scripts.
    function pictureSource() {
        if (isBurn)
            return "images/burningthumb.png"
        if (thumbnail !== "")
            return "file://" + thumbnail.split("/").map(encodeURIComponent).join("/")
        return videoCodec === "" ? "images/screenshot-audio.png" : "images/screenshot-unknown.png"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: mediaList.clearSelections()
    }

    Column {
        anchors.centerIn: parent
        spacing: 6
        visible: loading
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: row.width - 20
            horizontalAlignment: Text.AlignHCenter
            text: fileName
            font.bold: true
            color: "white"
            elide: Text.ElideMiddle
        }
        AnimatedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "images/loading.gif"
            playing: loading
        }
    }

    Image {
        x: 10
        anchors.bottom: parent.bottom
        width: row.width - 20
        source: "images/fileBreak.png"
        visible: index < mediaList.mediaListModel.count - 1
    }

    Item {
        anchors.fill: parent
        visible: !loading

        Image {
            id: frame
            x: 10
            y: 2
            source: "images/fileImage.png"
            Image {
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
            anchors.left: frame.right
            anchors.leftMargin: 10
            anchors.right: statusArea.left
            anchors.rightMargin: 10
            y: 20
            height: 25
            color: "transparent"
            radius: 3
            border.width: 2
            border.color: "#555555"
            visible: !selected

            Text {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: Text.AlignVCenter
                text: newFileName
                font.pixelSize: 16
                color: "#fdfdfd"
                elide: Text.ElideMiddle
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: {
                    mediaList.showScrollBar()
                    if (!selected && !row.running && currentStatus !== "complete")
                        title.border.color = "grey"
                }
                onExited: {
                    if (!selected)
                        title.border.color = "#555555"
                }
                onClicked: {
                    mediaList.clearSelections()
                    if (currentStatus === "wait" && !row.running && !row.isBurn) {
                        mediaList.mediaListModel.setProperty(index, "selected", true)
                        mediaList.listView.interactive = false
                        nameEditor.forceActiveFocus()
                    }
                }
            }
        }

        Rectangle {
            anchors.fill: title
            visible: selected
            color: "transparent"
            radius: 3
            border.width: 2
            border.color: "grey"
            TextInput {
                id: nameEditor
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: newFileName
                font.pixelSize: 16
                color: "#fdfdfd"
                selectByMouse: true
                onVisibleChanged: {
                    if (visible)
                        selectAll()
                }
                onTextEdited: mediaList.mediaListModel.setProperty(index, "newFileName", text)
                onAccepted: mediaList.mediaListModel.setProperty(index, "selected", false)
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
                text: currentStatus
                font.pixelSize: 16
                color: "#fdfdfd"
                visible: currentStatus.endsWith("%")
            }

            Image {
                id: completeMark
                anchors.centerIn: parent
                source: "images/completed.png"
                visible: currentStatus === "complete"
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: {
                        completeMark.opacity = 0.5
                        mediaList.showScrollBar()
                    }
                    onExited: completeMark.opacity = 1.0
                    onClicked: {
                        if (row.isBurn)
                            mainwnd.playDisc(fileName)
                        else
                            mainwnd.openFolder(finalOutput)
                    }
                }
                ToolTip {
                    id: completeTip
                    toolTip: row.isBurn ? "Play Disc" : "Open Containing Folder"
                }
            }

            Image {
                anchors.centerIn: parent
                source: "images/warning.png"
                visible: currentStatus === "error"
                ToolTip {
                    id: errorTip
                    toolTip: errorMsg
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
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: {
                    removeButton.opacity = 0.5
                    mediaList.showScrollBar()
                }
                onExited: removeButton.opacity = 1.0
                onClicked: mediaList.removeFromList(index)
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
                text: duration
                font.pixelSize: 11
                color: "#dddddd"
                ToolTip {
                    id: durationTip
                    toolTip: "Duration: " + duration
                }
            }
            Image {
                x: 87
                y: 3
                source: "images/fileVideoIcon.png"
                visible: videoCodec !== ""
            }
            Text {
                x: 107
                width: 40
                text: videoCodec
                elide: Text.ElideRight
                font.pixelSize: 11
                color: "#dddddd"
                visible: videoCodec !== ""
                ToolTip {
                    id: videoTip
                    toolTip: "Video Codec: " + videoCodec
                }
            }
            Image {
                x: videoCodec === "" ? 87 : 153
                y: 1
                source: "images/fileAudioIcon.png"
                visible: audioCodec !== ""
            }
            Text {
                x: videoCodec === "" ? 107 : 173
                width: 40
                text: audioCodec
                elide: Text.ElideRight
                font.pixelSize: 11
                color: "#dddddd"
                visible: audioCodec !== ""
                ToolTip {
                    id: audioTip
                    toolTip: "Audio Codec: " + audioCodec
                }
            }
        }
    }
}
