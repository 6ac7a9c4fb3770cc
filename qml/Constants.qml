pragma Singleton
import QtQuick

// The words and numbers the scripts share with each other, with the stored media list items and
// with the native side. The texts are values that other code compares against, so they must
// not be reworded; only the names here are for reading.
QtObject {
    // Job state of a media list item (role currentStatus). A running job shows its whole
    // percentage followed by percentSign instead.
    readonly property string statusWait: "wait"
    readonly property string statusComplete: "complete"
    readonly property string statusError: "error"
    readonly property string statusRemove: "remove"
    readonly property string percentSign: "%"

    // Handed to the media list's completeConversion as the error text when the main page only
    // steps over an item that a previous run finished, so the item keeps its output path.
    readonly property string alreadyComplete: "complete"

    // Where an item came from (role source, and the Add tab's type role).
    readonly property string sourceFile: "file"
    readonly property string sourceCd: "cd"
    readonly property string sourceDvd: "dvd"
    readonly property string sourceBurnDvd: "burn_dvd"
    readonly property string sourceBurnCd: "burn_cd"

    // The disc kind the bridge's burn calls take.
    readonly property string discDvd: "dvd"
    readonly property string discCd: "cd"
    // A burn address that names a disc image file to write instead of a drive.
    readonly property string imageAddressPrefix: "image:"

    // Format categories whose run ends with a disc burn.
    readonly property int formatVideoDvd: 7
    readonly property int formatAudioCd: 36

    // A burn item stands for this much of the run in the overall duration and progress; the
    // two must describe the same length.
    readonly property string burnPhaseDuration: "00:10:00"
    readonly property int burnPhaseSeconds: 600

    // Values per row of the flat preset lists the bridge hands over.
    readonly property int addStride: 6
    readonly property int categoryStride: 7
    readonly property int outputStride: 9

    // The in-out quadratic easing of the fades, spelled out as its two cubic Bezier segments
    // (each half is a parabola, so this is exact). Naming it Easing.InOutQuad would make the
    // script check depend on the QtQml module's type description, which Debian packages apart
    // from the tools.
    readonly property var fadeCurve: [1 / 6, 0, 1 / 3, 1 / 6, 0.5, 0.5,
                                      2 / 3, 5 / 6, 5 / 6, 1, 1, 1]

    function percentStatus(percent) {
        return percent + percentSign
    }

    function isPercentStatus(status) {
        return String(status).endsWith(percentSign)
    }

    function isFinished(status) {
        return status === statusComplete || status === statusError
    }

    function isBurnSource(source) {
        return source === sourceBurnDvd || source === sourceBurnCd
    }

    function isBurnFormat(formatId) {
        return formatId === formatVideoDvd || formatId === formatAudioCd
    }
}
