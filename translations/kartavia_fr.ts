<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutLaunchers</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>There was an error when trying to start your browswer.</source>
        <translation>Une erreur s’est produite au démarrage de votre navigateur.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>Envoyez vos questions, remarques et suggestions à :</translation>
    </message>
    <message>
        <source>Country Count: %1</source>
        <translation>Nombre de pays : %1</translation>
    </message>
    <message>
        <source>All information contained within is property of the CIA and all accuracy is</source>
        <translation>Toutes les informations contenues ici sont la propriété de la CIA, et leur exactitude</translation>
    </message>
    <message>
        <source>a direct result of CIA compilation of this information. Pellwick Software</source>
        <translation>relève entièrement de la compilation faite par la CIA. Pellwick Software</translation>
    </message>
    <message>
        <source>has only built this application to better display the given information.</source>
        <translation>a seulement créé cette application pour mieux présenter ces informations.</translation>
    </message>
    <message>
        <source>Neither this program nor its information content is for sale.</source>
        <translation>Ni ce programme ni son contenu ne sont à vendre.</translation>
    </message>
    <message>
        <source>The information contained in this program was taken off the CIA World</source>
        <translation>Les informations de ce programme proviennent du site du CIA World</translation>
    </message>
    <message>
        <source>FactBook Site. This site can be found at the following internet address:</source>
        <translation>Factbook. Ce site se trouve à l’adresse internet suivante :</translation>
    </message>
</context>
<context>
    <name>AxisScale</name>
    <message>
        <source>A logarithmic axis needs values; there are none.</source>
        <translation>Un axe logarithmique demande des valeurs ; il n’y en a aucune.</translation>
    </message>
    <message numerus="yes">
        <source>A logarithmic axis needs values above zero; %n value(s) are zero or less, so the axis is linear.</source>
        <translation>
            <numerusform>Un axe logarithmique demande des valeurs supérieures à zéro ; valeurs nulles ou négatives : %n, l’axe est donc linéaire.</numerusform>
            <numerusform>Un axe logarithmique demande des valeurs supérieures à zéro ; valeurs nulles ou négatives : %n, l’axe est donc linéaire.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BubbleChart</name>
    <message>
        <source>Bubble chart</source>
        <translation>Graphique à bulles</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 en fonction de %2</translation>
    </message>
    <message>
        <source>, bubble areas by %1</source>
        <translation>, aires des bulles selon %1</translation>
    </message>
    <message numerus="yes">
        <source>, colours by region; %n countries shown.</source>
        <translation>
            <numerusform>, couleurs par région ; pays affichés : %n.</numerusform>
            <numerusform>, couleurs par région ; pays affichés : %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> The table of values lists them.</source>
        <translation> Le tableau des valeurs les énumère.</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source> (logarithmic)</source>
        <translation> (logarithmique)</translation>
    </message>
    <message>
        <source>No country gives both of these facts.</source>
        <translation>Aucun pays ne donne ces deux faits.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Régions</translation>
    </message>
    <message>
        <source>Bubble areas: %1</source>
        <translation>Aires des bulles : %1</translation>
    </message>
</context>
<context>
    <name>BubblePage</name>
    <message>
        <source>(all alike)</source>
        <translation>(toutes égales)</translation>
    </message>
    <message>
        <source>&amp;Logarithmic</source>
        <translation>&amp;Logarithmique</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic</source>
        <translation>L&amp;ogarithmique</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Horizontal :</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Vertical :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Régions</translation>
    </message>
    <message>
        <source>Values of the bubble chart</source>
        <translation>Valeurs du graphique à bulles</translation>
    </message>
    <message>
        <source>Some values are zero or less.</source>
        <translation>Certaines valeurs sont nulles ou négatives.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 en fonction de %2</translation>
    </message>
</context>
<context>
    <name>ChartActions</name>
    <message>
        <source>C&amp;hart...</source>
        <translation>&amp;Graphique...</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
