<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutLaunchers</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>There was an error when trying to start your browswer.</source>
        <translation>Se produjo un error al intentar iniciar el navegador.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>Envíe sus preguntas, comentarios y sugerencias a:</translation>
    </message>
    <message>
        <source>Country Count: %1</source>
        <translation>Número de países: %1</translation>
    </message>
    <message>
        <source>All information contained within is property of the CIA and all accuracy is</source>
        <translation>Toda la información aquí contenida es propiedad de la CIA, y su exactitud</translation>
    </message>
    <message>
        <source>a direct result of CIA compilation of this information. Pellwick Software</source>
        <translation>depende por completo de la recopilación hecha por la CIA. Pellwick Software</translation>
    </message>
    <message>
        <source>has only built this application to better display the given information.</source>
        <translation>solo ha creado esta aplicación para presentar mejor dicha información.</translation>
    </message>
    <message>
        <source>Neither this program nor its information content is for sale.</source>
        <translation>Ni este programa ni su contenido están a la venta.</translation>
    </message>
    <message>
        <source>The information contained in this program was taken off the CIA World</source>
        <translation>La información de este programa se tomó del sitio del CIA World</translation>
    </message>
    <message>
        <source>FactBook Site. This site can be found at the following internet address:</source>
        <translation>Factbook. Este sitio se encuentra en la siguiente dirección de internet:</translation>
    </message>
</context>
<context>
    <name>AxisScale</name>
    <message>
        <source>A logarithmic axis needs values; there are none.</source>
        <translation>Un eje logarítmico necesita valores; no hay ninguno.</translation>
    </message>
    <message numerus="yes">
        <source>A logarithmic axis needs values above zero; %n value(s) are zero or less, so the axis is linear.</source>
        <translation>
            <numerusform>Un eje logarítmico necesita valores mayores que cero; valores iguales o menores que cero: %n, así que el eje es lineal.</numerusform>
            <numerusform>Un eje logarítmico necesita valores mayores que cero; valores iguales o menores que cero: %n, así que el eje es lineal.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BubbleChart</name>
    <message>
        <source>Bubble chart</source>
        <translation>Gráfico de burbujas</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 frente a %2</translation>
    </message>
    <message>
        <source>, bubble areas by %1</source>
        <translation>, áreas de las burbujas según %1</translation>
    </message>
    <message numerus="yes">
        <source>, colours by region; %n countries shown.</source>
        <translation>
            <numerusform>, colores por región; países mostrados: %n.</numerusform>
            <numerusform>, colores por región; países mostrados: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> The table of values lists them.</source>
        <translation> La tabla de valores los enumera.</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source> (logarithmic)</source>
        <translation> (logarítmico)</translation>
    </message>
    <message>
        <source>No country gives both of these facts.</source>
        <translation>Ningún país da ambos datos.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiones</translation>
    </message>
    <message>
        <source>Bubble areas: %1</source>
        <translation>Áreas de las burbujas: %1</translation>
    </message>
</context>
<context>
    <name>BubblePage</name>
    <message>
        <source>(all alike)</source>
        <translation>(todas iguales)</translation>
    </message>
    <message>
        <source>&amp;Logarithmic</source>
        <translation>&amp;Logarítmico</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic</source>
        <translation>L&amp;ogarítmico</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Horizontal:</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Vertical:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiones</translation>
    </message>
    <message>
        <source>Values of the bubble chart</source>
        <translation>Valores del gráfico de burbujas</translation>
    </message>
    <message>
        <source>Some values are zero or less.</source>
        <translation>Algunos valores son cero o menores.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 frente a %2</translation>
    </message>
</context>
<context>
    <name>ChartActions</name>
    <message>
        <source>C&amp;hart...</source>
        <translation>&amp;Gráfico...</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exportar el gráfico</translation>
    </message>
</context>
<context>
    <name>ChoroplethView</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sin valor</translation>
    </message>
    <message>
        <source>Map of the ranking</source>
        <translation>Mapa de la clasificación</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1: sin valor</translation>
    </message>
    <message>
        <source>%1: %2 (rank %3)</source>
        <translation>%1: %2 (puesto %3)</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>%1 and over</source>
        <translation>%1 o más</translation>
    </message>
    <message numerus="yes">
        <source>The countries coloured in %n classes; the ranking list holds the same values.</source>
        <translation>
            <numerusform>Los países coloreados en %n clase; la lista de la clasificación contiene los mismos valores.</numerusform>
            <numerusform>Los países coloreados en %n clases; la lista de la clasificación contiene los mismos valores.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassicError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>El subíndice está fuera del intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S en el dispositivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>La variable de objeto o de bloque With no está establecida</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Uso no válido de Null</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o por el objeto</translation>
    </message>
