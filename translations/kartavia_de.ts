<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutLaunchers</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>There was an error when trying to start your browswer.</source>
        <translation>Beim Starten Ihres Browsers ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>Fragen, Anmerkungen und Vorschläge senden Sie bitte an:</translation>
    </message>
    <message>
        <source>Country Count: %1</source>
        <translation>Anzahl der Länder: %1</translation>
    </message>
    <message>
        <source>All information contained within is property of the CIA and all accuracy is</source>
        <translation>Alle hier enthaltenen Informationen sind Eigentum der CIA, und ihre Richtigkeit</translation>
    </message>
    <message>
        <source>a direct result of CIA compilation of this information. Pellwick Software</source>
        <translation>beruht allein auf der Zusammenstellung durch die CIA. Pellwick Software</translation>
    </message>
    <message>
        <source>has only built this application to better display the given information.</source>
        <translation>hat dieses Programm nur geschrieben, um die Informationen besser darzustellen.</translation>
    </message>
    <message>
        <source>Neither this program nor its information content is for sale.</source>
        <translation>Weder dieses Programm noch seine Informationen sind verkäuflich.</translation>
    </message>
    <message>
        <source>The information contained in this program was taken off the CIA World</source>
        <translation>Die Informationen in diesem Programm stammen von der Website des CIA World</translation>
    </message>
    <message>
        <source>FactBook Site. This site can be found at the following internet address:</source>
        <translation>Factbook. Diese Website finden Sie unter der folgenden Internetadresse:</translation>
    </message>
</context>
<context>
    <name>AxisScale</name>
    <message>
        <source>A logarithmic axis needs values; there are none.</source>
        <translation>Eine logarithmische Achse braucht Werte; es gibt keine.</translation>
    </message>
    <message numerus="yes">
        <source>A logarithmic axis needs values above zero; %n value(s) are zero or less, so the axis is linear.</source>
        <translation>
            <numerusform>Eine logarithmische Achse braucht Werte über null; Werte bei null oder darunter: %n, daher ist die Achse linear.</numerusform>
            <numerusform>Eine logarithmische Achse braucht Werte über null; Werte bei null oder darunter: %n, daher ist die Achse linear.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BubbleChart</name>
    <message>
        <source>Bubble chart</source>
        <translation>Blasendiagramm</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>, bubble areas by %1</source>
        <translation>, Blasenflächen nach %1</translation>
    </message>
    <message numerus="yes">
        <source>, colours by region; %n countries shown.</source>
        <translation>
            <numerusform>, Farben nach Region; gezeigte Länder: %n.</numerusform>
            <numerusform>, Farben nach Region; gezeigte Länder: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> The table of values lists them.</source>
        <translation> Die Wertetabelle führt sie auf.</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source> (logarithmic)</source>
        <translation> (logarithmisch)</translation>
    </message>
    <message>
        <source>No country gives both of these facts.</source>
        <translation>Kein Land gibt beide dieser Fakten an.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Bubble areas: %1</source>
        <translation>Blasenflächen: %1</translation>
    </message>
</context>
<context>
    <name>BubblePage</name>
    <message>
        <source>(all alike)</source>
        <translation>(alle gleich)</translation>
    </message>
    <message>
        <source>&amp;Logarithmic</source>
        <translation>&amp;Logarithmisch</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic</source>
        <translation>L&amp;ogarithmisch</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Waagerecht:</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Senkrecht:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Values of the bubble chart</source>
        <translation>Werte des Blasendiagramms</translation>
    </message>
    <message>
        <source>Some values are zero or less.</source>
        <translation>Einige Werte sind null oder kleiner.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
</context>
<context>
    <name>ChartActions</name>
    <message>
        <source>C&amp;hart...</source>
        <translation>&amp;Diagramm...</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
</context>
<context>
    <name>ChoroplethView</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Kein Wert</translation>
    </message>
    <message>
        <source>Map of the ranking</source>
        <translation>Karte der Rangliste</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1: kein Wert</translation>
    </message>
    <message>
        <source>%1: %2 (rank %3)</source>
        <translation>%1: %2 (Rang %3)</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <source>%1 and over</source>
        <translation>%1 und mehr</translation>
    </message>
    <message numerus="yes">
        <source>The countries coloured in %n classes; the ranking list holds the same values.</source>
        <translation>
            <numerusform>Die Länder in %n Klasse eingefärbt; die Rangliste enthält dieselben Werte.</numerusform>
            <numerusform>Die Länder in %n Klassen eingefärbt; die Rangliste enthält dieselben Werte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassicError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Unzulässiger Prozeduraufruf oder unzulässiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Fehler beim Lesen oder Schreiben auf dem Gerät</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Unzulässige Verwendung von Null</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>CompareFeature</name>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>%1 vergleichen mit</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Vergleich exportieren</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
