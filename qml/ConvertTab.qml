import QtQuick

// Starts, follows and cancels a run, and clears finished rows from the list.
Rectangle {
    id: convertTabRoot
    color: "#686663"

    // The main page, owner of the run state and of the run's sequencing.
    required property var page
    // The media list, the queue a run works through.
    required property MediaList queue

    property int currentOverallProgress: 0
    // What the bar says under its percentage: the time left while a run goes on, the outcome
    // once it has ended.
    property string progressNote: ""
    // When the running run started (ms since the epoch); the time left is reckoned from it.
    property double runStartedAt: 0
    property alias clearCompleted: clearCompletedControl
    property alias convertButton: convertButtonImage

    // Where the last burn run went: a drive's address, or an image address.
    property string burnTarget: ""

    // The user asked for the Format tab (index 1).
    signal tabRequested(int index)

    function isBurnFormat() {
        return Constants.isBurnFormat(page.formatId)
    }

    function startRun() {
        page.burnOutput = false
        queue.current = 0
        if (isBurnFormat()) {
            var dvd = page.formatId === Constants.formatVideoDvd
            page.burnOutput = true
            page.desTemp = String(Math.floor(Math.random() * 1000000000))
            mainwnd.makeDir(mainwnd.getTempFolder() + page.desTemp)
            var drive = mainwnd.selectBurnDisc(dvd ? Constants.discDvd : Constants.discCd,
                                               page.overallDuration)
            if (drive === "")
                return
            burnTarget = drive
            queue.addBurn(dvd ? Constants.sourceBurnDvd : Constants.sourceBurnCd, drive)
        }
        mainwnd.incrementCount(page.formatId, page.outputId)
        page.startNextConversion()
    }

    // The media list's say on the convert button: enabled while there is something to
    // convert, disabled (and so dimmed) once everything is finished.
    function setConvertEnabled(enabled) {
        convertButtonImage.enabled = enabled
    }

    // What the chosen output is, for the summary above the bar.
    function outputDescription() {
        if (page.outputName === "")
            return "No output chosen yet"
        var text = page.outputCategory !== "" ? page.outputCategory + " \u2013 " + page.outputName
                                              : page.outputName
        return page.argumentsEdited ? text + " (own FFmpeg arguments)" : text
    }

    function destinationDescription() {
        if (isBurnFormat()) {
            // Most machines have no burner: the image the run writes is where the result goes.
            if (burnTarget.indexOf(Constants.imageAddressPrefix) === 0)
                return burnTarget.substring(Constants.imageAddressPrefix.length)
            return "Burned to a disc"
        }
        return page.outPath !== "" ? page.outPath : "Next to each input"
    }

    // "About 3 min left" from the seconds of media done in the seconds of the run so far.
    function remainingDescription(elapsed, done, total) {
        if (!(done > 0) || !(elapsed >= 2) || total <= done)
            return ""
        var left = Math.round(elapsed * (total - done) / done)
        if (left < 60)
            return "About " + Math.max(left, 1) + " s left"
        var minutes = Math.round(left / 60)
        if (minutes < 60)
            return "About " + minutes + " min left"
        return "About " + Math.floor(minutes / 60) + " h " + minutes % 60 + " min left"
    }

    function runStarted() {
        runStartedAt = Date.now()
        progressNote = ""
    }

    // Clear Completed is lit while there are finished rows for it to take away.
    function setClearable(present) {
        clearCompletedControl.opacity = present ? 1.0 : 0.2
    }

    function updateOverallProgress(running, currentProgress) {
        if (currentProgress === 0 && !running) {
            currentOverallProgress = 0
            progressNote = ""
            return
        }
        var done = currentProgress
        for (var i = 0; i < queue.current && i < queue.mediaListModel.count; ++i)
            done += page.durationSeconds(queue.mediaListModel.get(i).duration)
        var percent = Math.floor(done / page.overallDuration * 100)
        currentOverallProgress = isFinite(percent) ? Math.max(0, Math.min(percent, 100)) : 0
        if (page.conversionInProgress)
            progressNote = remainingDescription((Date.now() - runStartedAt) / 1000, done,
                                                page.overallDuration)
    }

    // The run has worked through the list. A run in which nothing was converted does not
    // leave a full bar behind.
    function showRunResult() {
        var converted = 0
        var failed = 0
        var model = queue.mediaListModel
        for (var i = 0; i < model.count; ++i) {
            var status = model.get(i).currentStatus
            if (status === Constants.statusComplete)
                ++converted
            else if (status === Constants.statusError)
                ++failed
        }
        currentOverallProgress = converted > 0 ? 100 : 0
        if (converted === 0)
            progressNote = failed === 1 ? "The conversion failed" : "Every conversion failed"
        else if (failed > 0)
            progressNote = "Done: " + converted + " converted, " + failed + " failed"
        else
            progressNote = "Done"
    }

    function burnIsCurrent() {
        var model = queue.mediaListModel
        if (!page.conversionInProgress || queue.current >= model.count)
            return false
        return Constants.isBurnSource(model.get(queue.current).source)
    }

    function cancelWholeConversion() {
        // A running burn cannot be stopped and still reads the converted files: deleting them or
        // taking its row away would leave the disc half-written and its signals without a row.
        if (burnIsCurrent()) {
            mainwnd.warning("The disc is being burned and cannot be stopped. Please wait for it to finish.")
            return false
        }
        if (!mainwnd.yesno("Are you sure you want to cancel the current conversion?"))
            return false
        // The run went on while the question was open and may have ended or reached the burn
        // meanwhile; the answer is about a run that is no longer there.
        if (!page.conversionInProgress) {
            mainwnd.warning("Conversion already finished")
            return true
        }
        if (burnIsCurrent()) {
            mainwnd.warning("The disc is being burned and cannot be stopped. Please wait for it to finish.")
            return false
        }
        var model = queue.mediaListModel
        var current = queue.current
        mainwnd.stopConversion()
        if (current < model.count
                && model.get(current).currentStatus !== Constants.statusComplete) {
            var name = model.get(current).origFileName
            var dot = name.lastIndexOf(".")
            model.setProperty(current, "currentStatus", Constants.statusWait)
            model.setProperty(current, "newFileName", dot < 0 ? "" : name.substring(0, dot))
        }
        for (var i = model.count - 1; i >= current; --i) {
            if (Constants.isBurnSource(model.get(i).source))
                queue.removeFromList(i)
        }
        page.conversionInProgress = false
        return true
    }

    function clearFinished() {
        queue.clearSelections()
        clearCompletedControl.opacity = 0.2
        var model = queue.mediaListModel
        for (var i = 0; i < model.count; ) {
            if (Constants.isFinished(model.get(i).currentStatus))
                queue.removeFromList(i)
            else
                ++i
        }
    }

    component Caption: Text {
        width: 300
        color: "white"
        style: Text.Raised
        styleColor: "black"
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        Row {
            objectName: "runSummary"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                fillMode: Image.PreserveAspectFit
                source: convertTabRoot.page.outputIcon
                visible: convertTabRoot.page.outputIcon !== ""
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Caption {
                    objectName: "outputSummary"
                    width: 242
                    text: convertTabRoot.outputDescription()
                    font.bold: true
                }
                Caption {
                    objectName: "destinationSummary"
                    width: 242
                    text: "Saved to: " + convertTabRoot.destinationDescription()
                }
            }
        }

        Item {
            width: 1
            height: 20
        }

        ProgressBar {
            objectName: "overallProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            value: convertTabRoot.currentOverallProgress
        }

        Caption {
            objectName: "progressNote"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            topPadding: 4
            text: convertTabRoot.progressNote
        }

        Item {
            width: 1
            height: 10
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(convertButtonImage.width, cancelButton.width)
            height: Math.max(convertButtonImage.height, cancelButton.height)

            PressButton {
                id: convertButtonImage
                objectName: "convertButton"
                anchors.centerIn: parent
                normalSource: "images/convert-button.png"
                pressedSource: "images/convert-button-clicked.png"
                visible: !convertTabRoot.page.conversionInProgress
                enabled: false
                onPressedDown: convertTabRoot.queue.clearSelections()
                onActivated: convertTabRoot.startRun()
            }
            PressButton {
                id: cancelButton
                anchors.centerIn: parent
                normalSource: "images/cancel-button.png"
                pressedSource: "images/cancel-button-clicked.png"
                visible: convertTabRoot.page.conversionInProgress
                onPressedDown: convertTabRoot.queue.clearSelections()
                onActivated: convertTabRoot.cancelWholeConversion()
            }
        }

        Item {
            width: 1
            height: 15
        }

        Item {
            id: clearCompletedControl
            anchors.horizontalCenter: parent.horizontalCenter
            width: clearRow.width
            height: clearRow.height
            opacity: 0.2
            Behavior on opacity {
                NumberAnimation {
                    duration: 1000
                }
            }
            Row {
                id: clearRow
                spacing: 5
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "images/remove.png"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Clear Completed"
                    color: "white"
                    style: Text.Raised
                    styleColor: "black"
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: convertTabRoot.clearFinished()
            }
        }
    }

    PressButton {
        objectName: "convertBackButton"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        normalSource: "images/backButton.png"
        pressedSource: "images/backButtonClicked.png"
        onPressedDown: convertTabRoot.queue.clearSelections()
        onActivated: {
            if (!convertTabRoot.page.conversionInProgress
                    || convertTabRoot.cancelWholeConversion())
                convertTabRoot.tabRequested(1)
        }
    }
}
