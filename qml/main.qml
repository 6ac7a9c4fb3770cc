pragma ComponentBehavior: Bound
import QtQuick

// The window face and the sequencing of a run. The run's state lives here in one place: the
// tabs and the media list that read and write it are handed this page, and everything else
// they have to say to each other passes through the handlers below.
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
    // How the chosen output is shown to the user: its category, caption and picture, and
    // whether its argument text has been edited by hand since.
    property string outputCategory: ""
    property string outputName: ""
    property string outputIcon: ""
    property bool argumentsEdited: false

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
        if (item.source === Constants.sourceCd) {
            // The rip folder's name: ten digits just before the path's closing separator.
            var ripFolder = item.origPathName.substr(item.origPathName.length - 11, 10)
            if (ripFolder !== srcTemp) {
                srcTemp = ripFolder
                desTemp = albumFolderName(new Date())
                mainwnd.makeDir(mainwnd.getMusicFolder() + desTemp)
            }
            return mainwnd.getMusicFolder() + desTemp + separator + item.newFileName
        }
        if (item.source === Constants.sourceDvd)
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

        if (Constants.isBurnSource(item.source) && item.currentStatus === Constants.statusWait) {
            mainwnd.startBurnDisc(item.source === Constants.sourceBurnDvd ? Constants.discDvd
                                                                          : Constants.discCd,
                                  item.fileName, desTemp, item.finalOutput)
            return
        }

        var removing = false
        for (var i = 0; i < mediaList.current; ++i) {
            if (model.get(i).currentStatus === Constants.statusRemove)
                removing = true
        }

        if (!Constants.isFinished(item.currentStatus) && !removing) {
            mainwnd.startNewConversion(item.origPathName + item.origFileName, ffmpegArgs,
                                       frameSizeOf(item.wxh), outputPathFor(item), outExt)
        } else if (item.currentStatus === Constants.statusComplete && !removing) {
            mediaList.completeConversion(true, "", Constants.alreadyComplete)
        } else if (item.currentStatus === Constants.statusError) {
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
            mediaList.addFile(files, Constants.sourceFile)
    }

    // Burn progress in percent, reported on the burn item (the current one) and counted into
    // the overall progress as its share of the run.
    function showBurnProgress(progress) {
        var model = mediaList.mediaListModel
        if (mediaList.current >= model.count)
            return
        model.setProperty(mediaList.current, "currentStatus", Constants.percentStatus(progress))
        convertTab.updateOverallProgress(true, progress / 100 * Constants.burnPhaseSeconds)
    }

    function setCurrentRole(role, value) {
        if (mediaList.current < mediaList.mediaListModel.count)
            mediaList.mediaListModel.setProperty(mediaList.current, role, value)
    }

    onConversionInProgressChanged: {
        mediaList.current = 0
        if (conversionInProgress)
            convertTab.runStarted()
        else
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
                required property string modelData
                required property int index

                text: modelData
                color: "white"
                font.pointSize: 10
                style: menuArea.containsMouse ? Text.Sunken : Text.Raised
                styleColor: "#222222"
                MouseArea {
                    id: menuArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: mainwnd.showMenu(menuText.index, menuText.x + 5)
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
        listEmpty: mediaList.mediaListModel.count === 0
        ffmpegArgs: mainPage.ffmpegArgs
        conversionInProgress: mainPage.conversionInProgress
        onTouched: mediaList.clearSelections()
        onTabChosen: function(index) {
            if (index !== 2)
                convertTab.currentOverallProgress = 0
        }

        Item {
            property string tabImage: "images/addTab.png"
            property string tabImageSelected: "images/addTabSelected.png"
            anchors.fill: parent
            AddTab {
                id: addTab
                objectName: "addTab"
                anchors.fill: parent
                listHasItems: mediaList.mediaListModel.count > 0
                onTouched: mediaList.clearSelections()
                onFilesChosen: function(files) {
                    mediaList.addFile(files, Constants.sourceFile)
                }
                onTabRequested: function(index) {
                    idTabs.current = index
                }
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
                page: mainPage
                onTouched: mediaList.clearSelections()
                onTabRequested: function(index) {
                    idTabs.current = index
                }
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
                page: mainPage
                queue: mediaList
                onTabRequested: function(index) {
                    idTabs.current = index
                }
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
        page: mainPage
        chosenOutputCaption: formatTab.chosenOutputCaption
        onEmptied: idTabs.current = 0
        onFileLoaded: convertTab.setConvertEnabled(true)
        onAllFinished: convertTab.setConvertEnabled(false)
        onClearableItems: function(present) {
            convertTab.setClearable(present)
        }
        onProgressReported: function(running, seconds) {
            convertTab.updateOverallProgress(running, seconds)
        }
        onRunFinished: convertTab.showRunResult()
    }

    Connections {
        target: mainwnd
        function onFileDropped(file) {
            mediaList.addFile(file, Constants.sourceFile)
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
        // What the CD and DVD rippers and the burner report.
        function onAddAudioCD(filename) {
            mediaList.addFile(filename, Constants.sourceCd)
        }
        function onAddDVD(filename, length) {
            mediaList.addDVD(filename, length)
        }
        function onBurnProgress(progress) {
            mainPage.showBurnProgress(progress)
        }
        function onBurnTextStatus(status) {
            mainPage.setCurrentRole("newFileName", status)
        }
        function onBurnEstTime(time) {
            mainPage.setCurrentRole("duration", time)
        }
    }
}
