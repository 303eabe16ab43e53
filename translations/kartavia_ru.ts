<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutLaunchers</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
    <message>
        <source>There was an error when trying to start your browswer.</source>
        <translation>Не удалось запустить браузер.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>Вопросы, замечания и предложения присылайте по адресу:</translation>
    </message>
    <message>
        <source>Country Count: %1</source>
        <translation>Количество стран: %1</translation>
    </message>
    <message>
        <source>All information contained within is property of the CIA and all accuracy is</source>
        <translation>Все содержащиеся здесь сведения являются собственностью ЦРУ, и их точность</translation>
    </message>
    <message>
        <source>a direct result of CIA compilation of this information. Pellwick Software</source>
        <translation>целиком зависит от того, как их собрало ЦРУ. Pellwick Software</translation>
    </message>
    <message>
        <source>has only built this application to better display the given information.</source>
        <translation>лишь создала это приложение, чтобы удобнее показывать эти сведения.</translation>
    </message>
    <message>
        <source>Neither this program nor its information content is for sale.</source>
        <translation>Ни программа, ни её содержимое не продаются.</translation>
    </message>
    <message>
        <source>The information contained in this program was taken off the CIA World</source>
        <translation>Сведения в этой программе взяты с сайта CIA World</translation>
    </message>
    <message>
        <source>FactBook Site. This site can be found at the following internet address:</source>
        <translation>Factbook. Этот сайт находится по следующему адресу:</translation>
    </message>
</context>
<context>
    <name>AxisScale</name>
    <message>
        <source>A logarithmic axis needs values; there are none.</source>
        <translation>Логарифмической оси нужны значения; их нет.</translation>
    </message>
    <message numerus="yes">
        <source>A logarithmic axis needs values above zero; %n value(s) are zero or less, so the axis is linear.</source>
        <translation>
            <numerusform>Логарифмической оси нужны значения больше нуля; значений, равных нулю или меньше: %n, поэтому ось линейная.</numerusform>
            <numerusform>Логарифмической оси нужны значения больше нуля; значений, равных нулю или меньше: %n, поэтому ось линейная.</numerusform>
            <numerusform>Логарифмической оси нужны значения больше нуля; значений, равных нулю или меньше: %n, поэтому ось линейная.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BubbleChart</name>
    <message>
        <source>Bubble chart</source>
        <translation>Пузырьковая диаграмма</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 в зависимости от %2</translation>
    </message>
    <message>
        <source>, bubble areas by %1</source>
        <translation>, площадь пузырьков — %1</translation>
    </message>
    <message numerus="yes">
        <source>, colours by region; %n countries shown.</source>
        <translation>
            <numerusform>, цвета по регионам; показано стран: %n.</numerusform>
            <numerusform>, цвета по регионам; показано стран: %n.</numerusform>
            <numerusform>, цвета по регионам; показано стран: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> The table of values lists them.</source>
        <translation> Они перечислены в таблице значений.</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>не указано</translation>
    </message>
    <message>
        <source> (logarithmic)</source>
        <translation> (логарифмическая)</translation>
    </message>
    <message>
        <source>No country gives both of these facts.</source>
        <translation>Ни одна страна не приводит оба этих показателя.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Регионы</translation>
    </message>
    <message>
        <source>Bubble areas: %1</source>
        <translation>Площадь пузырьков: %1</translation>
    </message>
</context>
<context>
    <name>BubblePage</name>
    <message>
        <source>(all alike)</source>
        <translation>(все одинаковые)</translation>
    </message>
    <message>
        <source>&amp;Logarithmic</source>
        <translation>&amp;Логарифмическая</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic</source>
        <translation>Лог&amp;арифмическая</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>По &amp;горизонтали:</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>По &amp;вертикали:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Регионы</translation>
    </message>
    <message>
        <source>Values of the bubble chart</source>
        <translation>Значения пузырьковой диаграммы</translation>
    </message>
    <message>
        <source>Some values are zero or less.</source>
        <translation>Некоторые значения равны нулю или меньше.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 в зависимости от %2</translation>
    </message>