</context>
<context>
    <name>ChoroplethView</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Aucune valeur</translation>
    </message>
    <message>
        <source>Map of the ranking</source>
        <translation>Carte du classement</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1 : aucune valeur</translation>
    </message>
    <message>
        <source>%1: %2 (rank %3)</source>
        <translation>%1 : %2 (rang %3)</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>%1 and over</source>
        <translation>%1 et plus</translation>
    </message>
    <message numerus="yes">
        <source>The countries coloured in %n classes; the ranking list holds the same values.</source>
        <translation>
            <numerusform>Les pays colorés en %n classe ; le classement contient les mêmes valeurs.</numerusform>
            <numerusform>Les pays colorés en %n classes ; le classement contient les mêmes valeurs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassicError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Argument ou appel de procédure incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L’indice n’appartient pas à la sélection</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d’entrée/sortie sur le périphérique</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variable objet ou variable de bloc With non définie</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Utilisation incorrecte de Null</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l’application ou par l’objet</translation>
    </message>
</context>
<context>
    <name>CompareFeature</name>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Co&amp;mparer avec...</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>Comparer %1 avec</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Exporter la comparaison</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
</context>
<context>
    <name>ComparedRow</name>
    <message>
        <source> (largest)</source>
        <translation> (le plus grand)</translation>
    </message>
    <message>
        <source> (smallest)</source>
        <translation> (le plus petit)</translation>
    </message>
</context>
<context>
    <name>ComparisonPrint</name>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
</context>
<context>
    <name>CopyPage</name>
    <message>
        <source>Copy &amp;Page</source>
        <translation>Copier la &amp;page</translation>
    </message>
</context>
<context>
    <name>EscapeCloses</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>FieldRanking</name>
    <message>
        <source> (dependency)</source>
        <translation> (territoire dépendant)</translation>
    </message>
    <message>
        <source> (group of countries, not ranked)</source>
        <translation> (groupe de pays, non classé)</translation>
    </message>
    <message>
        <source> (ocean, not ranked)</source>
        <translation> (océan, non classé)</translation>
    </message>
    <message>
        <source> (not a country, not ranked)</source>
        <translation> (pas un pays, non classé)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Fichiers HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>A folder of that name is already there.</source>
        <translation>Un dossier de ce nom existe déjà à cet endroit.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>Impossible d’enregistrer le fichier :</translation>
    </message>
    <message>
        <source>Nothing was written. Choose another folder, or make room on the disk, and try again.</source>
        <translation>Rien n’a été écrit. Choisissez un autre dossier ou libérez de la place sur le disque, puis réessayez.</translation>
    </message>
    <message>
        <source>The name is a link to %1, which is not there; a link is followed only to an existing file.</source>
        <translation>Le nom est un lien vers %1, qui n’existe pas ; un lien n’est suivi que vers un fichier existant.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exporter %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Module : %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Procédure : %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>History chart</source>
        <translation>Graphique d’évolution</translation>
    </message>
    <message>
        <source>%1 over the years for %2. The table of values lists them.</source>
        <translation>%1 au fil des ans pour %2. Le tableau des valeurs les énumère.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Values over the years</source>
        <translation>Valeurs au fil des ans</translation>
    </message>
    <message>
        <source>Country to add</source>
        <translation>Pays à ajouter</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Remove Added</source>
        <translation>&amp;Retirer les ajouts</translation>
    </message>
    <message>
        <source>Add a &amp;country:</source>
        <translation>Ajouter un &amp;pays :</translation>
    </message>
    <message>
        <source>Select a row of the page to see its fact over the years.</source>
        <translation>Sélectionnez une ligne de la page pour voir son évolution au fil des ans.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a figure; it has no history.</source>
        <translation>« %1 » n’est pas un chiffre ; il n’a pas d’historique.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given for one year only; it has no history.</source>
        <translation>« %1 » n’est donné que pour une année ; il n’a pas d’historique.</translation>
    </message>
    <message>
        <source>%1 gives &quot;%2&quot; for no year.</source>
        <translation>%1 ne donne « %2 » pour aucune année.</translation>
    </message>
    <message>
        <source>This country</source>
        <translation>Ce pays</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historique : %1</translation>
    </message>