</context>
<context>
    <name>ComparedRow</name>
    <message>
        <source> (largest)</source>
        <translation> (Höchstwert)</translation>
    </message>
    <message>
        <source> (smallest)</source>
        <translation> (Tiefstwert)</translation>
    </message>
</context>
<context>
    <name>ComparisonPrint</name>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
</context>
<context>
    <name>CopyPage</name>
    <message>
        <source>Copy &amp;Page</source>
        <translation>Seite &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>EscapeCloses</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>FieldRanking</name>
    <message>
        <source> (dependency)</source>
        <translation> (abhängiges Gebiet)</translation>
    </message>
    <message>
        <source> (group of countries, not ranked)</source>
        <translation> (Ländergruppe, ohne Rang)</translation>
    </message>
    <message>
        <source> (ocean, not ranked)</source>
        <translation> (Ozean, ohne Rang)</translation>
    </message>
    <message>
        <source> (not a country, not ranked)</source>
        <translation> (kein Land, ohne Rang)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>A folder of that name is already there.</source>
        <translation>Dort gibt es bereits einen Ordner dieses Namens.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>Die Datei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Nothing was written. Choose another folder, or make room on the disk, and try again.</source>
        <translation>Es wurde nichts geschrieben. Wählen Sie einen anderen Ordner oder schaffen Sie Platz auf dem Datenträger, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The name is a link to %1, which is not there; a link is followed only to an existing file.</source>
        <translation>Der Name ist ein Verweis auf %1, das nicht vorhanden ist; ein Verweis wird nur zu einer vorhandenen Datei verfolgt.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Modul: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Prozedur: %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>History chart</source>
        <translation>Verlaufsdiagramm</translation>
    </message>
    <message>
        <source>%1 over the years for %2. The table of values lists them.</source>
        <translation>%1 im Lauf der Jahre für %2. Die Wertetabelle führt sie auf.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Values over the years</source>
        <translation>Werte über die Jahre</translation>
    </message>
    <message>
        <source>Country to add</source>
        <translation>Hinzuzufügendes Land</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Added</source>
        <translation>Hinzugefügte &amp;entfernen</translation>
    </message>
    <message>
        <source>Add a &amp;country:</source>
        <translation>&amp;Land hinzufügen:</translation>
    </message>
    <message>
        <source>Select a row of the page to see its fact over the years.</source>
        <translation>Wählen Sie eine Zeile der Seite, um ihren Verlauf über die Jahre zu sehen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a figure; it has no history.</source>
        <translation>„%1“ ist keine Zahl; es gibt keinen Verlauf.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given for one year only; it has no history.</source>
        <translation>„%1“ ist nur für ein Jahr angegeben; es gibt keinen Verlauf.</translation>
    </message>
    <message>
        <source>%1 gives &quot;%2&quot; for no year.</source>
        <translation>%1 gibt „%2“ für kein Jahr an.</translation>
    </message>
    <message>
        <source>This country</source>
        <translation>Dieses Land</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Verlauf: %1</translation>
    </message>
</context>
<context>
    <name>MapActions</name>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Map of %1</source>
        <translation>Karte: %1</translation>
    </message>
</context>
<context>
    <name>MapFault</name>
    <message>
        <source>its bytes do not make an outline</source>
        <translation>seine Bytes ergeben keinen Umriss</translation>
    </message>
    <message>
        <source>The outline is damaged: %1</source>
        <translation>Der Umriss ist beschädigt: %1</translation>
    </message>
    <message>
        <source>more than %1 rings</source>
        <translation>mehr als %1 Ringe</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>mehr als %1 Punkte</translation>
    </message>
    <message>
        <source>a point lies off the globe</source>
        <translation>ein Punkt liegt außerhalb der Erdkugel</translation>
    </message>
    <message>
        <source>%1 rings, more than the limit of %2</source>
        <translation>%1 Ringe, mehr als die Grenze von %2</translation>
    </message>
    <message>
        <source>%1 points, more than the limit of %2</source>
        <translation>%1 Punkte, mehr als die Grenze von %2</translation>
    </message>
    <message>
        <source>The member list is damaged: %1</source>
        <translation>Die Mitgliederliste ist beschädigt: %1</translation>
    </message>
    <message>
        <source>%1 characters, more than the limit of %2</source>
        <translation>%1 Zeichen, mehr als die Grenze von %2</translation>
    </message>
    <message>
        <source>“%1” is not an Id</source>
        <translation>„%1“ ist keine Id</translation>
    </message>
    <message>
        <source>more than %1 members</source>
        <translation>mehr als %1 Mitglieder</translation>
    </message>
    <message>
        <source>row Id %1</source>
        <translation>Zeile mit Id %1</translation>
    </message>
    <message>
        <source>row of %1, Id %2</source>
        <translation>Zeile von %1, Id %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>A stored map shape cannot be read (%1): %2</source>
        <translation>Eine gespeicherte Kartenform kann nicht gelesen werden (%1): %2</translation>
    </message>