</context>
<context>
    <name>ChartActions</name>
    <message>
        <source>C&amp;hart...</source>
        <translation>&amp;Диаграмма...</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Экспорт диаграммы</translation>
    </message>
</context>
<context>
    <name>ChoroplethView</name>
    <message>
        <source>Legend</source>
        <translation>Легенда</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Map of the ranking</source>
        <translation>Карта рейтинга</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1: нет значения</translation>
    </message>
    <message>
        <source>%1: %2 (rank %3)</source>
        <translation>%1: %2 (место %3)</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>меньше %1</translation>
    </message>
    <message>
        <source>%1 and over</source>
        <translation>%1 и больше</translation>
    </message>
    <message numerus="yes">
        <source>The countries coloured in %n classes; the ranking list holds the same values.</source>
        <translation>
            <numerusform>Страны разделены по цвету на %n класс; в списке рейтинга те же значения.</numerusform>
            <numerusform>Страны разделены по цвету на %n класса; в списке рейтинга те же значения.</numerusform>
            <numerusform>Страны разделены по цвету на %n классов; в списке рейтинга те же значения.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassicError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Неверное имя или номер файла</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ошибка ввода-вывода устройства</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Ошибка доступа к пути или файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Не задана переменная объекта или переменная блока With</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Недопустимое использование Null</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Ошибка, определяемая приложением или объектом</translation>
    </message>
</context>
<context>
    <name>CompareFeature</name>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Сравнить с...</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>Сравнить %1 с</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Экспорт сравнения</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Предварительный просмотр - %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Печать: %1</translation>
    </message>
</context>
<context>
    <name>ComparedRow</name>
    <message>
        <source> (largest)</source>
        <translation> (наибольшее)</translation>
    </message>
    <message>
        <source> (smallest)</source>
        <translation> (наименьшее)</translation>
    </message>
</context>
<context>
    <name>ComparisonPrint</name>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
</context>
<context>
    <name>CopyPage</name>
    <message>
        <source>Copy &amp;Page</source>
        <translation>Копировать &amp;страницу</translation>
    </message>
</context>
<context>
    <name>EscapeCloses</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>FieldRanking</name>
    <message>
        <source> (dependency)</source>
        <translation> (зависимая территория)</translation>
    </message>
    <message>
        <source> (group of countries, not ranked)</source>
        <translation> (группа стран, вне рейтинга)</translation>
    </message>
    <message>
        <source> (ocean, not ranked)</source>
        <translation> (океан, вне рейтинга)</translation>
    </message>
    <message>
        <source> (not a country, not ranked)</source>
        <translation> (не страна, вне рейтинга)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Файлы HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Изображения SVG (*.svg)</translation>
    </message>
    <message>
        <source>A folder of that name is already there.</source>
        <translation>Папка с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>Не удалось сохранить файл:</translation>
    </message>
    <message>
        <source>Nothing was written. Choose another folder, or make room on the disk, and try again.</source>
        <translation>Ничего не записано. Выберите другую папку или освободите место на диске и повторите попытку.</translation>
    </message>
    <message>
        <source>The name is a link to %1, which is not there; a link is followed only to an existing file.</source>
        <translation>Имя — ссылка на %1, которого нет; ссылка открывается только на существующий файл.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Пред&amp;варительный просмотр...</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Экспорт: %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Печать: %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Предварительный просмотр - %1</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Модуль: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Процедура: %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>History chart</source>
        <translation>Диаграмма по годам</translation>
    </message>
    <message>
        <source>%1 over the years for %2. The table of values lists them.</source>
        <translation>%1 по годам для %2. Значения перечислены в таблице.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Values over the years</source>
        <translation>Значения по годам</translation>
    </message>
    <message>
        <source>Country to add</source>
        <translation>Страна для добавления</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove Added</source>
        <translation>&amp;Убрать добавленные</translation>
    </message>
    <message>
        <source>Add a &amp;country:</source>
        <translation>Добавить &amp;страну:</translation>
    </message>
    <message>
        <source>Select a row of the page to see its fact over the years.</source>
        <translation>Выберите строку страницы, чтобы увидеть её значения по годам.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a figure; it has no history.</source>
        <translation>«%1» — не число; истории нет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given for one year only; it has no history.</source>
        <translation>«%1» указан только за один год; истории нет.</translation>
    </message>
    <message>
        <source>%1 gives &quot;%2&quot; for no year.</source>
        <translation>%1 не приводит «%2» ни за один год.</translation>
    </message>
    <message>
        <source>This country</source>
        <translation>Эта страна</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>История: %1</translation>
    </message>
