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
    property alias clearCompleted: clearCompletedControl
    property alias convertButton: convertButtonImage
    // A burn run needs both the drive dialog and the burn itself from the window; until the
    // program has them, the burn formats cannot be run.
    readonly property bool burnAvailable: typeof mainwnd.selectBurnDisc === "function"
                                          && typeof mainwnd.startBurnDisc === "function"

    // The user asked for the Format tab (index 1).
    signal tabRequested(int index)

    function isBurnFormat() {
        return Constants.isBurnFormat(page.formatId)
    }

    function startRun() {
        // Checked before anything is changed or created, so that pressing convert for a burn
        // the program cannot do leaves no trace, not even an empty job folder.
        if (isBurnFormat() && !burnAvailable)
            return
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
            queue.addBurn(dvd ? Constants.sourceBurnDvd : Constants.sourceBurnCd, drive)
        }
        mainwnd.incrementCount(page.formatId, page.outputId)
        page.startNextConversion()
    }

    // The media list's say on the convert button: enabled and fully visible while there is
    // something to convert, disabled and dimmed once everything is finished.
    function setConvertEnabled(enabled) {
        convertButtonImage.enabled = enabled
        convertButtonImage.opacity = enabled ? 1.0 : 0.2
    }

    // Clear Completed is lit while there are finished rows for it to take away.
    function setClearable(present) {
        clearCompletedControl.opacity = present ? 1.0 : 0.2
    }

    function updateOverallProgress(running, currentProgress) {
        if (currentProgress === 0 && !running) {
            currentOverallProgress = 0
            return
        }
        var done = currentProgress
        for (var i = 0; i < queue.current && i < queue.mediaListModel.count; ++i)
            done += page.durationSeconds(queue.mediaListModel.get(i).duration)
        var percent = Math.floor(done / page.overallDuration * 100)
        currentOverallProgress = isFinite(percent) ? Math.max(0, Math.min(percent, 100)) : 0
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

    Column {
        anchors.centerIn: parent
        spacing: 0

        ProgressBar {
            anchors.horizontalCenter: parent.horizontalCenter
            value: convertTabRoot.currentOverallProgress
        }

        Item {
            width: 1
            height: 30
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
                opacity: 0.2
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
