import QtQuick

// Starts, follows and cancels a run, and clears finished rows from the list.
Rectangle {
    id: convertTabRoot
    color: "#686663"

    property int currentOverallProgress: 0
    property alias clearCompleted: clearCompletedControl
    property alias convertButton: convertButtonImage

    function isBurnFormat() {
        return mainPage.formatId === 7 || mainPage.formatId === 36
    }

    function startRun() {
        mainPage.burnOutput = false
        mediaList.current = 0
        if (isBurnFormat()) {
            var dvd = mainPage.formatId === 7
            mainPage.burnOutput = true
            mainPage.desTemp = String(Math.floor(Math.random() * 1000000000))
            mainwnd.makeDir(mainwnd.getTempFolder() + mainPage.desTemp)
            var drive = mainwnd.selectBurnDisc(dvd ? "dvd" : "cd", mainPage.overallDuration)
            if (drive === "")
                return
            mediaList.addBurn(dvd ? "burn_dvd" : "burn_cd", drive)
        }
        mainwnd.incrementCount(mainPage.formatId, mainPage.outputId)
        mainPage.startNextConversion()
    }

    function updateOverallProgress(running, currentProgress) {
        if (currentProgress === 0 && !running) {
            currentOverallProgress = 0
            return
        }
        var done = currentProgress
        for (var i = 0; i < mediaList.current && i < mediaList.mediaListModel.count; ++i)
            done += mainPage.durationSeconds(mediaList.mediaListModel.get(i).duration)
        var percent = Math.floor(done / mainPage.overallDuration * 100)
        currentOverallProgress = isFinite(percent) ? Math.max(0, Math.min(percent, 100)) : 0
    }

    function burnIsCurrent() {
        var model = mediaList.mediaListModel
        if (!mainPage.conversionInProgress || mediaList.current >= model.count)
            return false
        var source = model.get(mediaList.current).source
        return source === "burn_dvd" || source === "burn_cd"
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
        var model = mediaList.mediaListModel
        var current = mediaList.current
        mainwnd.stopConversion()
        if (current < model.count && model.get(current).currentStatus !== "complete") {
            var name = model.get(current).origFileName
            var dot = name.lastIndexOf(".")
            model.setProperty(current, "currentStatus", "wait")
            model.setProperty(current, "newFileName", dot < 0 ? "" : name.substring(0, dot))
        }
        for (var i = model.count - 1; i >= current; --i) {
            var source = model.get(i).source
            if (source === "burn_dvd" || source === "burn_cd")
                mediaList.removeFromList(i)
        }
        mainPage.conversionInProgress = false
        return true
    }

    function clearFinished() {
        mediaList.clearSelections()
        clearCompletedControl.opacity = 0.2
        var model = mediaList.mediaListModel
        for (var i = 0; i < model.count; ) {
            var status = model.get(i).currentStatus
            if (status === "complete" || status === "error")
                mediaList.removeFromList(i)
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
                visible: !mainPage.conversionInProgress
                opacity: 0.2
                onActivated: convertTabRoot.startRun()
            }
            PressButton {
                id: cancelButton
                anchors.centerIn: parent
                normalSource: "images/cancel-button.png"
                pressedSource: "images/cancel-button-clicked.png"
                visible: mainPage.conversionInProgress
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
        onActivated: {
            if (!mainPage.conversionInProgress || convertTabRoot.cancelWholeConversion())
                idTabs.current = 1
        }
    }
}