</context>
<context>
    <name>MapActions</name>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Карта</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Map of %1</source>
        <translation>Карта: %1</translation>
    </message>
</context>
<context>
    <name>MapFault</name>
    <message>
        <source>its bytes do not make an outline</source>
        <translation>его байты не образуют контур</translation>
    </message>
    <message>
        <source>The outline is damaged: %1</source>
        <translation>Контур повреждён: %1</translation>
    </message>
    <message>
        <source>more than %1 rings</source>
        <translation>больше %1 колец</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>больше %1 точек</translation>
    </message>
    <message>
        <source>a point lies off the globe</source>
        <translation>точка лежит за пределами земного шара</translation>
    </message>
    <message>
        <source>%1 rings, more than the limit of %2</source>
        <translation>колец: %1, больше предела в %2</translation>
    </message>
    <message>
        <source>%1 points, more than the limit of %2</source>
        <translation>точек: %1, больше предела в %2</translation>
    </message>
    <message>
        <source>The member list is damaged: %1</source>
        <translation>Список членов повреждён: %1</translation>
    </message>
    <message>
        <source>%1 characters, more than the limit of %2</source>
        <translation>символов: %1, больше предела в %2</translation>
    </message>
    <message>
        <source>“%1” is not an Id</source>
        <translation>«%1» — не Id</translation>
    </message>
    <message>
        <source>more than %1 members</source>
        <translation>больше %1 членов</translation>
    </message>
    <message>
        <source>row Id %1</source>
        <translation>строка с Id %1</translation>
    </message>
    <message>
        <source>row of %1, Id %2</source>
        <translation>строка страны %1, Id %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>A stored map shape cannot be read (%1): %2</source>
        <translation>Не удаётся прочитать сохранённую форму карты (%1): %2</translation>
    </message>
