<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutText</name>
    <message>
        <source>libcdio and libiso9660</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>public domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genisoimage and wodim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivora %1 is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.

Libraries it links:
%2

Programs it runs:
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddTab</name>
    <message>
        <source>You must have items in the Media List to proceed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Burn::BurnJob</name>
    <message>
        <source>Finishing the disc image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: every file in the disc image matches the DVD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the disc image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: every track in the disc image matches its converted file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: every file on the disc matches the DVD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: every track on the disc matches its converted file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparing what was written with the DVD...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check after writing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparing what was written with the converted files...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Burn::ReadBack</name>
    <message>
        <source>The check was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CdRip::TocReadJob</name>
    <message>
        <source>No audio CD could be read in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CdRipJob</name>
    <message>
        <source>No audio CD could be read in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripping track %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1 could not be read from the disc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckBox</name>
    <message>
        <source>Output file to same folder as input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertTab</name>
    <message>
        <source>The disc is being burned and cannot be stopped. Please wait for it to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output chosen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (own FFmpeg arguments)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burned to a disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next to each input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the current conversion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion already finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) cannot make this output:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saved to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after the current items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DvdRipJob</name>
    <message>
        <source>The DVD ripper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripping title %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title %1 could not be ripped: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatTab</name>
    <message>
        <source>%1 Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select an output device or format to proceed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg Arguments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpActions</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates at this time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the most up to date version installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivora was closed with one item in the media list that was not converted yet. Put it back in the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Mivora was closed with %n items in the media list, %1 of them not converted yet. Put them back in the list?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>FFMpeg could not be located or is not responding.

Please try re-installing Mivora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversions will be cancelled - are you sure you want to close?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc is being burned - closing stops the burn and may leave the disc unusable. Are you sure you want to close?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation Required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaList</name>
    <message>
        <source>Are you sure you want to stop this conversion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion already finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaRow</name>
    <message>
        <source>Input: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Codec: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Codec: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyApplication</name>
    <message>
        <source>Confirmation Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your conversion has been cancelled. Are you sure you want to shut down?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NextButton</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform::RipDialog</name>
    <message>
        <source>Select Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rip Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the disc was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the disc…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rip failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open a disc image or a DVD folder (its VIDEO_TS.IFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD images and folders (*.iso *.ISO VIDEO_TS.IFO video_ts.ifo);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunQueue</name>
    <message>
        <source>Disc Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting to write the disc image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some items are still being read. Once their length is known, the disc&apos;s fill can be told: please start again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectCD</name>
    <message>
        <source>Choose a CD image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD images (*.cue *.bin *.toc *.nrg *.iso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rip from CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No optical drive was found on this computer. To rip a CD image, choose Ǎisc image…” above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No optical drive found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc image…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDVD</name>
    <message>
        <source>Rip from DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc image or folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No optical drive was found on this computer. Choose &quot;Disc image or folder…&quot; to rip from a disc image or a DVD folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a disc image or a DVD folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DVD ripper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc has no titles to rip.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDrive</name>
    <message>
        <source>No optical or removable drive was found on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for drives…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc image file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the disc…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already. Mivora does not replace files: please choose a new name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session::Notifications</name>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session::RunAnnouncer</name>
    <message>
        <source>Converting media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mivora: conversion finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Fatal Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data.db not found. Please try re-installing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset catalogue data.db is damaged and cannot be read.

Start Mivora from its menu entry or the mivora command to restore the original presets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset catalogue was damaged and the original presets have been restored. The damaged file is kept beside it as data.db.broken.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>You must have items in the Media List to proceed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select an output device or format to proceed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for the current conversion to finish before adding more media.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change the output format mid-conversion!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop audio and video files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or pick them in the Add tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
