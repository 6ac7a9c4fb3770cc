import QtQuick

// The window face until the full pages arrive: a rounded page with its title strip and the
// media list area that takes dropped files.
Rectangle {
    id: page
    width: 800
    height: 552
    radius: 10
    color: "#f4f6f8"
    border.color: "#b8c2cc"

    Text {
        x: 16
        y: 7
        text: "Mivora"
        font.pixelSize: 15
        font.bold: true
        color: "#1f2d3a"
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 4
        text: "\u2715"
        font.pixelSize: 16
        color: "#51606e"
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            onClicked: mainwnd.close()
        }
    }

    Rectangle {
        id: mediaListArea
        x: 400
        y: 32
        width: page.width - 410
        height: page.height - 42
        radius: 6
        color: "#ffffff"
        border.color: "#d5dce3"

        Text {
            anchors.centerIn: parent
            visible: files.count === 0
            text: "Drop audio and video files here"
            color: "#8593a0"
            font.pixelSize: 14
        }

        ListView {
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            model: ListModel { id: files }
            delegate: Text {
                width: ListView.view.width
                text: path
                elide: Text.ElideMiddle
                font.pixelSize: 12
                color: "#1f2d3a"
            }
        }
    }

    Connections {
        target: mainwnd
        function onFileDropped(file) {
            for (var i = 0; i < file.length; ++i)
                files.append({ "path": file[i] })
        }
    }
}
