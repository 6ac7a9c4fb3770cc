// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A page of the tab widget that is made the first time its tab is shown, and kept from then
// on: a page the user has not opened yet costs the start nothing, not even the loading of its
// script, which is named by its file rather than written inside the main page. What the header
// shows of it (tabName, tabImage, tabImageSelected) is there from the start.
Item {
    id: tabPage

    property string tabName
    property string tabImage
    property string tabImageSelected
    // The page's script, and the properties it is made with.
    property url source
    property var initialProperties: ({})
    // The page once made; null until its tab has been shown. Only the page sets it.
    property var made: null

    // The page has just been made, for the owner to connect to its signals.
    signal pageMade(var page)

    anchors.fill: parent

    function takeFocus() {
        if (made)
            made.takeFocus()
    }

    // The tab widget hides every page but the current one; the first time this one is shown,
    // it is made, before the widget hands it the keyboard.
    onVisibleChanged: {
        if (!visible || made)
            return
        const component = Qt.createComponent(source)
        const properties = Object.assign({"anchors.fill": tabPage}, initialProperties)
        made = component.createObject(tabPage, properties)
        if (made)
            pageMade(made)
        else
            console.warn(component.errorString())
    }
}