</context>
<context>
    <name>MapActions</name>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Map of %1</source>
        <translation>Carte : %1</translation>
    </message>
</context>
<context>
    <name>MapFault</name>
    <message>
        <source>its bytes do not make an outline</source>
        <translation>ses octets ne forment pas un contour</translation>
    </message>
    <message>
        <source>The outline is damaged: %1</source>
        <translation>Le contour est endommagé : %1</translation>
    </message>
    <message>
        <source>more than %1 rings</source>
        <translation>plus de %1 anneaux</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>plus de %1 points</translation>
    </message>
    <message>
        <source>a point lies off the globe</source>
        <translation>un point se trouve hors du globe</translation>
    </message>
    <message>
        <source>%1 rings, more than the limit of %2</source>
        <translation>%1 anneaux, au-delà de la limite de %2</translation>
    </message>
    <message>
        <source>%1 points, more than the limit of %2</source>
        <translation>%1 points, au-delà de la limite de %2</translation>
    </message>
    <message>
        <source>The member list is damaged: %1</source>
        <translation>La liste des membres est endommagée : %1</translation>
    </message>
    <message>
        <source>%1 characters, more than the limit of %2</source>
        <translation>%1 caractères, au-delà de la limite de %2</translation>
    </message>
    <message>
        <source>“%1” is not an Id</source>
        <translation>« %1 » n’est pas un Id</translation>
    </message>
    <message>
        <source>more than %1 members</source>
        <translation>plus de %1 membres</translation>
    </message>
    <message>
        <source>row Id %1</source>
        <translation>ligne d’Id %1</translation>
    </message>
    <message>
        <source>row of %1, Id %2</source>
        <translation>ligne de %1, Id %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>A stored map shape cannot be read (%1): %2</source>
        <translation>Une forme de carte enregistrée ne peut pas être lue (%1) : %2</translation>
    </message>