</context>
<context>
    <name>NameSwitch</name>
    <message>
        <source>Country Names in &amp;English</source>
        <translation>Ländernamen auf &amp;Englisch</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Whole &amp;Value</source>
        <translation>Ganzer &amp;Wert</translation>
    </message>
    <message>
        <source>Full-Size &amp;Picture</source>
        <translation>Bild in voller &amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>&amp;Nächste Registerkarte</translation>
    </message>
    <message>
        <source>P&amp;revious Tab</source>
        <translation>V&amp;orherige Registerkarte</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>[… %1 in %2 are not printed. The detail window shows the whole value.]</source>
        <translation>[… %1 in %2 werden nicht gedruckt. Das Detailfenster zeigt den ganzen Wert.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln weiteres Zeichen</numerusform>
            <numerusform>%Ln weitere Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln weiteren Zeile</numerusform>
            <numerusform>%Ln weiteren Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more sheets not printed)</source>
        <translation>
            <numerusform> (%n weiteres Blatt nicht gedruckt)</numerusform>
            <numerusform> (%n weitere Blätter nicht gedruckt)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperLibrary</name>
    <message>
        <source>The printing module could not be loaded (%1). Reinstall the program to print or to save SVG pictures.</source>
        <translation>Das Druckmodul konnte nicht geladen werden (%1). Installieren Sie das Programm neu, um zu drucken oder SVG-Bilder zu speichern.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>Ungültiges Bild: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>the picture is %1, %2 pixels in all; the limit is %3 pixels</source>
        <translation>das Bild ist %1 groß, insgesamt %2 Pixel; die Grenze liegt bei %3 Pixeln</translation>
    </message>
    <message>
        <source>the picture is %1 and needs %2 MB of memory; the limit is %3 MB</source>
        <translation>das Bild ist %1 groß und braucht %2 MB Speicher; die Grenze liegt bei %3 MB</translation>
    </message>
    <message>
        <source>the JPEG picture is %1 in %2 scans, too much work to decode; the limit is %3 pixels × scans, this picture needs %4</source>
        <translation>das JPEG-Bild ist %1 groß in %2 Durchgängen, zu aufwendig zum Dekodieren; die Grenze liegt bei %3 Pixeln × Durchgänge, dieses Bild braucht %4</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>%1 pictures are not shown</source>
        <translation>%1-Bilder werden nicht angezeigt</translation>
    </message>
    <message>
        <source>the PNG file is damaged</source>
        <translation>die PNG-Datei ist beschädigt</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Confirm Save As</source>
        <translation>Speichern unter bestätigen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>RankFeature</name>
    <message>
        <source>&amp;Rank by This Field</source>
        <translation>&amp;Rangliste nach diesem Feld</translation>
    </message>
    <message>
        <source>Export Ranking</source>
        <translation>Rangliste exportieren</translation>
    </message>
    <message>
        <source>%1 map</source>
        <translation>%1 – Karte</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>In words</source>
        <translation>In Worten</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Australia and Oceania</source>
        <translation>Australien und Ozeanien</translation>
    </message>
    <message>
        <source>Central America and the Caribbean</source>
        <translation>Mittelamerika und Karibik</translation>
    </message>
    <message>
        <source>Central Asia</source>
        <translation>Zentralasien</translation>
    </message>
    <message>
        <source>East and Southeast Asia</source>
        <translation>Ost- und Südostasien</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Naher Osten</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>South Asia</source>
        <translation>Südasien</translation>
    </message>
    <message>
        <source>Oceans</source>
        <translation>Ozeane</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>trillion</source>
        <translation>Bio.</translation>
    </message>
    <message>
        <source>billion</source>
        <translation>Mrd.</translation>
    </message>
    <message>
        <source>million</source>
        <translation>Mio.</translation>
    </message>
    <message>
        <source>thousand</source>
        <translation>Tsd.</translation>
    </message>
</context>
<context>
    <name>TabHeaders</name>
    <message>
        <source>Earlier tabs</source>
        <translation>Frühere Reiter</translation>
    </message>
    <message>
        <source>Later tabs</source>
        <translation>Spätere Reiter</translation>
    </message>
