<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BurnerOptionsBox</name>
    <message numerus="yes">
        <source>Up to %n capitals, digits and underscores, as players show the label.</source>
        <translation>
            <numerusform>Up to %n capital, digit or underscore, as players show the label.</numerusform>
            <numerusform>Up to %n capitals, digits and underscores, as players show the label.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertTab</name>
    <message numerus="yes">
        <source>%n item(s) cannot make this output:</source>
        <translation>
            <numerusform>%n item cannot make this output:</numerusform>
            <numerusform>%n items cannot make this output:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s)</source>
        <translation>
            <numerusform>%n conversion</numerusform>
            <numerusform>%n conversions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DvdRip::StreamChoice</name>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message numerus="yes">
        <source>These files were not added to the Media List:</source>
        <translation>
            <numerusform>This file was not added to the Media List:</numerusform>
            <numerusform>These files were not added to the Media List:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Mivora was closed with %n items in the media list, %1 of them not converted yet. Put them back in the list?</source>
        <translation>
            <numerusform>Mivora was closed with %n item in the media list, %1 of them not converted yet. Put it back in the list?</numerusform>
            <numerusform>Mivora was closed with %n items in the media list, %1 of them not converted yet. Put them back in the list?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message numerus="yes">
        <source>About %n s left</source>
        <translation>
            <numerusform>About %n s left</numerusform>
            <numerusform>About %n s left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n min left</source>
        <translation>
            <numerusform>About %n min left</numerusform>
            <numerusform>About %n min left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunQueue</name>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n converted</numerusform>
            <numerusform>%n converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n waiting</numerusform>
            <numerusform>%n waiting</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
</context>
</TS>
