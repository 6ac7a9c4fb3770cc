pragma ComponentBehavior: Bound
import QtQuick

// The job queue: one row per input, converted from the top down, a disc burn as the last row.
// The main page's run state is read and written through page; what the rest of the window
// should do about the queue's changes goes out as signals, which the page passes on.
Item {
    id: mediaListRoot

    // The main page, owner of the run state (conversionInProgress, overallDuration) and of the
    // run's sequencing (startNextConversion).
    required property var page
    // Caption of the output chosen in the Format tab; a burn item shows it as its output.
    property string chosenOutputCaption: ""

    property alias mediaListModel: mediaListModel
    property int current: 0
    property alias listView: listView
    // The topmost row still waiting for its probe result (count when there is none). Every
    // row above it is filled in; probe results arrive in the order the rows were added, so
    // each one belongs to this row and the search for the next one only ever moves down.
    property int firstLoading: 0
    // When the user last scrolled the list (ms since the epoch); the list follows the run
    // again once the user has left it alone for followPause.
    property double lastUserScroll: 0
    readonly property int followPause: 3000

    // The last item went away: the window goes back to where items are added.
    signal emptied
    // An item's probe result arrived, so there is something to convert.
    signal fileLoaded
    // Every item is complete or failed (also when there are none): nothing is left to convert.
    signal allFinished
    // Whether any item is complete or failed, i.e. whether clearing finished items would do
    // anything.
    signal clearableItems(bool present)
    // Progress of the run: seconds done of the current item, as the Convert tab adds them up.
    signal progressReported(bool running, int seconds)
    // The run has worked through the last item.
    signal runFinished

    // A whole drop is one change of the model: row by row, the list would be laid out again
    // and the overall progress told again for every file.
    function appendItems(fileNames, source, duration) {
        var rows = []
        for (var i = 0; i < fileNames.length; ++i) {
            rows.push({
                "fileName": fileNames[i], "loading": true, "currentStatus": Constants.statusWait,
                "origFileName": "", "newFileName": "", "origPathName": "",
                "duration": duration, "videoCodec": "", "audioCodec": "", "wxh": "",
                "thumbnail": "", "finalOutput": "", "errorMsg": "", "selected": false,
                "source": source
            })
        }
        mediaListModel.append(rows)
        // A finished run's full bar says nothing about the items that came after it.
        if (!page.conversionInProgress)
            progressReported(false, 0)
    }

    function addFile(inFile, source) {
        appendItems(inFile, source, "")
        for (var i = 0; i < inFile.length; ++i)
            mainwnd.getFileInfo(inFile[i])
    }

    function addDVD(inFile, length) {
        appendItems(inFile, Constants.sourceDvd, length)
        for (var i = 0; i < inFile.length; ++i)
            mainwnd.getFileInfo(inFile[i])
    }

    function addBurn(source, drive) {
        appendItems([drive], source, "Waiting to burn...")
        var index = mediaListModel.count - 1
        mediaListModel.setProperty(index, "newFileName", "Burning Phase")
        mediaListModel.setProperty(index, "thumbnail", "images/burningthumb.png")
        mediaListModel.setProperty(index, "finalOutput", chosenOutputCaption)
        page.updateOverallDuration("add", Constants.burnPhaseDuration)
        mediaListModel.setProperty(index, "loading", false)
    }

    function skipLoadedRows() {
        while (firstLoading < mediaListModel.count && !mediaListModel.get(firstLoading).loading)
            ++firstLoading
    }

    function firstLoadingIndex() {
        skipLoadedRows()
        return firstLoading < mediaListModel.count ? firstLoading : -1
    }

    // Keeps firstLoading on its row when the row at index is taken out.
    function forgetRow(index) {
        if (index < firstLoading)
            firstLoading -= 1
        mediaListModel.remove(index)
    }

    // Why name cannot be an output name, or "" when it can. The name is used as typed, so
    // spaces at its ends would be lost on the way to the file.
    function outputNameProblem(name) {
        if (String(name).trim() === "")
            return "The output name cannot be empty."
        if (name !== name.trim())
            return "The output name cannot begin or end with a space."
        return ""
    }

    // Shows the current item, unless the user has just scrolled somewhere else.
    function followRun() {
        if (!page.conversionInProgress || current < 0 || current >= mediaListModel.count)
            return
        if (listView.moving || scrollBar.held || Date.now() - lastUserScroll < followPause)
            return
        listView.positionViewAtIndex(current, ListView.Contain)
    }

    onCurrentChanged: followRun()

    property var unreadableNames: []

    function reportUnreadable() {
        var names = unreadableNames
        unreadableNames = []
        if (names.length === 1)
            mainwnd.warning("FFmpeg is unable to extract any valid video or audio stream from the input file "
                            + names[0] + ".\n\nThis file has NOT been added to the Media List.")
        else if (names.length > 1)
            mainwnd.warning("FFmpeg is unable to extract any valid video or audio stream from these input files:\n\n"
                            + names.join("\n") + "\n\nThey have NOT been added to the Media List.")
    }

    function updateFile(fileInfo, fileVideoInfo, fileAudioInfo) {
        var index = firstLoadingIndex()
        if (index < 0)
            return
        if (fileVideoInfo.length === 0 && fileAudioInfo.length === 0) {
            removeFromList(index)
            unreadableNames.push(fileInfo[0])
            // Several unreadable files at once (a start with many arguments, a large drop) give
            // one box once the last of them is answered, not one box each.
            if (firstLoadingIndex() < 0)
                reportUnreadable()
            return
        }
        var item = mediaListModel.get(index)
        item.origFileName = fileInfo[0]
        item.origPathName = fileInfo[1]
        item.newFileName = fileInfo[2]
        if (item.source !== Constants.sourceDvd)
            item.duration = fileInfo[3]
        item.thumbnail = fileInfo[4]
        if (fileVideoInfo.length > 0) {
            item.videoCodec = fileVideoInfo[0]
            item.wxh = fileVideoInfo.length > 2 ? fileVideoInfo[2] : ""
        }
        if (fileAudioInfo.length > 0)
            item.audioCodec = fileAudioInfo[0]
        item.loading = false
        firstLoading = index + 1
        page.updateOverallDuration("add", item.duration)
        fileLoaded()
    }

    function dropItem(index) {
        var item = mediaListModel.get(index)
        if (item.thumbnail !== "" && !Constants.isBurnSource(item.source))
            mainwnd.removeFile(item.thumbnail)
        if (!item.loading)
            page.updateOverallDuration("sub", item.duration)
    }

    function removeFromList(index) {
        if (index < 0 || index >= mediaListModel.count)
            return
        if (!page.conversionInProgress || index > current) {
            dropItem(index)
            forgetRow(index)
        } else if (index < current) {
            dropItem(index)
            forgetRow(index)
            current -= 1
        } else {
            if (!mainwnd.yesno("Are you sure you want to stop this conversion?"))
                return
            if (index !== current || !page.conversionInProgress) {
                mainwnd.warning("Conversion already finished")
                return
            }
            dropItem(index)
            mediaListModel.setProperty(index, "currentStatus", Constants.statusRemove)
            mainwnd.stopConversion()
        }
        if (mediaListModel.count === 0)
            emptied()
        if (!hasStatus(Constants.statusComplete) && !hasStatus(Constants.statusError))
            clearableItems(false)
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
        var seconds = page.durationSeconds(duration)
        var percent = Math.floor(time * 100 / seconds)
        if (isNaN(percent) || !isFinite(percent))
            return 0
        return Math.min(percent, 100)
    }

    function updateConversionProgress(time) {
        if (current >= mediaListModel.count)
            return
        var percent = progressPercent(time, mediaListModel.get(current).duration)
        mediaListModel.setProperty(current, "currentStatus", Constants.percentStatus(percent))
        progressReported(true, time)
    }

    function completeConversion(quitOk, finalOutput, errorMsg) {
        clearableItems(true)
        if (current < mediaListModel.count) {
            var item = mediaListModel.get(current)
            if (quitOk) {
                item.currentStatus = Constants.statusComplete
            } else {
                item.currentStatus = Constants.statusError
                item.errorMsg = errorMsg
                mainwnd.removeFile(finalOutput)
            }
            if (errorMsg !== Constants.alreadyComplete)
                item.finalOutput = finalOutput
        }
        current += 1
        if (current < mediaListModel.count) {
            page.startNextConversion()
        } else {
            page.conversionInProgress = false
            runFinished()
        }
    }

    function cancelConversion() {
        if (current >= mediaListModel.count
                || mediaListModel.get(current).currentStatus !== Constants.statusRemove)
            return
        forgetRow(current)
        if (mediaListModel.count === 0) {
            emptied()
            page.conversionInProgress = false
        } else if (current < mediaListModel.count) {
            page.startNextConversion()
        } else {
            page.conversionInProgress = false
        }
    }

    function clearSelections() {
        for (var i = 0; i < mediaListModel.count; ++i)
            mediaListModel.setProperty(i, "selected", false)
        listView.interactive = true
    }

    function isAllComplete() {
        for (var i = 0; i < mediaListModel.count; ++i) {
            if (!Constants.isFinished(mediaListModel.get(i).currentStatus))
                return
        }
        allFinished()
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
        onMovementStarted: mediaListRoot.lastUserScroll = Date.now()
        delegate: MediaRow {
            width: listView.width
            queue: mediaListRoot
            running: mediaListRoot.page.conversionInProgress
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
        hasContent: mediaListModel.count > 0
        onHeldChanged: mediaListRoot.lastUserScroll = Date.now()
    }
}
