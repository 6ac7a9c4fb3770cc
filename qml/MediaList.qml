import QtQuick

// The job queue: one row per input, converted from the top down, a disc burn as the last row.
Item {
    id: mediaListRoot

    property alias mediaListModel: mediaListModel
    property int current: 0
    property alias listView: listView

    function appendItem(fileName, source, duration) {
        mediaListModel.append({
            "fileName": fileName, "loading": true, "currentStatus": "wait",
            "origFileName": "", "newFileName": "", "origPathName": "",
            "duration": duration, "videoCodec": "", "audioCodec": "", "wxh": "",
            "thumbnail": "", "finalOutput": "", "errorMsg": "", "selected": false,
            "source": source
        })
    }

    function addFile(inFile, source) {
        for (var i = 0; i < inFile.length; ++i) {
            appendItem(inFile[i], source, "")
            mainwnd.getFileInfo(inFile[i])
        }
    }

    function addDVD(inFile, length) {
        for (var i = 0; i < inFile.length; ++i) {
            appendItem(inFile[i], "dvd", length)
            mainwnd.getFileInfo(inFile[i])
        }
    }

    function addBurn(source, drive) {
        var output = formatTab.outputSelected >= 0
                ? formatTab.outputModel.get(formatTab.outputSelected).gIconText : ""
        appendItem(drive, source, "Waiting to burn...")
        var index = mediaListModel.count - 1
        mediaListModel.setProperty(index, "newFileName", "Burning Phase")
        mediaListModel.setProperty(index, "thumbnail", "images/burningthumb.png")
        mediaListModel.setProperty(index, "finalOutput", output)
        mainPage.updateOverallDuration("add", "00:10:00")
        mediaListModel.setProperty(index, "loading", false)
    }

    function firstLoadingIndex() {
        for (var i = 0; i < mediaListModel.count; ++i) {
            if (mediaListModel.get(i).loading)
                return i
        }
        return -1
    }

    function updateFile(fileInfo, fileVideoInfo, fileAudioInfo) {
        var index = firstLoadingIndex()
        if (index < 0)
            return
        if (fileVideoInfo.length === 0 && fileAudioInfo.length === 0) {
            removeFromList(index)
            mainwnd.warning("FFmpeg is unable to extract any valid video or audio stream from the input file "
                            + fileInfo[0] + ".\n\nThis file has NOT been added to the Media List.")
            return
        }
        var item = mediaListModel.get(index)
        item.origFileName = fileInfo[0]
        item.origPathName = fileInfo[1]
        item.newFileName = fileInfo[2]
        if (item.source !== "dvd")
            item.duration = fileInfo[3]
        item.thumbnail = fileInfo[4]
        if (fileVideoInfo.length > 0) {
            item.videoCodec = fileVideoInfo[0]
            item.wxh = fileVideoInfo.length > 2 ? fileVideoInfo[2] : ""
        }
        if (fileAudioInfo.length > 0)
            item.audioCodec = fileAudioInfo[0]
        item.loading = false
        mainPage.updateOverallDuration("add", item.duration)
        convertTab.convertButton.enabled = true
        convertTab.convertButton.opacity = 1.0
    }

    function dropItem(index) {
        var item = mediaListModel.get(index)
        if (item.thumbnail !== "" && item.source !== "burn_dvd" && item.source !== "burn_cd")
            mainwnd.removeFile(item.thumbnail)
        if (!item.loading)
            mainPage.updateOverallDuration("sub", item.duration)
    }

    function removeFromList(index) {
        if (index < 0 || index >= mediaListModel.count)
            return
        if (!mainPage.conversionInProgress || index > current) {
            dropItem(index)
            mediaListModel.remove(index)
        } else if (index < current) {
            dropItem(index)
            mediaListModel.remove(index)
            current -= 1
        } else {
            if (!mainwnd.yesno("Are you sure you want to stop this conversion?"))
                return
            if (index !== current || !mainPage.conversionInProgress) {
                mainwnd.warning("Conversion already finished")
                return
            }
            dropItem(index)
            mediaListModel.setProperty(index, "currentStatus", "remove")
            mainwnd.stopConversion()
        }
        if (mediaListModel.count === 0)
            idTabs.current = 0
        if (!hasStatus("complete") && !hasStatus("error"))
            convertTab.clearCompleted.opacity = 0.2
    }

    function hasStatus(status) {
        for (var i = 0; i < mediaListModel.count; ++i) {
            if (mediaListModel.get(i).currentStatus === status)
                return true
        }
        return false
    }

    function conversionStart(outFileName) {
        if (current < mediaListModel.count)
            mediaListModel.setProperty(current, "newFileName", outFileName)
    }

    function progressPercent(time, duration) {
        var seconds = mainPage.durationSeconds(duration)
        var percent = Math.floor(time * 100 / seconds)
        if (isNaN(percent) || !isFinite(percent))
            return 0
        return Math.min(percent, 100)
    }

    function updateConversionProgress(time) {
        if (current >= mediaListModel.count)
            return
        var percent = progressPercent(time, mediaListModel.get(current).duration)
        mediaListModel.setProperty(current, "currentStatus", percent + "%")
        convertTab.updateOverallProgress(true, time)
    }

    function completeConversion(quitOk, finalOutput, errorMsg) {
        convertTab.clearCompleted.opacity = 1.0
        if (current < mediaListModel.count) {
            var item = mediaListModel.get(current)
            if (quitOk) {
                item.currentStatus = "complete"
            } else {
                item.currentStatus = "error"
                item.errorMsg = errorMsg
                mainwnd.removeFile(finalOutput)
            }
            if (errorMsg !== "complete")
                item.finalOutput = finalOutput
        }
        current += 1
        if (current < mediaListModel.count) {
            mainPage.startNextConversion()
        } else {
            mainPage.conversionInProgress = false
            convertTab.updateOverallProgress(true, mainPage.overallDuration)
        }
    }

    function cancelConversion() {
        if (current >= mediaListModel.count || mediaListModel.get(current).currentStatus !== "remove")
            return
        mediaListModel.remove(current)
        if (mediaListModel.count === 0) {
            idTabs.current = 0
            mainPage.conversionInProgress = false
        } else if (current < mediaListModel.count) {
            mainPage.startNextConversion()
        } else {
            mainPage.conversionInProgress = false
        }
    }

    function clearSelections() {
        for (var i = 0; i < mediaListModel.count; ++i)
            mediaListModel.setProperty(i, "selected", false)
        listView.interactive = true
    }

    function isAllComplete() {
        for (var i = 0; i < mediaListModel.count; ++i) {
            var status = mediaListModel.get(i).currentStatus
            if (status !== "complete" && status !== "error")
                return
        }
        convertTab.convertButton.enabled = false
        convertTab.convertButton.opacity = 0.2
    }

    function showScrollBar() {
        scrollBar.opacity = 1.0
    }

    ListModel {
        id: mediaListModel
    }

    // A hover handler stays hovered over the rows' own mouse areas, where a MouseArea's
    // hover would end.
    HoverHandler {
        onHoveredChanged: scrollBar.opacity = hovered ? 1.0 : 0.0
    }

    MouseArea {
        anchors.fill: parent
        onPressed: function(mouse) {
            mediaListRoot.clearSelections()
            mouse.accepted = false
        }
    }

    ListView {
        id: listView
        anchors.fill: parent
        spacing: 2
        clip: true
        model: mediaListModel
        delegate: MediaRow {
            width: listView.width
        }
    }

    Image {
        anchors.top: parent.top
        width: parent.width
        height: 20
        fillMode: Image.TileHorizontally
        source: "images/transparency-top.png"
        visible: mediaListModel.count > 0 && !listView.atYBeginning
    }

    Image {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 20
        fillMode: Image.TileHorizontally
        source: "images/transparency-bottom.png"
        visible: mediaListModel.count > 0 && !listView.atYEnd
    }

    ScrollBar {
        id: scrollBar
        target: listView
    }
}
