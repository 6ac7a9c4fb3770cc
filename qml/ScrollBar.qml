// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The media list's scroll bar. It lies over the right edge of the list it scrolls and stays
// out of sight until the pointer is over the list; the list sets its opacity.
Item {
    id: scrollBar

    property Flickable target: null
    // Whether the target shows anything at all; an empty list keeps the bar away.
    property bool hasContent: true
    // Content position that counts as the top of the list. A list view's origin moves down
    // when rows above the visible part are taken out, and every position the slider shows or
    // sets is measured from it.
    property real contentTop: target ? target.originY : 0

    readonly property alias trackHeight: track.height
    // The user is moving the list with the bar.
    readonly property bool held: trackArea.pressed || sliderArea.pressed

    // How far the slider can travel and how far the content can scroll. Mapping one onto the
    // other keeps the slider's bottom on the track's bottom at the end of the list, even when
    // a very long list has the slider at its minimum size.
    readonly property real sliderRoom: track.height - slider.height
    readonly property real scrollRoom: target ? target.contentHeight - target.height : 0

    function sliderHeightFor(viewHeight, contentHeight, trackHeight) {
        if (!(contentHeight > 0))
            return trackHeight
        return Math.max(32, Math.min(trackHeight, viewHeight / contentHeight * trackHeight))
    }

    // Drag: the slider's position decides the content position.
    function dragSliderTo(sliderTop) {
        if (!target || sliderRoom <= 0)
            return
        var y = Math.max(0, Math.min(sliderTop, sliderRoom))
        target.contentY = y / sliderRoom * scrollRoom + contentTop
    }

    // One page towards a press on the track at trackY. Returns false once the slider covers
    // that point, so a held press stops there instead of rocking back and forth around it.
    function pageTowards(trackY) {
        if (!target)
            return false
        var step
        if (trackY < slider.y)
            step = -target.height
        else if (trackY >= slider.y + slider.height)
            step = target.height
        else
            return false
        var y = target.contentY + step
        y = Math.min(y, contentTop + Math.max(0, scrollRoom))
        y = Math.max(y, contentTop)
        target.contentY = y
        return true
    }

    // The bar lies over the list's hover area, so reaching it makes the list report that the
    // pointer has left and hide the bar. Showing it again once that has run keeps it usable.
    function reveal() {
        scrollBar.opacity = 1.0
    }

    // Runs reveal once the events in hand have been handled.
    Timer {
        id: revealSoon
        interval: 0
        onTriggered: scrollBar.reveal()
    }

    width: 32
    clip: true
    anchors.top: target ? target.top : undefined
    anchors.bottom: target ? target.bottom : undefined
    anchors.right: target ? target.right : undefined
    opacity: 0.0
    visible: slider.height < track.height && scrollBar.hasContent

    Behavior on opacity {
        NumberAnimation { duration: 250; easing.bezierCurve: Constants.fadeCurve }
    }

    Item {
        id: track
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.topMargin: 1
        anchors.rightMargin: 2
        anchors.bottomMargin: 2

        MouseArea {
            id: trackArea
            property real pressY: 0

            anchors.fill: parent
            hoverEnabled: true
            onEntered: revealSoon.restart()
            onPressed: function(mouse) {
                pressY = mouse.y
                pageRepeat.start()
            }
            onReleased: pageRepeat.stop()
            onCanceled: pageRepeat.stop()
        }

        Timer {
            id: pageRepeat
            interval: 20
            repeat: true
            triggeredOnStart: true
            onTriggered: {
                if (!scrollBar.pageTowards(trackArea.pressY))
                    pageRepeat.stop()
            }
        }

        BorderImage {
            id: slider
            objectName: "scrollSlider"
            source: "images/scrollBar.png"
            border.top: 15
            border.bottom: 15
            width: track.width
            opacity: 0.6
            height: scrollBar.sliderHeightFor(scrollBar.target ? scrollBar.target.height : 0,
                                              scrollBar.target ? scrollBar.target.contentHeight : 0,
                                              track.height)
            y: {
                if (!scrollBar.target || scrollBar.scrollRoom <= 0)
                    return 0
                var at = (scrollBar.target.contentY - scrollBar.contentTop) / scrollBar.scrollRoom
                return Math.max(0, Math.min(1, at)) * scrollBar.sliderRoom
            }

            MouseArea {
                id: sliderArea
                property real grabY: 0

                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                preventStealing: true
                onEntered: revealSoon.restart()
                onPressed: function(mouse) { grabY = mouse.y }
                onPositionChanged: function(mouse) {
                    if (!pressed)
                        return
                    var inTrack = mapToItem(track, mouse.x, mouse.y)
                    scrollBar.dragSliderTo(inTrack.y - grabY)
                }
            }
        }
    }
}