</context>
<context>
    <name>NameSwitch</name>
    <message>
        <source>Country Names in &amp;English</source>
        <translation>Названия стран на &amp;английском</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Whole &amp;Value</source>
        <translation>&amp;Значение целиком</translation>
    </message>
    <message>
        <source>Full-Size &amp;Picture</source>
        <translation>&amp;Изображение в полном размере</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>С&amp;ледующая вкладка</translation>
    </message>
    <message>
        <source>P&amp;revious Tab</source>
        <translation>&amp;Предыдущая вкладка</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>[… %1 in %2 are not printed. The detail window shows the whole value.]</source>
        <translation>[… Не напечатаны %1 в %2. Окно подробностей показывает значение целиком.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>ещё %Ln символ</numerusform>
            <numerusform>ещё %Ln символа</numerusform>
            <numerusform>ещё %Ln символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln строке</numerusform>
            <numerusform>%Ln строках</numerusform>
            <numerusform>%Ln строках</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more sheets not printed)</source>
        <translation>
            <numerusform> (не напечатан ещё %n лист)</numerusform>
            <numerusform> (не напечатаны ещё %n листа)</numerusform>
            <numerusform> (не напечатано ещё %n листов)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperLibrary</name>
    <message>
        <source>The printing module could not be loaded (%1). Reinstall the program to print or to save SVG pictures.</source>
        <translation>Не удалось загрузить модуль печати (%1). Переустановите программу, чтобы печатать или сохранять изображения SVG.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Export Picture</source>
        <translation>Экспорт изображения</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>Недопустимое изображение: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 пкс</translation>
    </message>
    <message>
        <source>the picture is %1, %2 pixels in all; the limit is %3 pixels</source>
        <translation>размер изображения %1, всего %2 пкс; предел — %3 пкс</translation>
    </message>
    <message>
        <source>the picture is %1 and needs %2 MB of memory; the limit is %3 MB</source>
        <translation>размер изображения %1, ему нужно %2 МБ памяти; предел — %3 МБ</translation>
    </message>
    <message>
        <source>the JPEG picture is %1 in %2 scans, too much work to decode; the limit is %3 pixels × scans, this picture needs %4</source>
        <translation>JPEG-изображение %1 в %2 проходах — слишком трудоёмко для декодирования; предел — %3 пкс × проходы, этому изображению нужно %4</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>файл больше %1 МБ</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>не изображение</translation>
    </message>
    <message>
        <source>%1 pictures are not shown</source>
        <translation>изображения %1 не показываются</translation>
    </message>
    <message>
        <source>the PNG file is damaged</source>
        <translation>файл PNG повреждён</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Confirm Save As</source>
        <translation>Подтверждение сохранения</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>RankFeature</name>
    <message>
        <source>&amp;Rank by This Field</source>
        <translation>&amp;Рейтинг по этому полю</translation>
    </message>
    <message>
        <source>Export Ranking</source>
        <translation>Экспорт рейтинга</translation>
    </message>
    <message>
        <source>%1 map</source>
        <translation>%1 — карта</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>In words</source>
        <translation>Словами</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Australia and Oceania</source>
        <translation>Австралия и Океания</translation>
    </message>
    <message>
        <source>Central America and the Caribbean</source>
        <translation>Центральная Америка и Карибский бассейн</translation>
    </message>
    <message>
        <source>Central Asia</source>
        <translation>Центральная Азия</translation>
    </message>
    <message>
        <source>East and Southeast Asia</source>
        <translation>Восточная и Юго-Восточная Азия</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Ближний Восток</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>South Asia</source>
        <translation>Южная Азия</translation>
    </message>
    <message>
        <source>Oceans</source>
        <translation>Океаны</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Мир</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>trillion</source>
        <translation>трлн</translation>
    </message>
    <message>
        <source>billion</source>
        <translation>млрд</translation>
    </message>
    <message>
        <source>million</source>
        <translation>млн</translation>
    </message>
    <message>
        <source>thousand</source>
        <translation>тыс.</translation>
    </message>
</context>
<context>
    <name>TabHeaders</name>
    <message>
        <source>Earlier tabs</source>
        <translation>Предыдущие вкладки</translation>
    </message>
    <message>
        <source>Later tabs</source>
        <translation>Следующие вкладки</translation>
    </message>
