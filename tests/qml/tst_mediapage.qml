import QtQuick
import QtTest

// The main page, the media list and the Convert tab working together on a recorded bridge.
TestCase {
    id: testCase
    name: "MediaPage"
    width: 800
    height: 552
    visible: true
    when: windowShown

    property Component pageComponent: Qt.createComponent("qrc:/qml/main.qml")
    property var page
    property var list
    property var convert
    property var format

    function init() {
        makePage()
    }

    function makePage() {
        mainwnd.reset()
        mainwnd.addModel = ["1", "Audio File", "audio", "images/icons/audio-file.png", "Open Audio", "Audio (*.mp3)",
                            "2", "Video File", "video", "images/icons/video-file.png", "Open Video", "Video (*.mp4)"]
        mainwnd.deviceModel = []
        mainwnd.formatModel = ["20", "MP3", "0", "images/icons/mp3.png", "0", "1", "",
                               "7", "DVD", "0", "images/icons/dvd.png", "0", "2", ""]
        mainwnd.outputModels = {
            "20": ["2001", "128 kbps", "20", "images/icons/mp3-128.png", "mp3", "0", "1", "", "-vn -b:a 128k"],
            "7": ["701", "PAL 16:9", "7", "images/icons/dvd-pal.png", "mpg", "0", "1", "", "-s 720x576 -aspect 16:9"]
        }
        page = createTemporaryObject(pageComponent, testCase)
        verify(page !== null, pageComponent.errorString())
        list = findChild(page, "mediaList")
        convert = findChild(page, "convertTab")
        format = findChild(page, "formatTab")
        page.ffmpegArgs = "-vn -b:a 128k"
        page.outExt = "mp3"
        page.formatId = 20
        page.outputId = 2001
    }

    // An item added and then filled in by a probe result, as the bridge would deliver it.
    function addProbed(path, duration, source, video) {
        list.addFile([path], source)
        var slash = path.lastIndexOf("/")
        var name = path.substring(slash + 1)
        var dot = name.lastIndexOf(".")
        mainwnd.fileInfoReady([name, path.substring(0, slash + 1), dot < 0 ? name : name.substring(0, dot),
                               duration, ""],
                              video ? ["h264 (High)", "yuv420p(tv, progressive)", "1280x720 [SAR 1:1 DAR 16:9]"] : [],
                              ["aac (LC)", "44100 Hz"])
    }

    function item(i) {
        return list.mediaListModel.get(i)
    }

    function callsNamed(name) {
        return mainwnd.calls.filter(function(call) { return call.indexOf(name + "(") === 0 })
    }

    // An element of the first row, once the list view has made the row and laid it out.
    function rowElement(name) {
        var found = null
        tryVerify(function() {
            found = findChild(list, name)
            return found !== null && found.visible && found.width > 0
        }, 5000, name)
        return found
    }

    function lastConversion() {
        var calls = callsNamed("startNewConversion")
        return calls.length ? calls[calls.length - 1] : ""
    }

    function test_probeResultsFillRowsInOrder() {
        list.addFile(["/m/a.mp3", "/m/b b.mkv"], "file")
        compare(callsNamed("getFileInfo"), ["getFileInfo(/m/a.mp3)", "getFileInfo(/m/b b.mkv)"])
        compare(item(0).loading, true)
        mainwnd.fileInfoReady(["a.mp3", "/m/", "a", "00:01:00", ""], [], ["mp3"])
        compare(item(0).loading, false)
        compare(item(1).loading, true)
        compare(item(0).newFileName, "a")
        compare(page.overallDuration, 60)
        compare(convert.convertButton.opacity, 1.0)

        mainwnd.fileInfoReady(["b b.mkv", "/m/", "b b", "00:00:10", "/t/1.png"],
                              ["h264", "yuv420p", "640x480 [SAR 1:1]"], [])
        compare(item(1).wxh, "640x480 [SAR 1:1]")
        compare(item(1).audioCodec, "")
        compare(page.overallDuration, 70)
    }

    function test_unreadableFileIsDroppedWithWarning() {
        addProbed("/m/good.mp3", "00:00:30", "file", false)
        list.addFile(["/m/broken.mp4"], "file")
        mainwnd.fileInfoReady(["broken.mp4", "/m/", "broken", "", ""], [], [])
        compare(list.mediaListModel.count, 1)
        compare(page.overallDuration, 30)
        compare(mainwnd.warnings, ["FFmpeg is unable to extract any valid video or audio stream from the input file broken.mp4.\n\nThis file has NOT been added to the Media List."])
    }

    function test_unreadableFilesAreReportedTogether() {
        list.addFile(["/m/one.mp4", "/m/good.mp3", "/m/two.mkv"], "file")
        mainwnd.fileInfoReady(["one.mp4", "/m/", "one", "", ""], [], [])
        compare(mainwnd.warnings, [])
        mainwnd.fileInfoReady(["good.mp3", "/m/", "good", "00:00:30", ""], [], ["mp3"])
        mainwnd.fileInfoReady(["two.mkv", "/m/", "two", "", ""], [], [])
        compare(list.mediaListModel.count, 1)
        compare(mainwnd.warnings, ["FFmpeg is unable to extract any valid video or audio stream from these input files:\n\none.mp4\ntwo.mkv\n\nThey have NOT been added to the Media List."])
    }

    function test_outputPaths_data() {
        return [
            { tag: "next to the input", source: "file", same: true, burn: false, expected: "/in/clip" },
            { tag: "chosen folder", source: "file", same: false, burn: false, expected: "/out/clip" },
            { tag: "burn job folder", source: "file", same: true, burn: true, expected: "/appdata/Mivora/temp/4711/clip" },
            { tag: "dvd title to videos", source: "dvd", same: true, burn: false, expected: "/home/anna/Videos/clip" },
            { tag: "dvd title to chosen folder", source: "dvd", same: false, burn: false, expected: "/out/clip" }
        ]
    }

    function test_outputPaths(data) {
        addProbed("/in/clip.mkv", "00:00:10", data.source, true)
        format.outputSameFolder.checked = data.same
        page.outPath = data.same ? "" : "/out/"
        page.burnOutput = data.burn
        page.desTemp = "4711"
        page.startNextConversion()
        compare(lastConversion(), "startNewConversion(/in/clip.mkv|-vn -b:a 128k|1280x720|" + data.expected + "|mp3)")
        compare(page.conversionInProgress, true)
    }

    function test_cdTracksOfOneRipShareAnAlbumFolder() {
        addProbed("/appdata/Mivora/temp/1700000000/Track01.wav", "00:00:10", "cd", false)
        addProbed("/appdata/Mivora/temp/1700000000/Track02.wav", "00:00:10", "cd", false)
        addProbed("/appdata/Mivora/temp/1700000999/Track01.wav", "00:00:10", "cd", false)
        format.outputSameFolder.checked = true
        page.startNextConversion()
        mainwnd.conversionComplete(true, "/x/Track01.mp3", "")
        mainwnd.conversionComplete(true, "/x/Track02.mp3", "")
        mainwnd.conversionComplete(true, "/x/Track01.mp3", "")

        var folders = callsNamed("makeDir")
        compare(folders.length, 2)
        verify(/^makeDir\(\/home\/anna\/Music\/Album \d{4}-\d{1,2}-\d{1,2} \d{1,2}-\d{1,2}-\d{1,2}\)$/.test(folders[0]), folders[0])
        var conversions = callsNamed("startNewConversion")
        compare(conversions.length, 3)
        var album = folders[0].substring("makeDir(".length, folders[0].length - 1)
        verify(conversions[0].indexOf("|" + album + "/Track01|") > 0, conversions[0])
        verify(conversions[1].indexOf("|" + album + "/Track02|") > 0, conversions[1])
        compare(page.conversionInProgress, false)
    }

    function test_progress_data() {
        return [
            { tag: "a quarter", duration: "00:02:00", time: 30, status: "25%" },
            { tag: "beyond the end", duration: "00:02:00", time: 500, status: "100%" },
            { tag: "no duration", duration: "00:00:00", time: 5, status: "0%" },
            { tag: "unknown duration", duration: "N/A, sta", time: 5, status: "0%" }
        ]
    }

    function test_progress(data) {
        addProbed("/m/a.mp3", data.duration, "file", false)
        page.startNextConversion()
        mainwnd.conversionProgress(data.time)
        compare(item(0).currentStatus, data.status)
    }

    function test_runWalksTheListAndFillsTheBar() {
        addProbed("/m/a.mp3", "00:01:00", "file", false)
        addProbed("/m/b.mp3", "00:03:00", "file", false)
        convert.convertButton.enabled = true
        convert.startRun()
        compare(callsNamed("incrementCount"), ["incrementCount(20|2001)"])
        mainwnd.startConversion("a.mp3")
        compare(item(0).newFileName, "a.mp3")
        mainwnd.conversionProgress(60)
        compare(convert.currentOverallProgress, 25)
        mainwnd.conversionComplete(true, "/m/a.mp3", "")
        compare(list.current, 1)
        mainwnd.conversionProgress(90)
        compare(convert.currentOverallProgress, 62)
        mainwnd.conversionComplete(false, "/m/b.mp3", "Conversion failed!")
        compare(item(0).currentStatus, "complete")
        compare(item(1).currentStatus, "error")
        compare(item(1).errorMsg, "Conversion failed!")
        compare(callsNamed("removeFile"), ["removeFile(/m/b.mp3)"])
        compare(page.conversionInProgress, false)
        compare(convert.currentOverallProgress, 100)
        compare(convert.convertButton.enabled, false)
        compare(convert.convertButton.opacity, 0.2)

        // A second run passes finished rows by without converting them again.
        page.startNextConversion()
        compare(callsNamed("startNewConversion").length, 2)
        compare(page.conversionInProgress, false)
    }

    function test_removingTheRunningItem() {
        addProbed("/m/a.mp3", "00:01:00", "file", false)
        addProbed("/m/b.mp3", "00:01:00", "file", false)
        page.startNextConversion()

        mainwnd.yesnoAnswer = false
        list.removeFromList(0)
        compare(item(0).currentStatus, "wait")
        compare(callsNamed("stopConversion").length, 0)

        mainwnd.yesnoAnswer = true
        list.removeFromList(0)
        compare(item(0).currentStatus, "remove")
        compare(callsNamed("stopConversion").length, 1)
        compare(page.overallDuration, 60)
        mainwnd.conversionCancelled()
        compare(list.mediaListModel.count, 1)
        verify(lastConversion().indexOf("startNewConversion(/m/b.mp3|") === 0, lastConversion())
    }

    function test_removingAboveTheRunningItemShiftsCurrent() {
        addProbed("/m/a.mp3", "00:01:00", "file", false)
        addProbed("/m/b.mp3", "00:01:00", "file", false)
        page.startNextConversion()
        mainwnd.conversionComplete(true, "/m/a.mp3", "")
        mainwnd.conversionProgress(30)
        list.removeFromList(0)
        compare(list.current, 0)
        compare(item(0).currentStatus, "50%")
        compare(callsNamed("yesno").length, 0)
    }

    function test_cancelResetsTheRunningItem() {
        addProbed("/m/a.mp3", "00:01:00", "file", false)
        addProbed("/m/b.long.mp3", "00:01:00", "file", false)
        addProbed("/m/c.mp3", "00:01:00", "file", false)
        page.startNextConversion()
        mainwnd.conversionComplete(true, "/m/a.mp3", "")
        mainwnd.startConversion("b.long (New).mp3")

        mainwnd.yesnoAnswer = false
        verify(!convert.cancelWholeConversion())
        compare(page.conversionInProgress, true)

        mainwnd.yesnoAnswer = true
        verify(convert.cancelWholeConversion())
        compare(item(0).currentStatus, "complete")
        compare(item(1).currentStatus, "wait")
        compare(item(1).newFileName, "b.long")
        compare(page.conversionInProgress, false)
        compare(list.current, 0)
        mainwnd.conversionCancelled() // the thread's own report changes nothing more
        compare(list.mediaListModel.count, 3)
    }

    function test_backDuringARunAsksToCancel() {
        addProbed("/m/a.mp3", "00:01:00", "file", false)
        var tabs = findChild(page, "idTabs")
        var back = findChild(page, "convertBackButton")
        page.startNextConversion()
        tabs.current = 2

        mainwnd.yesnoAnswer = false
        back.activated()
        compare(tabs.current, 2)
        compare(page.conversionInProgress, true)

        mainwnd.yesnoAnswer = true
        back.activated()
        compare(tabs.current, 1)
        compare(page.conversionInProgress, false)
        compare(callsNamed("yesno").length, 2)
    }

    function test_clearCompleted() {
        var names = ["a", "b", "c", "d"]
        for (var i = 0; i < names.length; ++i)
            addProbed("/m/" + names[i] + ".mp3", "00:00:10", "file", false)
        list.mediaListModel.setProperty(0, "currentStatus", "complete")
        list.mediaListModel.setProperty(2, "currentStatus", "error")
        list.mediaListModel.setProperty(3, "currentStatus", "complete")
        convert.clearFinished()
        compare(list.mediaListModel.count, 1)
        compare(item(0).origFileName, "b.mp3")
        compare(page.overallDuration, 10)
    }

    function test_burnFormatAddsTheBurnRow() {
        addProbed("/m/a.mkv", "00:01:00", "file", true)
        page.formatId = 7
        page.outputId = 701
        page.ffmpegArgs = "-s 720x576 -aspect 16:9"
        page.outExt = "mpg"

        convert.startRun() // no drive chosen: nothing starts
        compare(list.mediaListModel.count, 1)
        compare(callsNamed("startNewConversion").length, 0)

        mainwnd.burnDrive = "/dev/sr0"
        convert.startRun()
        compare(list.mediaListModel.count, 2)
        compare(item(1).newFileName, "Burning Phase")
        compare(item(1).duration, "Waiting to burn...")
        compare(item(1).source, "burn_dvd")
        compare(page.overallDuration, 660)
        verify(lastConversion().indexOf("|/appdata/Mivora/temp/" + page.desTemp + "/a|mpg)") > 0, lastConversion())

        mainwnd.conversionComplete(true, "/appdata/Mivora/temp/" + page.desTemp + "/a.mpg", "")
        compare(callsNamed("startBurnDisc").length, 1)
        // While the disc burns, a cancel is refused with an explanation and touches nothing.
        verify(!convert.cancelWholeConversion())
        compare(callsNamed("stopConversion").length, 0)
        compare(list.mediaListModel.count, 2)
        compare(mainwnd.warnings.length, 1)
    }

    // An audio CD run asks for a CD drive and converts into the job folder, without a script
    // error.
    function test_audioCdBurnAsksForACdDrive() {
        failOnWarning(/TypeError/)
        addProbed("/m/a.mkv", "00:01:00", "file", true)
        page.formatId = 36
        mainwnd.burnDrive = "/dev/sr0"
        convert.startRun()
        compare(callsNamed("selectBurnDisc"), ["selectBurnDisc(cd|60)"])
        verify(page.desTemp !== "")
        compare(page.burnOutput, true)
        compare(page.conversionInProgress, true)
        compare(list.mediaListModel.count, 2)
        verify(lastConversion().indexOf("|/appdata/Mivora/temp/" + page.desTemp + "/a|mp3)") > 0, lastConversion())
    }

    function test_finishedBurnRowPlaysItsDisc_data() {
        var image = "image:/home/anna/<b>Holiday.iso"
        return [
            { tag: "disc", drive: "/dev/sr0", tip: "Play Disc", call: "playDisc", argument: "/dev/sr0" },
            // An image has no disc to play: its mark shows where it was written.
            { tag: "disc image", drive: image,
              tip: "Open Containing Folder", call: "openFolder", argument: "/home/anna/<b>Holiday.iso" }
        ]
    }

    function test_finishedBurnRowPlaysItsDisc(data) {
        failOnWarning(/TypeError/)
        list.addBurn("burn_dvd", data.drive)
        list.mediaListModel.setProperty(0, "currentStatus", "complete")
        var mark = rowElement("completeMark")
        compare(findChild(mark, "completeTip").toolTip, data.tip)
        compare(mark.opacity, 1.0)
        mouseClick(mark)
        compare(callsNamed(data.call), [data.call + "(" + data.argument + ")"])
    }

    function test_discSignalsReachTheList() {
        mainwnd.addAudioCD(["/t/1700000000/Track01.wav", "/t/1700000000/Track02.wav"])
        mainwnd.addDVD(["/t/1700000500/Title01.vob"], "01:30:00")
        compare(list.mediaListModel.count, 3)
        compare(item(1).source, "cd")
        compare(item(2).source, "dvd")
        compare(item(2).duration, "01:30:00")
        compare(callsNamed("getFileInfo").length, 3)
    }

    function test_burnSignalsReportOnTheBurnRow() {
        addProbed("/m/a.mkv", "00:10:00", "file", true)
        page.formatId = 7
        mainwnd.burnDrive = "/dev/sr0"
        convert.startRun()
        mainwnd.conversionComplete(true, "/appdata/Mivora/temp/" + page.desTemp + "/a.mpg", "")
        compare(list.current, 1)

        mainwnd.burnProgress(50)
        mainwnd.burnTextStatus("Writing track 1")
        mainwnd.burnEstTime("00:04:00")
        compare(item(1).currentStatus, "50%")
        compare(item(1).newFileName, "Writing track 1")
        compare(item(1).duration, "00:04:00")
        // Ten minutes converted, then half of the burn's ten-minute share: 900 of 1200 seconds.
        compare(convert.currentOverallProgress, 75)
        compare(item(0).currentStatus, "complete")
    }

    // A row's tip near the list's right edge is pulled back to end one pixel inside the list.
    function test_rowTipStaysInsideTheList() {
        addProbed("/m/a.mp3", "00:00:10", "file", false)
        list.mediaListModel.setProperty(0, "currentStatus", "error")
        list.mediaListModel.setProperty(0, "errorMsg", "Conversion failed: the encoder gave up on this input file")
        var tip = rowElement("errorTip")
        mouseMove(tip)
        tryCompare(tip, "showToolTip", true)
        var box = findChild(tip, "toolTipBox")
        compare(box.mapToItem(list, box.width, 0).x, list.width - 1)
    }

    function test_waitingRowNameIsEditedInPlace() {
        addProbed("/m/a.mp3", "00:00:10", "file", false)
        var title = rowElement("rowTitle")
        page.conversionInProgress = true
        mouseClick(title)
        compare(item(0).selected, false)

        page.conversionInProgress = false
        mouseClick(title)
        compare(item(0).selected, true)
        compare(list.listView.interactive, false)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Return)
        compare(item(0).newFileName, "b")
        compare(item(0).selected, false)
    }

    function test_overallDuration() {
        page.updateOverallDuration("add", "01:02:03")
        compare(page.overallDuration, 3723)
        page.updateOverallDuration("sub", "00:00:03")
        compare(page.overallDuration, 3720)
        page.updateOverallDuration("mul", "00:00:03")
        compare(page.overallDuration, 3720)
    }

    function test_fileMenuUsesTheAddCategories() {
        mainwnd.chosenFiles = ["/m/x.mp4", "/m/y.mp4"]
        mainwnd.addVideoFile()
        compare(callsNamed("openInputFile"), ["openInputFile(Open Video|Video (*.mp4))"])
        compare(list.mediaListModel.count, 2)
        compare(item(1).fileName, "/m/y.mp4")
    }

    function test_convertTabSaysWhatWillHappen() {
        var summary = findChild(convert, "outputSummary")
        var destination = findChild(convert, "destinationSummary")
        format.addIconsToOutputPage(20, "MP3", false)
        format.chooseOutput(0)
        compare(summary.text, "MP3 \u2013 128 kbps")
        compare(summary.textFormat, Text.PlainText)
        compare(destination.text, "Saved to: Next to each input")
        page.outPath = "/home/anna/<b>Converted/"
        compare(destination.text, "Saved to: /home/anna/<b>Converted/")
        compare(destination.textFormat, Text.PlainText)
        format.editArguments("-vn -b:a 96k")
        compare(summary.text, "MP3 \u2013 128 kbps (own FFmpeg arguments)")
        page.formatId = 7
        compare(destination.text, "Saved to: Burned to a disc")
        addProbed("/m/a.mkv", "00:01:00", "file", true)
        mainwnd.burnDrive = "image:/home/anna/Holiday <i>DVD.iso"
        convert.startRun()
        compare(destination.text, "Saved to: /home/anna/Holiday <i>DVD.iso")
    }

    function rowIsShown(index) {
        var view = list.listView
        var row = view.itemAtIndex(index)
        return row !== null && row.y >= view.contentY && row.y + row.height <= view.contentY + view.height
    }

    function test_listFollowsTheRun() {
        for (var i = 0; i < 12; ++i)
            addProbed("/m/" + i + ".mp3", "00:00:10", "file", false)
        page.startNextConversion()
        for (var done = 0; done < 8; ++done)
            mainwnd.conversionComplete(true, "/m/" + done + ".mp3", "")
        compare(list.current, 8)
        verify(rowIsShown(8), "the running row is in view")

        // A user who has just scrolled away is not pulled back.
        list.listView.positionViewAtBeginning()
        list.lastUserScroll = Date.now()
        mainwnd.conversionComplete(true, "/m/8.mp3", "")
        compare(list.listView.contentY, list.listView.originY)
        verify(!rowIsShown(9))
    }

    function test_overallProgressShowsTheRealState() {
        addProbed("/m/a.mp3", "00:01:00", "file", false)
        addProbed("/m/b.mp3", "00:01:00", "file", false)
        convert.startRun()
        mainwnd.conversionProgress(30)
        compare(findChild(convert, "percentage").text, "25%")
        mainwnd.conversionComplete(false, "/m/a.mp3", "Conversion failed!")
        mainwnd.conversionComplete(false, "/m/b.mp3", "Conversion failed!")
        compare(convert.currentOverallProgress, 0)
        compare(findChild(convert, "progressNote").text, "Every conversion failed")

        list.mediaListModel.setProperty(0, "currentStatus", "complete")
        convert.showRunResult()
        compare(convert.currentOverallProgress, 100)
        compare(convert.progressNote, "Done: 1 converted, 1 failed")
        // Items added after the run are not counted as done.
        list.addFile(["/m/c.mp3"], "file")
        compare(convert.currentOverallProgress, 0)
        compare(convert.progressNote, "")
    }

    function test_timeLeft_data() {
        return [
            { tag: "nothing done yet", elapsed: 10, done: 0, total: 100, text: "" },
            { tag: "just started", elapsed: 1, done: 5, total: 100, text: "" },
            { tag: "seconds", elapsed: 10, done: 50, total: 100, text: "About 10 s left" },
            { tag: "minutes", elapsed: 60, done: 100, total: 1000, text: "About 9 min left" },
            { tag: "hours", elapsed: 600, done: 60, total: 600, text: "About 1 h 30 min left" },
            { tag: "all done", elapsed: 60, done: 100, total: 100, text: "" }
        ]
    }

    function test_timeLeft(data) {
        compare(convert.remainingDescription(data.elapsed, data.done, data.total), data.text)
    }

    function test_timeLeftIsShownDuringARun() {
        addProbed("/m/a.mp3", "00:10:00", "file", false)
        convert.startRun()
        convert.runStartedAt = Date.now() - 60000
        mainwnd.conversionProgress(60)
        compare(convert.progressNote, "About 9 min left")
    }

    function test_rowToolTipsGiveFullNames() {
        addProbed("/media/anna/a rather long folder name/and an even longer file name.mp3", "00:00:10", "file", false)
        var tip = findChild(rowElement("rowTitle"), "nameTip")
        compare(tip.toolTip, "and an even longer file name\nInput: /media/anna/a rather long folder name/and an even longer file name.mp3")
        page.startNextConversion()
        mainwnd.conversionComplete(true, "/out/and an even longer file name.mp3", "")
        compare(tip.toolTip, "and an even longer file name\nInput: /media/anna/a rather long folder name/and an even longer file name.mp3"
                + "\nOutput: /out/and an even longer file name.mp3")
        mouseMove(tip)
        tryCompare(tip, "showToolTip", true)
        var box = findChild(tip, "toolTipBox")
        verify(box.mapToItem(list, box.width, 0).x <= list.width - 1)
    }

    function test_convertButtonDimsUnderTheRestingPointer() {
        addProbed("/m/a.mp3", "00:00:10", "file", false)
        findChild(page, "idTabs").current = 2
        var button = convert.convertButton
        tryVerify(function() { return button.visible && button.width > 0 })
        mouseMove(button)
        tryCompare(button, "opacity", 0.8)
        convert.setConvertEnabled(false)
        compare(button.opacity, 0.2)
        mouseMove(convert, 1, 1)
        compare(button.opacity, 0.2)
    }

    function test_removeButtonForgetsTheHoverWhenRowsMove() {
        addProbed("/m/a.mp3", "00:00:10", "file", false)
        addProbed("/m/b.mp3", "00:00:10", "file", false)
        var area = null
        tryVerify(function() {
            var row = list.listView.itemAtIndex(1)
            area = row ? findChild(row, "removeArea") : null
            return area !== null && area.width > 0
        })
        mouseMove(area)
        tryCompare(area.parent, "opacity", 0.5)
        list.removeFromList(0) // the hovered row slides up from under the pointer
        tryCompare(area.parent, "opacity", 1.0)
    }

    function test_cancelAnsweredAfterTheRunEnded() {
        addProbed("/m/a.mp3", "00:01:00", "file", false)
        page.startNextConversion()
        var finishRun = function() { mainwnd.conversionComplete(true, "/m/a.mp3", "") }
        mainwnd.questionAsked.connect(finishRun)
        var cancelled = convert.cancelWholeConversion()
        mainwnd.questionAsked.disconnect(finishRun)
        verify(cancelled)
        compare(callsNamed("stopConversion"), [])
        compare(item(0).currentStatus, "complete")
        compare(item(0).finalOutput, "/m/a.mp3")
        compare(mainwnd.warnings, ["Conversion already finished"])
    }

    function test_namesAreNeverMarkup() {
        addProbed("/m/<h1>BIG.mkv", "00:00:10", "file", false)
        list.addFile(["/m/<b>bold<i>x.wav"], "file")
        var name = rowElement("rowName")
        compare(name.text, "<h1>BIG")
        compare(name.textFormat, Text.PlainText)
        var tip = findChild(rowElement("rowTitle"), "nameTip")
        compare(findChild(tip, "toolTipLabel").textFormat, Text.PlainText)
        var loadingRow = list.listView.itemAtIndex(1)
        var texts = [loadingRow]
        var found = false
        while (texts.length > 0) {
            var next = texts.pop()
            if (next.text === "/m/<b>bold<i>x.wav") {
                compare(next.textFormat, Text.PlainText)
                found = true
            }
            for (var i = 0; i < next.children.length; ++i)
                texts.push(next.children[i])
        }
        verify(found, "the loading row shows the file name")
    }

    function test_outputNameMustBeAName_data() {
        return [
            { tag: "emptied", keys: [Qt.Key_Backspace], warning: "The output name cannot be empty." },
            { tag: "blank", keys: [Qt.Key_Space, Qt.Key_Space], warning: "The output name cannot be empty." },
            { tag: "trailing space", keys: [Qt.Key_B, Qt.Key_Space],
              warning: "The output name cannot begin or end with a space." }
        ]
    }

    function test_outputNameMustBeAName(data) {
        addProbed("/m/a.mp3", "00:00:10", "file", false)
        mouseClick(rowElement("rowTitle"))
        compare(item(0).selected, true)
        for (var k = 0; k < data.keys.length; ++k)
            keyClick(data.keys[k])
        keyClick(Qt.Key_Return)
        compare(mainwnd.warnings, [data.warning])
        compare(item(0).newFileName, "a")
        compare(item(0).selected, true) // still editing, with the name it had

        // Leaving the editor by clicking elsewhere does not take a refused name either.
        keyClick(Qt.Key_Space)
        list.clearSelections()
        compare(item(0).newFileName, "a")
        compare(mainwnd.warnings.length, 2)
    }

    function test_probeResultsFollowRemovedRows() {
        list.addFile(["/m/a.mp3", "/m/b.mp3", "/m/c.mp3"], "file")
        mainwnd.fileInfoReady(["a.mp3", "/m/", "a", "00:00:10", ""], [], ["mp3"])
        list.removeFromList(0)
        compare(list.firstLoadingIndex(), 0)
        mainwnd.fileInfoReady(["b.mp3", "/m/", "b", "00:00:20", ""], [], ["mp3"])
        compare(item(0).newFileName, "b")
        compare(list.firstLoadingIndex(), 1)
        mainwnd.fileInfoReady(["c.mp3", "/m/", "c", "00:00:30", ""], [], ["mp3"])
        compare(item(1).newFileName, "c")
        compare(list.firstLoadingIndex(), -1)
        compare(page.overallDuration, 50)
    }
}
