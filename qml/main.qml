import QtQuick

// The window face and the sequencing of a run. The tabs and the media list reach this page's
// properties and functions by id, so a run's state lives in one place.
Rectangle {
    id: mainPage
    width: 800
    height: 552
    color: "#555555"
    radius: 5

    property string ffmpegArgs: ""
    property string outPath: ""
    property string outExt: ""
    property bool conversionInProgress: false
    property int overallDuration: 0
    property int formatId: 0
    property int outputId: 0
    property string srcTemp: ""
    property string desTemp: ""
    property bool burnOutput: false

    // HH:MM:SS in seconds; anything unreadable counts as nothing rather than poisoning sums.
    function durationSeconds(text) {
        var value = String(text)
        var seconds = 3600 * parseInt(value.substr(0, 2), 10)
                + 60 * parseInt(value.substr(3, 2), 10) + parseInt(value.substr(6, 2), 10)
        return isNaN(seconds) ? 0 : seconds
    }

    function updateOverallDuration(mode, amount) {
        if (mode === "add")
            overallDuration += durationSeconds(amount)
        else if (mode === "sub")
            overallDuration -= durationSeconds(amount)
    }

    function albumFolderName(now) {
        return "Album " + now.getFullYear() + "-" + (now.getMonth() + 1) + "-" + now.getDate()
                + " " + now.getHours() + "-" + now.getMinutes() + "-" + now.getSeconds()
    }

    // Where the item's output goes, without extension.
    function outputPathFor(item) {
        var separator = mainwnd.pathSeparator
        if (burnOutput)
            return mainwnd.getTempFolder() + desTemp + separator + item.newFileName
        if (!formatTab.outputSameFolder.checked)
            return outPath + item.newFileName
        if (item.source === "cd") {
            // The rip folder's name: ten digits just before the path's closing separator.
            var ripFolder = item.origPathName.substr(item.origPathName.length - 11, 10)
            if (ripFolder !== srcTemp) {
                srcTemp = ripFolder
                desTemp = albumFolderName(new Date())
                mainwnd.makeDir(mainwnd.getMusicFolder() + desTemp)
            }
            return mainwnd.getMusicFolder() + desTemp + separator + item.newFileName
        }
        if (item.source === "dvd")
            return mainwnd.getVideoFolder() + item.newFileName
        return item.origPathName + item.newFileName
    }

    function frameSizeOf(wxh) {
        return String(wxh).split(" ")[0]
    }

    function startNextConversion() {
        conversionInProgress = true
        var model = mediaList.mediaListModel
        if (mediaList.current < 0 || mediaList.current >= model.count) {
            conversionInProgress = false
            return
        }
        var item = model.get(mediaList.current)

        if ((item.source === "burn_dvd" || item.source === "burn_cd") && item.currentStatus === "wait") {
            mainwnd.startBurnDisc(item.source === "burn_dvd" ? "dvd" : "cd", item.fileName,
                                  desTemp, item.finalOutput)
            return
        }

        var removing = false
        for (var i = 0; i < mediaList.current; ++i) {
            if (model.get(i).currentStatus === "remove")
                removing = true
        }

        if (item.currentStatus !== "complete" && item.currentStatus !== "error" && !removing) {
            mainwnd.startNewConversion(item.origPathName + item.origFileName, ffmpegArgs,
                                       frameSizeOf(item.wxh), outputPathFor(item), outExt)
        } else if (item.currentStatus === "complete" && !removing) {
            mediaList.completeConversion(true, "", "complete")
        } else if (item.currentStatus === "error") {
            mediaList.completeConversion(false, item.finalOutput, item.errorMsg)
        } else {
            conversionInProgress = false
        }
    }

    function addFromCategory(row) {
        var model = addTab.addModel
        var title = row < model.count ? model.get(row).gOpenTitle : ""
        var filter = row < model.count ? model.get(row).gOpenFilter : ""
        var files = mainwnd.openInputFile(title, filter)
        if (files.length > 0)
            mediaList.addFile(files, "file")
    }

    onConversionInProgressChanged: {
        mediaList.current = 0
        if (!conversionInProgress)
            convertTab.updateOverallProgress(false, 0)
        mediaList.isAllComplete()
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
            model: ["File", "Help"]
            delegate: Text {
                id: menuText
                text: modelData
                color: "white"
                font.pointSize: 10
                style: menuArea.containsMouse ? Text.Sunken : Text.Raised
                styleColor: "#222222"
                MouseArea {
                    id: menuArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: mainwnd.showMenu(index, menuText.x + 5)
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
            onClicked: mainwnd.showMinimized()
        }
        WindowButton {
            id: maximizeButton
            property bool maximized: false
            anchors.verticalCenter: parent.verticalCenter
            source: maximized ? "images/restoreButton.png" : "images/maximizeButton.png"
            onClicked: {
                if (maximized)
                    mainwnd.showNormal()
                else
                    mainwnd.showMaximized()
                maximized = !maximized
            }
        }
        WindowButton {
            anchors.verticalCenter: parent.verticalCenter
            source: "images/closeButton.png"
            onClicked: mainwnd.close()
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

        Item {
            property string tabImage: "images/addTab.png"
            property string tabImageSelected: "images/addTabSelected.png"
            anchors.fill: parent
            AddTab {
                id: addTab
                objectName: "addTab"
                anchors.fill: parent
            }
        }
        Item {
            property string tabImage: "images/formatTab.png"
            property string tabImageSelected: "images/formatTabSelected.png"
            anchors.fill: parent
            FormatTab {
                id: formatTab
                objectName: "formatTab"
                anchors.fill: parent
            }
        }
        Item {
            property string tabImage: "images/convertTab.png"
            property string tabImageSelected: "images/convertTabSelected.png"
            anchors.fill: parent
            ConvertTab {
                id: convertTab
                objectName: "convertTab"
                anchors.fill: parent
            }
        }
    }

    Rectangle {
        id: dropHint
        anchors.fill: mediaList
        color: "#555555"
        visible: mediaList.mediaListModel.count === 0
        Image {
            anchors.centerIn: parent
            source: "images/dragDrop.png"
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
    }

    Connections {
        target: mainwnd
        function onFileDropped(file) {
            mediaList.addFile(file, "file")
        }
        function onFileInfoReady(fileInfo, fileVideoInfo, fileAudioInfo) {
            mediaList.updateFile(fileInfo, fileVideoInfo, fileAudioInfo)
        }
        function onStartConversion(outFileName) {
            mediaList.conversionStart(outFileName)
        }
        function onConversionProgress(time) {
            mediaList.updateConversionProgress(time)
        }
        function onConversionComplete(quitOk, finalOutput, errorMsg) {
            mediaList.completeConversion(quitOk, finalOutput, errorMsg)
        }
        function onConversionCancelled() {
            mediaList.cancelConversion()
        }
        function onAddAudioFile() {
            mainPage.addFromCategory(0)
        }
        function onAddVideoFile() {
            mainPage.addFromCategory(1)
        }
    }
}
