<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AxisScale</name>
    <message numerus="yes">
        <source>A logarithmic axis needs values above zero; %n value(s) are zero or less, so the axis is linear.</source>
        <translation>
            <numerusform>A logarithmic axis needs values above zero; %n value is zero or less, so the axis is linear.</numerusform>
            <numerusform>A logarithmic axis needs values above zero; %n values are zero or less, so the axis is linear.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BubbleChart</name>
    <message numerus="yes">
        <source>, colours by region; %n countries shown.</source>
        <translation>
            <numerusform>, colours by region; %n country shown.</numerusform>
            <numerusform>, colours by region; %n countries shown.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChoroplethView</name>
    <message numerus="yes">
        <source>The countries coloured in %n classes; the ranking list holds the same values.</source>
        <translation>
            <numerusform>The countries coloured in %n class; the ranking list holds the same values.</numerusform>
            <numerusform>The countries coloured in %n classes; the ranking list holds the same values.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln more character</numerusform>
            <numerusform>%Ln more characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln more line</numerusform>
            <numerusform>%Ln more lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more sheets not printed)</source>
        <translation>
            <numerusform> (%n more sheet not printed)</numerusform>
            <numerusform> (%n more sheets not printed)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeTextEdit</name>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln more character</numerusform>
            <numerusform>%Ln more characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln more line</numerusform>
            <numerusform>%Ln more lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message numerus="yes">
        <source>%n countries added.</source>
        <translation>
            <numerusform>%n country added.</numerusform>
            <numerusform>%n countries added.</numerusform>
        </translation>
    </message>
</context>
</TS>
