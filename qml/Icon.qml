import QtQuick

// One cell of the icon grids: a picture on a card with its caption underneath. Only the
// picture takes clicks, so the gaps between cells stay inert. Whoever uses the cell binds
// `selected`; the cell itself never changes it.
// A cell whose feature the program does not have yet is drawn dimmed, explains itself on hover
// and ignores clicks, so nothing behind it is ever reached.
Rectangle {
    id: icon

    property bool selected: false
    property string iconImage
    property string iconText
    property bool available: true
    // Where the explanation of an unavailable cell must stay inside horizontally.
    property Item tipBounds: null

    signal clicked

    width: 92
    height: 98
    color: "#686663"
    // The explanation hangs below the picture, over the neighbouring cells.
    z: unavailableTip.showToolTip ? 1 : 0

    Image {
        x: 0
        y: 0
        source: icon.selected ? "images/iconBackSelected.png" : "images/iconBack.png"
    }

    Image {
        id: picture
        objectName: "iconPicture"

        // What hovering and pressing make of the picture's opacity.
        property real touchOpacity: 1.0

        anchors.horizontalCenter: parent.horizontalCenter
        y: 11
        source: icon.iconImage
        opacity: icon.available ? touchOpacity : 0.3

        MouseArea {
            id: pictureArea
            anchors.fill: parent
            hoverEnabled: true
            enabled: icon.available

            onEntered: {
                if (!pressed)
                    picture.touchOpacity = 0.9
            }
            onExited: {
                if (!pressed)
                    picture.touchOpacity = 1.0
            }
            // While the button is held, the picture shows whether letting go here would
            // count as a click: dimmed over the picture, plain once the pointer has left it.
            onContainsMouseChanged: {
                if (pressed)
                    picture.touchOpacity = containsMouse ? 0.5 : 1.0
            }
            onPressed: picture.touchOpacity = 0.5
            onReleased: picture.touchOpacity = 1.0
            onClicked: icon.clicked()
        }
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
        opacity: icon.available ? 1.0 : 0.3
    }

    // A sibling of the picture rather than its child, so that the tip is not dimmed with it.
    ToolTip {
        id: unavailableTip
        objectName: "unavailableTip"
        anchors.fill: picture
        visible: !icon.available
        toolTip: "Not available yet"
        bounds: icon.tipBounds
    }
}