</context>
<context>
    <name>NameSwitch</name>
    <message>
        <source>Country Names in &amp;English</source>
        <translation>Noms des pays en &amp;anglais</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Whole &amp;Value</source>
        <translation>&amp;Valeur entière</translation>
    </message>
    <message>
        <source>Full-Size &amp;Picture</source>
        <translation>&amp;Image en taille réelle</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>Onglet &amp;suivant</translation>
    </message>
    <message>
        <source>P&amp;revious Tab</source>
        <translation>Onglet &amp;précédent</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>[… %1 in %2 are not printed. The detail window shows the whole value.]</source>
        <translation>[… %1 sur %2 ne sont pas imprimés. La fenêtre de détail montre la valeur entière.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln caractère de plus</numerusform>
            <numerusform>%Ln caractères de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln ligne de plus</numerusform>
            <numerusform>%Ln lignes de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more sheets not printed)</source>
        <translation>
            <numerusform> (%n feuille de plus non imprimée)</numerusform>
            <numerusform> (%n feuilles de plus non imprimées)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperLibrary</name>
    <message>
        <source>The printing module could not be loaded (%1). Reinstall the program to print or to save SVG pictures.</source>
        <translation>Le module d’impression n’a pas pu être chargé (%1). Réinstallez le programme pour imprimer ou enregistrer des images SVG.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l’image</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>Image non valide : %1 (%2)</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>the picture is %1, %2 pixels in all; the limit is %3 pixels</source>
        <translation>l’image mesure %1, soit %2 pixels en tout ; la limite est de %3 pixels</translation>
    </message>
    <message>
        <source>the picture is %1 and needs %2 MB of memory; the limit is %3 MB</source>
        <translation>l’image mesure %1 et demande %2 Mo de mémoire ; la limite est de %3 Mo</translation>
    </message>
    <message>
        <source>the JPEG picture is %1 in %2 scans, too much work to decode; the limit is %3 pixels × scans, this picture needs %4</source>
        <translation>l’image JPEG mesure %1 en %2 passes, trop coûteuse à décoder ; la limite est de %3 pixels × passes, cette image en demande %4</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>pas une image</translation>
    </message>
    <message>
        <source>%1 pictures are not shown</source>
        <translation>les images %1 ne sont pas affichées</translation>
    </message>
    <message>
        <source>the PNG file is damaged</source>
        <translation>le fichier PNG est endommagé</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmer l’enregistrement</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>RankFeature</name>
    <message>
        <source>&amp;Rank by This Field</source>
        <translation>&amp;Classer selon ce champ</translation>
    </message>
    <message>
        <source>Export Ranking</source>
        <translation>Exporter le classement</translation>
    </message>
    <message>
        <source>%1 map</source>
        <translation>%1 – carte</translation>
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
        <translation>Pays</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>In words</source>
        <translation>En toutes lettres</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Africa</source>
        <translation>Afrique</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>Australia and Oceania</source>
        <translation>Australie et Océanie</translation>
    </message>
    <message>
        <source>Central America and the Caribbean</source>
        <translation>Amérique centrale et Caraïbes</translation>
    </message>
    <message>
        <source>Central Asia</source>
        <translation>Asie centrale</translation>
    </message>
    <message>
        <source>East and Southeast Asia</source>
        <translation>Asie de l’Est et du Sud-Est</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Moyen-Orient</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Amérique du Sud</translation>
    </message>
    <message>
        <source>South Asia</source>
        <translation>Asie du Sud</translation>
    </message>
    <message>
        <source>Oceans</source>
        <translation>Océans</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>trillion</source>
        <translation>Bn</translation>
    </message>
    <message>
        <source>billion</source>
        <translation>Md</translation>
    </message>
    <message>
        <source>million</source>
        <translation>M</translation>
    </message>
    <message>
        <source>thousand</source>
        <translation>k</translation>
    </message>
</context>
<context>
    <name>TabHeaders</name>
    <message>
        <source>Earlier tabs</source>
        <translation>Onglets précédents</translation>
    </message>
    <message>
        <source>Later tabs</source>
        <translation>Onglets suivants</translation>
    </message>
