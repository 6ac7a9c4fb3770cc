// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import qml

// The window face. What the user chose lives here in one place: the tabs that read and write
// it are handed this page. The list and the run through it are the window's queue.
Rectangle {
    id: mainPage
    width: 800
    height: 552
    color: "#555555"
    radius: 5

    property string ffmpegArgs: ""
    property string outPath: ""
    property string outExt: ""
    property int formatId: 0
    property int outputId: 0
    // How the chosen output is shown to the user: its category, caption, picture and what it
    // makes, and whether its argument text has been edited by hand since.
    property string outputCategory: ""
    property string outputName: ""
    property string outputIcon: ""
    property string outputDetails: ""
    property bool argumentsEdited: false
    // Whether the chosen output ends with a disc burn, and of which kind.
    readonly property bool discChosen: Constants.isBurnFormat(formatId)
    readonly property int chosenDiscKind: formatId === Constants.formatVideoDvd ? Disc.VideoDvd
                                                                                : Disc.AudioCd

    function applyOutput(formatId, outputId, category, caption, icon, args, ext, description) {
        mainPage.ffmpegArgs = args
        mainPage.outputDetails = description
        mainPage.outExt = ext
        mainPage.formatId = formatId
        mainPage.outputId = outputId
        mainPage.outputCategory = category
        mainPage.outputName = caption
        mainPage.outputIcon = icon
        mainPage.argumentsEdited = false
    }

    // The caption of category `id`, a device maker's or a format's; "" when there is none.
    function categoryCaption(id) {
        var stride = Constants.categoryStride
        var lists = [Bridge.getDeviceModel(), Bridge.getFormatModel()]
        for (var l = 0; l < lists.length; ++l) {
            for (var at = 0; at + stride <= lists[l].length; at += stride) {
                if (Constants.idOf(lists[l][at]) === id)
                    return PresetWords.shown(lists[l][at + 1])
            }
        }
        return ""
    }

    // The output and folder of the last launch, as far as the catalogue still has them. They
    // are restored here, not on the Format tab, because that page is made only when first
    // shown, while the list and the Convert tab go by the choice from the start.
    function restoreChoices() {
        var formatId = Constants.idOf(Bridge.setting("formatId"))
        var outputId = Constants.idOf(Bridge.setting("outputId"))
        var category = formatId !== 0 ? categoryCaption(formatId) : ""
        if (category !== "") {
            var stride = Constants.outputStride
            var rows = Bridge.getOutputModel(String(formatId))
            for (var at = 0; at + stride <= rows.length; at += stride) {
                if (Constants.idOf(rows[at]) === outputId)
                    applyOutput(formatId, outputId, category, PresetWords.shown(rows[at + 1]),
                                rows[at + 3], rows[at + 8], rows[at + 4], rows[at + 7])
            }
        }
        var folder = Bridge.setting("outputFolder")
        if (Bridge.setting("sameFolder") === "false" && folder !== "")
            mainPage.outPath = folder
    }

    function addFromCategory(row) {
        var model = addTab.addModel
        var title = row < model.count ? model.get(row).gOpenTitle : ""
        var filter = row < model.count ? model.get(row).gOpenFilter : ""
        var files = Bridge.openInputFile(title, filter)
        if (files.length > 0)
            Bridge.queue.addFiles(files)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: mediaList.clearSelections()
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        text: "Mivora"
        color: "white"
        font.pointSize: 10
        style: Text.Raised
        styleColor: "#222222"
    }

    Row {
        id: menuBar
        x: 10
        y: 10
        spacing: 10
        Repeater {
            model: [qsTr("File"), qsTr("Help")]
            delegate: Text {
                id: menuText
                required property string modelData
                required property int index

                text: modelData
                color: "white"
                font.pointSize: 10
                style: menuArea.containsMouse ? Text.Sunken : Text.Raised
                styleColor: "#222222"
                activeFocusOnTab: true
                Keys.onReturnPressed: Bridge.showMenu(menuText.index, menuText.x + 5)
                Keys.onEnterPressed: Bridge.showMenu(menuText.index, menuText.x + 5)
                Keys.onSpacePressed: Bridge.showMenu(menuText.index, menuText.x + 5)
                Keys.onDownPressed: Bridge.showMenu(menuText.index, menuText.x + 5)
                Accessible.role: Accessible.MenuItem
                Accessible.name: text
                Accessible.focusable: true
                Accessible.onPressAction: Bridge.showMenu(menuText.index, menuText.x + 5)
                FocusRing {
                    anchors.margins: -2
                    shown: menuText.activeFocus
                }
                MouseArea {
                    id: menuArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: Bridge.showMenu(menuText.index, menuText.x + 5)
                }
            }
        }
    }

    Row {
        id: windowButtons
        anchors.top: parent.top
        anchors.topMargin: 7
        anchors.right: parent.right
        anchors.rightMargin: 8
        spacing: 5

        WindowButton {
            anchors.bottom: parent.bottom
            source: "images/minimizeButton.png"
            Accessible.name: qsTr("Minimise")
            onClicked: Bridge.showMinimized()
        }
        WindowButton {
            id: maximizeButton
            property bool maximized: false
            anchors.verticalCenter: parent.verticalCenter
            source: maximized ? "images/restoreButton.png" : "images/maximizeButton.png"
            Accessible.name: maximized ? qsTr("Restore") : qsTr("Maximise")
            onClicked: {
                if (maximized)
                    Bridge.showNormal()
                else
                    Bridge.showMaximized()
                maximized = !maximized
            }
        }
        WindowButton {
            anchors.verticalCenter: parent.verticalCenter
            source: "images/closeButton.png"
            Accessible.name: qsTr("Close")
            onClicked: Bridge.close()
        }
    }

    TabWidget {
        id: idTabs
        objectName: "idTabs"
        width: 380
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        listEmpty: Bridge.queue.count === 0
        ffmpegArgs: mainPage.ffmpegArgs
        conversionInProgress: Bridge.queue.running
        onTouched: mediaList.clearSelections()

        Item {
            property string tabName: qsTr("Add")
            property string tabImage: "images/addTab.png"
            property string tabImageSelected: "images/addTabSelected.png"
            anchors.fill: parent
            function takeFocus() {
                addTab.takeFocus()
            }
            AddTab {
                id: addTab
                objectName: "addTab"
                anchors.fill: parent
                listHasItems: Bridge.queue.count > 0
                onTouched: mediaList.clearSelections()
                onFilesChosen: function(files) {
                    Bridge.queue.addFiles(files)
                }
                onTabRequested: function(index) {
                    idTabs.current = index
                }
            }
        }
        TabPage {
            id: formatPage
            tabName: qsTr("Format")
            tabImage: "images/formatTab.png"
            tabImageSelected: "images/formatTabSelected.png"
            source: "FormatTab.qml"
            initialProperties: ({objectName: "formatTab", page: mainPage})
            onPageMade: function(tab) {
                tab.touched.connect(mediaList.clearSelections)
                tab.tabRequested.connect(function(index) {
                    idTabs.current = index
                })
            }
        }
        TabPage {
            id: convertPage
            tabName: qsTr("Convert")
            tabImage: "images/convertTab.png"
            tabImageSelected: "images/convertTabSelected.png"
            source: "ConvertTab.qml"
            initialProperties: ({objectName: "convertTab", page: mainPage, queue: mediaList})
            onPageMade: function(tab) {
                tab.tabRequested.connect(function(index) {
                    idTabs.current = index
                })
            }
        }
    }

    Rectangle {
        id: dropHint
        anchors.fill: mediaList
        color: "#555555"
        visible: Bridge.queue.count === 0
        Image {
            anchors.centerIn: parent
            source: "images/dragDrop.png"
            PictureLabel {
                objectName: "dropHintText"
                leftEdge: 10
                rightEdge: 310
                baselineY: 190
                text: qsTr("Drop audio and video files here")
                font.pixelSize: 15
                color: "#f2f2f2"
                style: Text.Raised
                styleColor: "#59000000"
            }
            PictureLabel {
                leftEdge: 10
                rightEdge: 310
                baselineY: 213
                text: qsTr("or pick them in the Add tab")
                font.pixelSize: 12
                font.bold: false
                color: "#c2c2c2"
            }
        }
    }

    MediaList {
        id: mediaList
        objectName: "mediaList"
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.leftMargin: 400
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        runQueue: Bridge.queue
        onEmptied: idTabs.current = 0
    }

    // The list judges its rows by the chosen output before any run, and measures their fill of
    // the chosen disc, whether or not the Convert tab has been shown yet.
    Binding {
        target: Bridge.queue
        property: "chosenArguments"
        value: mainPage.ffmpegArgs
    }
    Binding {
        target: Bridge.queue
        property: "chosenExtension"
        value: mainPage.outExt
    }
    Binding {
        target: Bridge.queue
        property: "discChosen"
        value: mainPage.discChosen
    }
    Binding {
        target: Bridge.queue
        property: "chosenDiscKind"
        value: mainPage.chosenDiscKind
    }

    Component.onCompleted: restoreChoices()

    Connections {
        target: Bridge
        function onAddAudioFile() {
            mainPage.addFromCategory(0)
        }
        function onAddVideoFile() {
            mainPage.addFromCategory(1)
        }
    }
}