</context>
<context>
    <name>WholeTextEdit</name>
    <message>
        <source>[… %1 in %2 are not shown here. Select all (Ctrl+A) and copy (Ctrl+C) to get the whole value.]</source>
        <translation>[… %1 in %2 werden hier nicht angezeigt. Alles auswählen (Strg+A) und kopieren (Strg+C), um den ganzen Wert zu erhalten.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln weiteres Zeichen</numerusform>
            <numerusform>%Ln weitere Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln weiteren Zeile</numerusform>
            <numerusform>%Ln weiteren Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>&amp;Bubbles</source>
        <translation>&amp;Blasen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare %1 with %2</source>
        <translation>%1 mit %2 vergleichen</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Facts side by side</source>
        <translation>Fakten nebeneinander</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Remove Country</source>
        <translation>Land &amp;entfernen</translation>
    </message>
    <message>
        <source>Add a country or a region</source>
        <translation>Ein Land oder eine Region hinzufügen</translation>
    </message>
    <message>
        <source>a country, or a region such as “all of South America”</source>
        <translation>ein Land oder eine Region, etwa „Südamerika“</translation>
    </message>
    <message>
        <source>Add &amp;country:</source>
        <translation>&amp;Land hinzufügen:</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No country or region is called “%1”.</source>
        <translation>Kein Land und keine Region heißt „%1“.</translation>
    </message>
    <message>
        <source>At most %1 countries are compared; %2 added.</source>
        <translation>Höchstens %1 Länder werden verglichen; %2 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n countries added.</source>
        <translation>
            <numerusform>%n Land hinzugefügt.</numerusform>
            <numerusform>%n Länder hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least %1 countries are compared.</source>
        <translation>Mindestens %1 Länder werden verglichen.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Add to &amp;History</source>
        <translation>Zum &amp;Verlauf hinzufügen</translation>
    </message>
    <message>
        <source>Shows these countries in the chart window&apos;s history of a fact</source>
        <translation>Zeigt diese Länder im Verlauf einer Angabe im Diagrammfenster</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>&amp;This tab (%1)</source>
        <translation>&amp;Diese Registerkarte (%1)</translation>
    </message>
    <message>
        <source>&amp;Every tab</source>
        <translation>&amp;Alle Registerkarten</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;CSV, for a spreadsheet</source>
        <translation>&amp;CSV, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>&amp;HTML page, with the flag</source>
        <translation>&amp;HTML-Seite, mit der Flagge</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Country &amp;name:</source>
        <translation>&amp;Name des Landes:</translation>
    </message>
    <message>
        <source>Countries found</source>
        <translation>Gefundene Länder</translation>
    </message>
    <message>
        <source>No country is called “%1” or has a name containing it.</source>
        <translation>Kein Land heißt „%1“ oder hat einen Namen, der dies enthält.</translation>
    </message>
</context>
<context>
    <name>frmFullPic</name>
    <message>
        <source>Shown at %1 % of its size (%2 × %3 pixels) to fit the screen</source>
        <translation>Auf %1 % seiner Größe (%2 × %3 Pixel) verkleinert, damit es auf den Bildschirm passt</translation>
    </message>
    <message>
        <source>%1 (shown at %2 %)</source>
        <translation>%1 (angezeigt mit %2 %)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Fakten</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Country picture</source>
        <translation>Bild des Landes</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Reload Countries</source>
        <translation>Länder neu laden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keines&gt;</translation>
    </message>
    <message>
        <source>No flag for %1</source>
        <translation>Keine Flagge für %1</translation>
    </message>
    <message>
        <source>Flag of %1</source>
        <translation>Flagge: %1</translation>
    </message>
    <message>
        <source>Enter shows it at full size</source>
        <translation>Eingabe zeigt sie in voller Größe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>This database holds no map shapes, so no country can be shown on the map.
Import the World Factbook again with the world atlas to add them.</source>
        <translation>Diese Datenbank enthält keine Kartenumrisse, daher kann kein Land auf der Karte gezeigt werden.
Importieren Sie das World Factbook erneut mit dem Weltatlas, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>The world</source>
        <translation>Die Welt</translation>
    </message>
    <message>
        <source>%1: not on the map</source>
        <translation>%1: nicht auf der Karte</translation>
    </message>
    <message>
        <source>%1: the whole world</source>
        <translation>%1: die ganze Welt</translation>
    </message>
    <message>
        <source>%1: its %2 member countries</source>
        <translation>%1: seine %2 Mitgliedstaaten</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>Map - %1</source>
        <translation>Karte - %1</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>Die Karte kann nicht angezeigt werden.
%1</translation>
    </message>
    <message>
        <source>Wheel or + and - to zoom, drag or arrow keys to move, 0 to return</source>
        <translation>Mausrad oder + und - zum Zoomen, Ziehen oder Pfeiltasten zum Verschieben, 0 zum Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>frmRank</name>
    <message>
        <source>Rank by %1</source>
        <translation>Rangliste nach %1</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Export &amp;Map...</source>
        <translation>&amp;Karte exportieren...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Re&amp;gion:</translation>
    </message>
    <message>
        <source>Rank by %1 in %2</source>
        <translation>Rangliste nach %1 (%2)</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>Die Karte kann nicht angezeigt werden.
%1</translation>
    </message>
</context>
</TS>