</context>
<context>
    <name>WholeTextEdit</name>
    <message>
        <source>[… %1 in %2 are not shown here. Select all (Ctrl+A) and copy (Ctrl+C) to get the whole value.]</source>
        <translation>[… Здесь не показаны %1 в %2. Выделите всё (Ctrl+A) и скопируйте (Ctrl+C), чтобы получить значение целиком.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>ещё %Ln символ</numerusform>
            <numerusform>ещё %Ln символа</numerusform>
            <numerusform>ещё %Ln символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln строке</numerusform>
            <numerusform>%Ln строках</numerusform>
            <numerusform>%Ln строках</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Сведения о системе...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>&amp;Bubbles</source>
        <translation>&amp;Пузырьки</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;История</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare %1 with %2</source>
        <translation>Сравнение: %1 и %2</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Facts side by side</source>
        <translation>Сведения рядом</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove Country</source>
        <translation>&amp;Убрать страну</translation>
    </message>
    <message>
        <source>Add a country or a region</source>
        <translation>Добавить страну или регион</translation>
    </message>
    <message>
        <source>a country, or a region such as “all of South America”</source>
        <translation>страна или регион, например «Южная Америка»</translation>
    </message>
    <message>
        <source>Add &amp;country:</source>
        <translation>Добавить &amp;страну:</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>No country or region is called “%1”.</source>
        <translation>Нет страны или региона с названием «%1».</translation>
    </message>
    <message>
        <source>At most %1 countries are compared; %2 added.</source>
        <translation>Сравнивается не более %1 стран; добавлено: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n countries added.</source>
        <translation>
            <numerusform>Добавлена %n страна.</numerusform>
            <numerusform>Добавлены %n страны.</numerusform>
            <numerusform>Добавлено %n стран.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least %1 countries are compared.</source>
        <translation>Сравнивается не менее %1 стран.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>Убрано: %1.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Убрать %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Пред&amp;варительный просмотр...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Add to &amp;History</source>
        <translation>Добавить в &amp;историю</translation>
    </message>
    <message>
        <source>Shows these countries in the chart window&apos;s history of a fact</source>
        <translation>Показывает эти страны в истории показателя в окне диаграмм</translation>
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
        <translation>Экспорт: %1</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Что</translation>
    </message>
    <message>
        <source>&amp;This tab (%1)</source>
        <translation>&amp;Эта вкладка (%1)</translation>
    </message>
    <message>
        <source>&amp;Every tab</source>
        <translation>&amp;Все вкладки</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>&amp;CSV, for a spreadsheet</source>
        <translation>&amp;CSV, для электронной таблицы</translation>
    </message>
    <message>
        <source>&amp;HTML page, with the flag</source>
        <translation>Страница &amp;HTML, с флагом</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Country &amp;name:</source>
        <translation>&amp;Название страны:</translation>
    </message>
    <message>
        <source>Countries found</source>
        <translation>Найденные страны</translation>
    </message>
    <message>
        <source>No country is called “%1” or has a name containing it.</source>
        <translation>Нет страны с названием «%1» или с названием, содержащим этот текст.</translation>
    </message>
</context>
<context>
    <name>frmFullPic</name>
    <message>
        <source>Shown at %1 % of its size (%2 × %3 pixels) to fit the screen</source>
        <translation>Показано в масштабе %1 % (%2 × %3 пкс), чтобы поместиться на экране</translation>
    </message>
    <message>
        <source>%1 (shown at %2 %)</source>
        <translation>%1 (масштаб %2 %)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Countries</source>
        <translation>Страны</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Country picture</source>
        <translation>Изображение страны</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Reload Countries</source>
        <translation>Перезагрузить список стран</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>No flag for %1</source>
        <translation>Нет флага: %1</translation>
    </message>
    <message>
        <source>Flag of %1</source>
        <translation>Флаг: %1</translation>
    </message>
    <message>
        <source>Enter shows it at full size</source>
        <translation>Enter показывает его в полном размере</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>This database holds no map shapes, so no country can be shown on the map.
Import the World Factbook again with the world atlas to add them.</source>
        <translation>В этой базе данных нет контуров карты, поэтому ни одну страну нельзя показать на карте.
Чтобы добавить их, импортируйте World Factbook заново вместе с атласом мира.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>The world</source>
        <translation>Весь мир</translation>
    </message>
    <message>
        <source>%1: not on the map</source>
        <translation>%1: нет на карте</translation>
    </message>
    <message>
        <source>%1: the whole world</source>
        <translation>%1: весь мир</translation>
    </message>
    <message>
        <source>%1: its %2 member countries</source>
        <translation>%1: страны-участницы (%2)</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, регион: %2</translation>
    </message>
    <message>
        <source>Map - %1</source>
        <translation>Карта - %1</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>Карту нельзя показать.
%1</translation>
    </message>
    <message>
        <source>Wheel or + and - to zoom, drag or arrow keys to move, 0 to return</source>
        <translation>Колесо или + и - — масштаб, перетаскивание или стрелки — сдвиг, 0 — вернуть</translation>
    </message>
</context>
<context>
    <name>frmRank</name>
    <message>
        <source>Rank by %1</source>
        <translation>Рейтинг: %1</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Рейтинг</translation>
    </message>
    <message>
        <source>Export &amp;Map...</source>
        <translation>Экспорт &amp;карты...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Ре&amp;гион:</translation>
    </message>
    <message>
        <source>Rank by %1 in %2</source>
        <translation>Рейтинг по %1 (%2)</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>Карту нельзя показать.
%1</translation>
    </message>
</context>
</TS>
