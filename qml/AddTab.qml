// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import qml

// First tab: where media comes from. One icon per add category of the preset database, each
// opening a file chooser with its own caption and filter, then the two disc rippers. The
// File menu's add entries borrow the first two rows of addModel.
Rectangle {
    id: addTab

    property alias addModel: addListModel
    // Index of the icon whose chooser or dialog is open, -1 when none is.
    property int busyIndex: -1
    // Whether the media list holds anything yet; the next button needs it to.
    property bool listHasItems: false
    // The icon the keyboard is on: Tab enters the grid there and the arrows move it, so the
    // grid is one stop of the Tab order however many icons it holds.
    property int keyIndex: 0

    // The user has turned to something on this tab.
    signal touched
    // Files picked in a chooser, to be added to the media list as they are.
    signal filesChosen(var files)
    // The user asked for the Format tab (index 1).
    signal tabRequested(int index)

    color: "#686663"

    function addIconsToAddList() {
        var rows = Bridge.getAddModel()
        var stride = Constants.addStride
        addListModel.clear()
        for (var r = 0; (r + 1) * stride <= rows.length; ++r) {
            var at = r * stride
            addListModel.append({
                "gIconImage": rows[at + 3],
                "gIconText": PresetWords.shown(rows[at + 1]),
                "gOpenTitle": PresetWords.shown(rows[at + 4]),
                "gOpenFilter": PresetWords.shownFilter(rows[at + 5]),
                "type": Constants.sourceFile
            })
        }
        addListModel.append({ "gIconImage": "images/icons/cd.png", "gIconText": "CD",
                              "gOpenTitle": "", "gOpenFilter": "", "type": Constants.sourceCd })
        addListModel.append({ "gIconImage": "images/icons/dvd-in.png", "gIconText": "DVD",
                              "gOpenTitle": "", "gOpenFilter": "", "type": Constants.sourceDvd })
    }

    // What a click on icon i does. The choosers and rip dialogs are modal, so the icon stays
    // highlighted for as long as one of them is open.
    function chooseSource(i) {
        var element = addListModel.get(i)
        busyIndex = i
        // Whatever the chooser or dialog does, the icon must not stay highlighted.
        try {
            if (element.type === Constants.sourceFile) {
                var files = Bridge.openInputFile(element.gOpenTitle, element.gOpenFilter)
                if (files.length > 0)
                    filesChosen(files)
            } else if (element.type === Constants.sourceCd) {
                Bridge.selectCd()
            } else if (element.type === Constants.sourceDvd) {
                Bridge.selectDvd()
            }
        } finally {
            busyIndex = -1
        }
    }

    function goNext() {
        if (listHasItems)
            tabRequested(1)
        else
            Bridge.warning(qsTr("You must have items in the Media List to proceed!"))
    }

    // Moves the keyboard by `step` icons, staying inside the grid.
    function moveKey(step) {
        var next = keyIndex + step
        if (next < 0 || next >= addListModel.count)
            return
        keyIndex = next
        addIcons.itemAt(next).forceActiveFocus()
    }

    function takeFocus() {
        var icon = addIcons.itemAt(keyIndex)
        if (icon)
            icon.forceActiveFocus()
    }

    Component.onCompleted: addIconsToAddList()

    ListModel {
        id: addListModel
    }

    Text {
        x: 17
        y: 10
        text: qsTr("Select type")
        color: "white"
        style: Text.Raised
        styleColor: "black"
        font.pointSize: 13
    }

    Grid {
        id: addGrid
        objectName: "addGrid"
        x: 6
        y: 37
        columns: 4
        spacing: 0

        Repeater {
            id: addIcons
            model: addListModel

            Icon {
                id: addIcon
                required property int index
                required property string gIconImage
                required property string gIconText

                objectName: "addIcon" + index
                iconImage: gIconImage
                iconText: gIconText
                selected: index === addTab.busyIndex
                activeFocusOnTab: index === addTab.keyIndex
                Keys.onLeftPressed: addTab.moveKey(-1)
                Keys.onRightPressed: addTab.moveKey(1)
                Keys.onUpPressed: addTab.moveKey(-addGrid.columns)
                Keys.onDownPressed: addTab.moveKey(addGrid.columns)
                onClicked: {
                    addTab.touched()
                    addTab.chooseSource(addIcon.index)
                }
            }
        }
    }

    NextButton {
        id: nextButton
        objectName: "nextButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        onPressedDown: addTab.touched()
        onActivated: addTab.goNext()
    }
}