</context>
<context>
    <name>CompareFeature</name>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Comparar con...</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>Comparar %1 con</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Exportar la comparación</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa de impresión - %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
</context>
<context>
    <name>ComparedRow</name>
    <message>
        <source> (largest)</source>
        <translation> (el mayor)</translation>
    </message>
    <message>
        <source> (smallest)</source>
        <translation> (el menor)</translation>
    </message>
</context>
<context>
    <name>ComparisonPrint</name>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
</context>
<context>
    <name>CopyPage</name>
    <message>
        <source>Copy &amp;Page</source>
        <translation>Copiar &amp;página</translation>
    </message>
</context>
<context>
    <name>EscapeCloses</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>FieldRanking</name>
    <message>
        <source> (dependency)</source>
        <translation> (territorio dependiente)</translation>
    </message>
    <message>
        <source> (group of countries, not ranked)</source>
        <translation> (grupo de países, sin clasificar)</translation>
    </message>
    <message>
        <source> (ocean, not ranked)</source>
        <translation> (océano, sin clasificar)</translation>
    </message>
    <message>
        <source> (not a country, not ranked)</source>
        <translation> (no es un país, sin clasificar)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Archivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>A folder of that name is already there.</source>
        <translation>Ya hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>No se pudo guardar el archivo:</translation>
    </message>
    <message>
        <source>Nothing was written. Choose another folder, or make room on the disk, and try again.</source>
        <translation>No se escribió nada. Elija otra carpeta o libere espacio en el disco, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The name is a link to %1, which is not there; a link is followed only to an existing file.</source>
        <translation>El nombre es un enlace a %1, que no existe; un enlace solo se sigue hasta un archivo existente.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa de impresión - %1</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Módulo: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Procedimiento: %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>History chart</source>
        <translation>Gráfico de evolución</translation>
    </message>
    <message>
        <source>%1 over the years for %2. The table of values lists them.</source>
        <translation>%1 a lo largo de los años para %2. La tabla de valores los enumera.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Values over the years</source>
        <translation>Valores a lo largo de los años</translation>
    </message>
    <message>
        <source>Country to add</source>
        <translation>País que añadir</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove Added</source>
        <translation>&amp;Quitar los añadidos</translation>
    </message>
    <message>
        <source>Add a &amp;country:</source>
        <translation>Añadir un &amp;país:</translation>
    </message>
    <message>
        <source>Select a row of the page to see its fact over the years.</source>
        <translation>Seleccione una fila de la página para ver su evolución a lo largo de los años.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a figure; it has no history.</source>
        <translation>«%1» no es una cifra; no tiene evolución.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given for one year only; it has no history.</source>
        <translation>«%1» solo se da para un año; no tiene evolución.</translation>
    </message>
    <message>
        <source>%1 gives &quot;%2&quot; for no year.</source>
        <translation>%1 no da «%2» para ningún año.</translation>
    </message>
    <message>
        <source>This country</source>
        <translation>Este país</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Evolución</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Evolución de %1</translation>
    </message>
</context>
<context>
    <name>MapActions</name>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Map of %1</source>
        <translation>Mapa de %1</translation>
    </message>
</context>
<context>
    <name>MapFault</name>
    <message>
        <source>its bytes do not make an outline</source>
        <translation>sus bytes no forman un contorno</translation>
    </message>
    <message>
        <source>The outline is damaged: %1</source>
        <translation>El contorno está dañado: %1</translation>
    </message>
    <message>
        <source>more than %1 rings</source>
        <translation>más de %1 anillos</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>más de %1 puntos</translation>
    </message>
    <message>
        <source>a point lies off the globe</source>
        <translation>un punto queda fuera del globo</translation>
    </message>
    <message>
        <source>%1 rings, more than the limit of %2</source>
        <translation>%1 anillos, más del límite de %2</translation>
    </message>
    <message>
        <source>%1 points, more than the limit of %2</source>
        <translation>%1 puntos, más del límite de %2</translation>
    </message>
    <message>
        <source>The member list is damaged: %1</source>
        <translation>La lista de miembros está dañada: %1</translation>
    </message>
    <message>
        <source>%1 characters, more than the limit of %2</source>
        <translation>%1 caracteres, más del límite de %2</translation>
    </message>
    <message>
        <source>“%1” is not an Id</source>
        <translation>«%1» no es un Id</translation>
    </message>
    <message>
        <source>more than %1 members</source>
        <translation>más de %1 miembros</translation>
    </message>
    <message>
        <source>row Id %1</source>
        <translation>fila con Id %1</translation>
    </message>
    <message>
        <source>row of %1, Id %2</source>
        <translation>fila de %1, Id %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>A stored map shape cannot be read (%1): %2</source>
        <translation>No se puede leer una forma de mapa guardada (%1): %2</translation>
    </message>
