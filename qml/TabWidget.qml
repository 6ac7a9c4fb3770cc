// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import qml

// The three-tab container of the main page. Every child declared inside becomes a page; each
// page names its header pictures in the properties tabImage and tabImageSelected, and the word
// written on them in tabName. The tab
// buttons do not simply switch pages: selectTab() keeps the user away from a tab whose
// prerequisites are missing, and on the Convert tab while a run is going. The page tells the
// widget what those rules look at.
Item {
    id: tabWidget

    default property alias content: stack.children
    property int current: 0
    // The state the rules look at: whether the media list holds items, whether an output has
    // been chosen (its argument text), and whether a run is going on.
    property bool listEmpty: true
    property string ffmpegArgs: ""
    property bool conversionInProgress: false

    readonly property int count: stack.children.length

    // A tab button was pressed: the user has turned away from whatever was being edited.
    signal touched

    // What a click on tab button i does. Warnings come after current has moved, so the
    // page the user is sent to is already showing behind the message box.
    function selectTab(i) {
        tabWidget.touched()
        tabWidget.current = i

        if (tabWidget.listEmpty || tabWidget.ffmpegArgs === "") {
            if ((tabWidget.current === 1 || tabWidget.current === 2) && tabWidget.listEmpty) {
                tabWidget.current = 0
                Bridge.warning(qsTr("You must have items in the Media List to proceed!"))
            } else if (tabWidget.current === 2 && tabWidget.ffmpegArgs === "") {
                tabWidget.current = 1
                Bridge.warning(qsTr("You must select an output device or format to proceed!"))
            }
        }

        if (tabWidget.conversionInProgress) {
            if (tabWidget.current === 0) {
                tabWidget.current = 2
                Bridge.warning(qsTr("Please wait for the current conversion to finish before "
                                    + "adding more media."))
            } else if (tabWidget.current === 1) {
                tabWidget.current = 2
                Bridge.warning(qsTr("You cannot change the output format mid-conversion!"))
            }
        }
    }

    // Pages lie on top of each other. Opacity alone would leave the hidden pages' mouse areas
    // catching clicks meant for the page underneath, so the hidden ones are made invisible too.
    // A hidden page loses the keyboard: when it had it, the page shown now takes it (through its
    // takeFocus()), so that a Next pressed from the keyboard lands on the next page's controls.
    function showCurrentPage() {
        var pageHadFocus = stack.activeFocus
        for (var i = 0; i < stack.children.length; ++i) {
            var shown = i === tabWidget.current
            stack.children[i].opacity = shown ? 1 : 0
            stack.children[i].visible = shown
        }
        var page = stack.children[tabWidget.current]
        if (pageHadFocus && page && page.takeFocus)
            page.takeFocus()
    }

    // Left and Right walk the tab buttons; Enter or Space then opens the tab.
    function focusTabButton(i) {
        var button = headerButtons.itemAt(i)
        if (button)
            button.forceActiveFocus()
    }

    onCurrentChanged: showCurrentPage()
    onCountChanged: showCurrentPage()
    Component.onCompleted: showCurrentPage()

    Row {
        id: header
        objectName: "tabHeader"
        spacing: 4
        Accessible.role: Accessible.PageTabList

        Repeater {
            id: headerButtons
            model: tabWidget.count

            Rectangle {
                id: tabButton
                required property int index

                objectName: "tabButton" + index
                width: tabWidget.width / tabWidget.count
                height: 60
                color: "#555555"
                activeFocusOnTab: true
                Keys.onReturnPressed: tabWidget.selectTab(tabButton.index)
                Keys.onEnterPressed: tabWidget.selectTab(tabButton.index)
                Keys.onSpacePressed: tabWidget.selectTab(tabButton.index)
                Keys.onLeftPressed: tabWidget.focusTabButton(tabButton.index - 1)
                Keys.onRightPressed: tabWidget.focusTabButton(tabButton.index + 1)
                Accessible.role: Accessible.PageTab
                Accessible.name: stack.children[tabButton.index]
                                 ? stack.children[tabButton.index].tabName : ""
                Accessible.focusable: true
                Accessible.selectable: true
                Accessible.selected: tabWidget.current === tabButton.index
                Accessible.onPressAction: tabWidget.selectTab(tabButton.index)

                FocusRing {
                    anchors.margins: 2
                    shown: tabButton.activeFocus
                }

                Image {
                    anchors.centerIn: parent
                    source: {
                        var page = stack.children[tabButton.index]
                        if (!page)
                            return ""
                        return tabWidget.current === tabButton.index ? page.tabImageSelected
                                                                     : page.tabImage
                    }
                }

                PictureLabel {
                    readonly property bool current: tabWidget.current === tabButton.index
                    objectName: "tabName"
                    leftEdge: 4
                    rightEdge: tabButton.width - 4
                    baselineY: 52
                    text: stack.children[tabButton.index] ? stack.children[tabButton.index].tabName
                                                          : ""
                    font.pixelSize: 12
                    color: current ? "white" : "#c4c4c4"
                    style: current ? Text.Raised : Text.Normal
                    styleColor: "#59000000"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: tabWidget.selectTab(tabButton.index)
                }
            }
        }
    }

    // A focus scope, so that it knows when the keyboard is anywhere on a page.
    FocusScope {
        id: stack
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
