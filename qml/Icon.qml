// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// One cell of the icon grids: a picture on a card with its caption underneath. Only the
// picture takes clicks, so the gaps between cells stay inert. Whoever uses the cell binds
// `selected`; the cell itself never changes it.
Rectangle {
    id: icon

    property bool selected: false
    property string iconImage
    property string iconText
    // Shown when the pointer rests on the picture, drawn on toolTipDrawnOn when the cell sits in
    // a view that clips it.
    property string toolTip
    property Item toolTipDrawnOn: null

    // Drawn while the keyboard is on the cell: the cell itself has it, or the cell is the
    // current one of a view that has it.
    property bool focusShown: activeFocus

    signal clicked

    width: 92
    height: 98
    color: "#686663"
    Keys.onReturnPressed: icon.clicked()
    Keys.onEnterPressed: icon.clicked()
    Keys.onSpacePressed: icon.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: iconText
    Accessible.description: toolTip
    Accessible.focusable: true
    Accessible.onPressAction: icon.clicked()

    // Inside the cell: views clip whatever lies outside their cells.
    FocusRing {
        anchors.margins: 2
        shown: icon.focusShown
    }

    Image {
        x: 0
        y: 0
        source: icon.selected ? "images/iconBackSelected.png" : "images/iconBack.png"
    }

    Image {
        id: picture
        objectName: "iconPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 11
        source: icon.iconImage

        MouseArea {
            id: pictureArea
            anchors.fill: parent
            hoverEnabled: true

            onEntered: {
                if (!pressed)
                    picture.opacity = 0.9
            }
            onExited: {
                if (!pressed)
                    picture.opacity = 1.0
            }
            // While the button is held, the picture shows whether letting go here would
            // count as a click: dimmed over the picture, plain once the pointer has left it.
            onContainsMouseChanged: {
                if (pressed)
                    picture.opacity = containsMouse ? 0.5 : 1.0
            }
            onPressed: picture.opacity = 0.5
            onReleased: picture.opacity = 1.0
            onClicked: icon.clicked()
        }
    }

    ToolTip {
        objectName: "iconTip"
        toolTip: icon.toolTip
        pointerArea: pictureArea
        drawnOn: icon.toolTipDrawnOn
        bounds: icon.toolTipDrawnOn
    }

    Text {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: icon.iconText
        color: "white"
        style: Text.Raised
        styleColor: "black"
    }
}