</context>
<context>
    <name>NameSwitch</name>
    <message>
        <source>Country Names in &amp;English</source>
        <translation>Nombres de países en &amp;inglés</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Whole &amp;Value</source>
        <translation>&amp;Valor completo</translation>
    </message>
    <message>
        <source>Full-Size &amp;Picture</source>
        <translation>&amp;Imagen a tamaño completo</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>Pestaña &amp;siguiente</translation>
    </message>
    <message>
        <source>P&amp;revious Tab</source>
        <translation>Pestaña &amp;anterior</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>[… %1 in %2 are not printed. The detail window shows the whole value.]</source>
        <translation>[… No se imprimen %1 en %2. La ventana de detalle muestra el valor completo.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln carácter más</numerusform>
            <numerusform>%Ln caracteres más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln línea más</numerusform>
            <numerusform>%Ln líneas más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more sheets not printed)</source>
        <translation>
            <numerusform> (%n hoja más sin imprimir)</numerusform>
            <numerusform> (%n hojas más sin imprimir)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperLibrary</name>
    <message>
        <source>The printing module could not be loaded (%1). Reinstall the program to print or to save SVG pictures.</source>
        <translation>No se pudo cargar el módulo de impresión (%1). Vuelva a instalar el programa para imprimir o guardar imágenes SVG.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>Imagen no válida: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
    <message>
        <source>the picture is %1, %2 pixels in all; the limit is %3 pixels</source>
        <translation>la imagen mide %1, %2 píxeles en total; el límite es de %3 píxeles</translation>
    </message>
    <message>
        <source>the picture is %1 and needs %2 MB of memory; the limit is %3 MB</source>
        <translation>la imagen mide %1 y necesita %2 MB de memoria; el límite es de %3 MB</translation>
    </message>
    <message>
        <source>the JPEG picture is %1 in %2 scans, too much work to decode; the limit is %3 pixels × scans, this picture needs %4</source>
        <translation>la imagen JPEG mide %1 en %2 pasadas, demasiado trabajo para decodificarla; el límite es de %3 píxeles × pasadas, esta imagen necesita %4</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>%1 pictures are not shown</source>
        <translation>las imágenes %1 no se muestran</translation>
    </message>
    <message>
        <source>the PNG file is damaged</source>
        <translation>el archivo PNG está dañado</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmar Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>RankFeature</name>
    <message>
        <source>&amp;Rank by This Field</source>
        <translation>C&amp;lasificar por este campo</translation>
    </message>
    <message>
        <source>Export Ranking</source>
        <translation>Exportar la clasificación</translation>
    </message>
    <message>
        <source>%1 map</source>
        <translation>%1 – mapa</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>In words</source>
        <translation>En palabras</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Australia and Oceania</source>
        <translation>Australia y Oceanía</translation>
    </message>
    <message>
        <source>Central America and the Caribbean</source>
        <translation>América Central y el Caribe</translation>
    </message>
    <message>
        <source>Central Asia</source>
        <translation>Asia Central</translation>
    </message>
    <message>
        <source>East and Southeast Asia</source>
        <translation>Asia Oriental y Sudoriental</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Oriente Medio</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América del Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América del Sur</translation>
    </message>
    <message>
        <source>South Asia</source>
        <translation>Asia del Sur</translation>
    </message>
    <message>
        <source>Oceans</source>
        <translation>Océanos</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>trillion</source>
        <translation>B</translation>
    </message>
    <message>
        <source>billion</source>
        <translation>mil M</translation>
    </message>
    <message>
        <source>million</source>
        <translation>M</translation>
    </message>
    <message>
        <source>thousand</source>
        <translation>mil</translation>
    </message>
</context>
<context>
    <name>TabHeaders</name>
    <message>
        <source>Earlier tabs</source>
        <translation>Pestañas anteriores</translation>
    </message>
    <message>
        <source>Later tabs</source>
        <translation>Pestañas siguientes</translation>
    </message>