</context>
<context>
    <name>WholeTextEdit</name>
    <message>
        <source>[… %1 in %2 are not shown here. Select all (Ctrl+A) and copy (Ctrl+C) to get the whole value.]</source>
        <translation>[… %1 sur %2 ne sont pas affichés ici. Sélectionnez tout (Ctrl+A) et copiez (Ctrl+C) pour obtenir la valeur entière.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln caractère de plus</numerusform>
            <numerusform>%Ln caractères de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln ligne de plus</numerusform>
            <numerusform>%Ln lignes de plus</numerusform>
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
        <translation>Informations &amp;système...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>&amp;Bubbles</source>
        <translation>&amp;Bulles</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare %1 with %2</source>
        <translation>Comparer %1 avec %2</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Facts side by side</source>
        <translation>Faits côte à côte</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove Country</source>
        <translation>&amp;Retirer le pays</translation>
    </message>
    <message>
        <source>Add a country or a region</source>
        <translation>Ajouter un pays ou une région</translation>
    </message>
    <message>
        <source>a country, or a region such as “all of South America”</source>
        <translation>un pays, ou une région comme « Amérique du Sud »</translation>
    </message>
    <message>
        <source>Add &amp;country:</source>
        <translation>Ajouter un &amp;pays :</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No country or region is called “%1”.</source>
        <translation>Aucun pays ni aucune région ne s’appelle « %1 ».</translation>
    </message>
    <message>
        <source>At most %1 countries are compared; %2 added.</source>
        <translation>Au plus %1 pays sont comparés ; %2 ajoutés.</translation>
    </message>
    <message numerus="yes">
        <source>%n countries added.</source>
        <translation>
            <numerusform>%n pays ajouté.</numerusform>
            <numerusform>%n pays ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least %1 countries are compared.</source>
        <translation>Au moins %1 pays sont comparés.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 retiré.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Add to &amp;History</source>
        <translation>Ajouter à l’&amp;historique</translation>
    </message>
    <message>
        <source>Shows these countries in the chart window&apos;s history of a fact</source>
        <translation>Montre ces pays dans l’historique d’une donnée de la fenêtre des graphiques</translation>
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
        <translation>Exporter %1</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>&amp;This tab (%1)</source>
        <translation>&amp;Cet onglet (%1)</translation>
    </message>
    <message>
        <source>&amp;Every tab</source>
        <translation>&amp;Tous les onglets</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;CSV, for a spreadsheet</source>
        <translation>&amp;CSV, pour un tableur</translation>
    </message>
    <message>
        <source>&amp;HTML page, with the flag</source>
        <translation>Page &amp;HTML, avec le drapeau</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Country &amp;name:</source>
        <translation>&amp;Nom du pays :</translation>
    </message>
    <message>
        <source>Countries found</source>
        <translation>Pays trouvés</translation>
    </message>
    <message>
        <source>No country is called “%1” or has a name containing it.</source>
        <translation>Aucun pays ne s’appelle « %1 » ni n’a de nom qui le contient.</translation>
    </message>
</context>
<context>
    <name>frmFullPic</name>
    <message>
        <source>Shown at %1 % of its size (%2 × %3 pixels) to fit the screen</source>
        <translation>Affichée à %1 % de sa taille (%2 × %3 pixels) pour tenir à l’écran</translation>
    </message>
    <message>
        <source>%1 (shown at %2 %)</source>
        <translation>%1 (affiché à %2 %)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Faits</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Country picture</source>
        <translation>Image du pays</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Reload Countries</source>
        <translation>Recharger les pays</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>No flag for %1</source>
        <translation>Pas de drapeau pour %1</translation>
    </message>
    <message>
        <source>Flag of %1</source>
        <translation>Drapeau : %1</translation>
    </message>
    <message>
        <source>Enter shows it at full size</source>
        <translation>Entrée l’affiche en taille réelle</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>This database holds no map shapes, so no country can be shown on the map.
Import the World Factbook again with the world atlas to add them.</source>
        <translation>Cette base de données ne contient aucun contour de carte ; aucun pays ne peut donc être montré sur la carte.
Importez à nouveau le World Factbook avec l’atlas du monde pour les ajouter.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>The world</source>
        <translation>Le monde</translation>
    </message>
    <message>
        <source>%1: not on the map</source>
        <translation>%1 : absent de la carte</translation>
    </message>
    <message>
        <source>%1: the whole world</source>
        <translation>%1 : le monde entier</translation>
    </message>
    <message>
        <source>%1: its %2 member countries</source>
        <translation>%1 : ses %2 pays membres</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, région : %2</translation>
    </message>
    <message>
        <source>Map - %1</source>
        <translation>Carte - %1</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>La carte ne peut pas être affichée.
%1</translation>
    </message>
    <message>
        <source>Wheel or + and - to zoom, drag or arrow keys to move, 0 to return</source>
        <translation>Molette ou + et - pour zoomer, glisser ou flèches pour déplacer, 0 pour revenir</translation>
    </message>
</context>
<context>
    <name>frmRank</name>
    <message>
        <source>Rank by %1</source>
        <translation>Classement par %1</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Export &amp;Map...</source>
        <translation>Exporter la &amp;carte...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Ré&amp;gion :</translation>
    </message>
    <message>
        <source>Rank by %1 in %2</source>
        <translation>Classement par %1 (%2)</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>La carte ne peut pas être affichée.
%1</translation>
    </message>
</context>
</TS>