</context>
<context>
    <name>WholeTextEdit</name>
    <message>
        <source>[… %1 in %2 are not shown here. Select all (Ctrl+A) and copy (Ctrl+C) to get the whole value.]</source>
        <translation>[… Aquí no se muestran %1 en %2. Seleccione todo (Ctrl+A) y copie (Ctrl+C) para obtener el valor completo.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln carácter más</numerusform>
            <numerusform>%Ln caracteres más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln línea más</numerusform>
            <numerusform>%Ln líneas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>&amp;Bubbles</source>
        <translation>&amp;Burbujas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Evolución</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare %1 with %2</source>
        <translation>Comparar %1 con %2</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Facts side by side</source>
        <translation>Datos lado a lado</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove Country</source>
        <translation>&amp;Quitar país</translation>
    </message>
    <message>
        <source>Add a country or a region</source>
        <translation>Añadir un país o una región</translation>
    </message>
    <message>
        <source>a country, or a region such as “all of South America”</source>
        <translation>un país, o una región como «América del Sur»</translation>
    </message>
    <message>
        <source>Add &amp;country:</source>
        <translation>Añadir &amp;país:</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No country or region is called “%1”.</source>
        <translation>Ningún país ni región se llama «%1».</translation>
    </message>
    <message>
        <source>At most %1 countries are compared; %2 added.</source>
        <translation>Se comparan como máximo %1 países; %2 añadidos.</translation>
    </message>
    <message numerus="yes">
        <source>%n countries added.</source>
        <translation>
            <numerusform>%n país añadido.</numerusform>
            <numerusform>%n países añadidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least %1 countries are compared.</source>
        <translation>Se comparan al menos %1 países.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 quitado.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Add to &amp;History</source>
        <translation>Añadir a la e&amp;volución</translation>
    </message>
    <message>
        <source>Shows these countries in the chart window&apos;s history of a fact</source>
        <translation>Muestra estos países en la evolución de un dato en la ventana de gráficos</translation>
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
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>&amp;This tab (%1)</source>
        <translation>&amp;Esta pestaña (%1)</translation>
    </message>
    <message>
        <source>&amp;Every tab</source>
        <translation>&amp;Todas las pestañas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;CSV, for a spreadsheet</source>
        <translation>&amp;CSV, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>&amp;HTML page, with the flag</source>
        <translation>Página &amp;HTML, con la bandera</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Country &amp;name:</source>
        <translation>&amp;Nombre del país:</translation>
    </message>
    <message>
        <source>Countries found</source>
        <translation>Países encontrados</translation>
    </message>
    <message>
        <source>No country is called “%1” or has a name containing it.</source>
        <translation>Ningún país se llama «%1» ni tiene un nombre que lo contenga.</translation>
    </message>
</context>
<context>
    <name>frmFullPic</name>
    <message>
        <source>Shown at %1 % of its size (%2 × %3 pixels) to fit the screen</source>
        <translation>Se muestra al %1 % de su tamaño (%2 × %3 píxeles) para que quepa en la pantalla</translation>
    </message>
    <message>
        <source>%1 (shown at %2 %)</source>
        <translation>%1 (mostrado al %2 %)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Country picture</source>
        <translation>Imagen del país</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Reload Countries</source>
        <translation>Volver a cargar los países</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>No flag for %1</source>
        <translation>No hay bandera para %1</translation>
    </message>
    <message>
        <source>Flag of %1</source>
        <translation>Bandera de %1</translation>
    </message>
    <message>
        <source>Enter shows it at full size</source>
        <translation>Intro la muestra a tamaño completo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>This database holds no map shapes, so no country can be shown on the map.
Import the World Factbook again with the world atlas to add them.</source>
        <translation>Esta base de datos no contiene contornos de mapa, así que no se puede mostrar ningún país en el mapa.
Vuelva a importar el World Factbook con el atlas mundial para añadirlos.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>The world</source>
        <translation>El mundo</translation>
    </message>
    <message>
        <source>%1: not on the map</source>
        <translation>%1: no está en el mapa</translation>
    </message>
    <message>
        <source>%1: the whole world</source>
        <translation>%1: el mundo entero</translation>
    </message>
    <message>
        <source>%1: its %2 member countries</source>
        <translation>%1: sus %2 países miembros</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>Map - %1</source>
        <translation>Mapa - %1</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>No se puede mostrar el mapa.
%1</translation>
    </message>
    <message>
        <source>Wheel or + and - to zoom, drag or arrow keys to move, 0 to return</source>
        <translation>Rueda o + y - para ampliar, arrastrar o flechas para mover, 0 para volver</translation>
    </message>
</context>
<context>
    <name>frmRank</name>
    <message>
        <source>Rank by %1</source>
        <translation>Clasificación por %1</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Export &amp;Map...</source>
        <translation>Exportar &amp;mapa...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Re&amp;gión:</translation>
    </message>
    <message>
        <source>Rank by %1 in %2</source>
        <translation>Clasificación por %1 (%2)</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>No se puede mostrar el mapa.
%1</translation>
    </message>
</context>
</TS>
