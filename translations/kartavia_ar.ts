<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutLaunchers</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة في الوقت الحالي</translation>
    </message>
    <message>
        <source>There was an error when trying to start your browswer.</source>
        <translation>حدث خطأ أثناء محاولة تشغيل المتصفح.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>لم يتم العثور على الملف</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>يرجى إرسال الأسئلة والتعليقات والاقتراحات إلى:</translation>
    </message>
    <message>
        <source>Country Count: %1</source>
        <translation>عدد البلدان: %1</translation>
    </message>
    <message>
        <source>All information contained within is property of the CIA and all accuracy is</source>
        <translation>جميع المعلومات الواردة هنا ملك لوكالة المخابرات المركزية الأمريكية، ودقتها</translation>
    </message>
    <message>
        <source>a direct result of CIA compilation of this information. Pellwick Software</source>
        <translation>نتيجة مباشرة لتجميع الوكالة لهذه المعلومات. ولم تقم Pellwick Software</translation>
    </message>
    <message>
        <source>has only built this application to better display the given information.</source>
        <translation>إلا ببناء هذا التطبيق لعرض هذه المعلومات بصورة أفضل.</translation>
    </message>
    <message>
        <source>Neither this program nor its information content is for sale.</source>
        <translation>هذا البرنامج ومحتواه من المعلومات ليسا للبيع.</translation>
    </message>
    <message>
        <source>The information contained in this program was taken off the CIA World</source>
        <translation>أُخذت المعلومات الواردة في هذا البرنامج من موقع كتاب حقائق العالم</translation>
    </message>
    <message>
        <source>FactBook Site. This site can be found at the following internet address:</source>
        <translation>(World Factbook) التابع للوكالة. ويمكن العثور على هذا الموقع على العنوان التالي:</translation>
    </message>
</context>
<context>
    <name>AxisScale</name>
    <message>
        <source>A logarithmic axis needs values; there are none.</source>
        <translation>يحتاج المحور اللوغاريتمي إلى قيم؛ ولا توجد أي قيم.</translation>
    </message>
    <message numerus="yes">
        <source>A logarithmic axis needs values above zero; %n value(s) are zero or less, so the axis is linear.</source>
        <translation>
            <numerusform>يحتاج المحور اللوغاريتمي إلى قيم أكبر من الصفر؛ عدد القيم التي تساوي الصفر أو أقل: %n، لذا فالمحور خطي.</numerusform>
            <numerusform>يحتاج المحور اللوغاريتمي إلى قيم أكبر من الصفر؛ عدد القيم التي تساوي الصفر أو أقل: %n، لذا فالمحور خطي.</numerusform>
            <numerusform>يحتاج المحور اللوغاريتمي إلى قيم أكبر من الصفر؛ عدد القيم التي تساوي الصفر أو أقل: %n، لذا فالمحور خطي.</numerusform>
            <numerusform>يحتاج المحور اللوغاريتمي إلى قيم أكبر من الصفر؛ عدد القيم التي تساوي الصفر أو أقل: %n، لذا فالمحور خطي.</numerusform>
            <numerusform>يحتاج المحور اللوغاريتمي إلى قيم أكبر من الصفر؛ عدد القيم التي تساوي الصفر أو أقل: %n، لذا فالمحور خطي.</numerusform>
            <numerusform>يحتاج المحور اللوغاريتمي إلى قيم أكبر من الصفر؛ عدد القيم التي تساوي الصفر أو أقل: %n، لذا فالمحور خطي.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BubbleChart</name>
    <message>
        <source>Bubble chart</source>
        <translation>مخطط الفقاعات</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 مقابل %2</translation>
    </message>
    <message>
        <source>, bubble areas by %1</source>
        <translation>، ومساحات الفقاعات حسب %1</translation>
    </message>
    <message numerus="yes">
        <source>, colours by region; %n countries shown.</source>
        <translation>
            <numerusform>، والألوان حسب المنطقة؛ عدد البلدان المعروضة: %n.</numerusform>
            <numerusform>، والألوان حسب المنطقة؛ عدد البلدان المعروضة: %n.</numerusform>
            <numerusform>، والألوان حسب المنطقة؛ عدد البلدان المعروضة: %n.</numerusform>
            <numerusform>، والألوان حسب المنطقة؛ عدد البلدان المعروضة: %n.</numerusform>
            <numerusform>، والألوان حسب المنطقة؛ عدد البلدان المعروضة: %n.</numerusform>
            <numerusform>، والألوان حسب المنطقة؛ عدد البلدان المعروضة: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> The table of values lists them.</source>
        <translation> يسردها جدول القيم.</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source> (logarithmic)</source>
        <translation> (لوغاريتمي)</translation>
    </message>
    <message>
        <source>No country gives both of these facts.</source>
        <translation>لا يوجد بلد يقدّم هاتين المعلومتين معًا.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>Bubble areas: %1</source>
        <translation>مساحات الفقاعات: %1</translation>
    </message>
</context>
<context>
    <name>BubblePage</name>
    <message>
        <source>(all alike)</source>
        <translation>(كلها متساوية)</translation>
    </message>
    <message>
        <source>&amp;Logarithmic</source>
        <translation>&amp;لوغاريتمي</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic</source>
        <translation>لو&amp;غاريتمي</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;أفقيًا:</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;عموديًا:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>ال&amp;حجم:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>Values of the bubble chart</source>
        <translation>قيم مخطط الفقاعات</translation>
    </message>
    <message>
        <source>Some values are zero or less.</source>
        <translation>بعض القيم تساوي الصفر أو أقل.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 مقابل %2</translation>
    </message>
</context>
<context>
    <name>ChartActions</name>
    <message>
        <source>C&amp;hart...</source>
        <translation>م&amp;خطط...</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>تصدير المخطط</translation>
    </message>
</context>
<context>
    <name>ChoroplethView</name>
    <message>
        <source>Legend</source>
        <translation>مفتاح الخريطة</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>لا توجد قيمة</translation>
    </message>
    <message>
        <source>Map of the ranking</source>
        <translation>خريطة الترتيب</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1: لا توجد قيمة</translation>
    </message>
    <message>
        <source>%1: %2 (rank %3)</source>
        <translation>%1: %2 (المرتبة %3)</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>أقل من %1</translation>
    </message>
    <message>
        <source>%1 and over</source>
        <translation>%1 فأكثر</translation>
    </message>
    <message numerus="yes">
        <source>The countries coloured in %n classes; the ranking list holds the same values.</source>
        <translation>
            <numerusform>البلدان ملوّنة في %n فئة؛ وقائمة الترتيب تحمل القيم نفسها.</numerusform>
            <numerusform>البلدان ملوّنة في فئة واحدة؛ وقائمة الترتيب تحمل القيم نفسها.</numerusform>
            <numerusform>البلدان ملوّنة في فئتين؛ وقائمة الترتيب تحمل القيم نفسها.</numerusform>
            <numerusform>البلدان ملوّنة في %n فئات؛ وقائمة الترتيب تحمل القيم نفسها.</numerusform>
            <numerusform>البلدان ملوّنة في %n فئة؛ وقائمة الترتيب تحمل القيم نفسها.</numerusform>
            <numerusform>البلدان ملوّنة في %n فئة؛ وقائمة الترتيب تحمل القيم نفسها.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassicError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>استدعاء إجراء أو وسيطة غير صالحة</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>اسم الملف أو رقمه غير صحيح</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>لم يتم العثور على الملف</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>خطأ في إدخال/إخراج الجهاز</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار/الملف</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>لم يتم العثور على المسار</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>لم يتم تعيين متغير الكائن أو متغير كتلة With</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>استخدام غير صالح لـ Null</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>خطأ معرّف من التطبيق أو من الكائن</translation>
    </message>
</context>
<context>
    <name>CompareFeature</name>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;مقارنة مع...</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>مقارنة %1 مع</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>تصدير المقارنة</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>معاينة الطباعة - %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>طباعة %1</translation>
    </message>
</context>
<context>
    <name>ComparedRow</name>
    <message>
        <source> (largest)</source>
        <translation> (الأكبر)</translation>
    </message>
    <message>
        <source> (smallest)</source>
        <translation> (الأصغر)</translation>
    </message>
</context>
<context>
    <name>ComparisonPrint</name>
    <message>
        <source>Field</source>
        <translation>الحقل</translation>
    </message>
</context>
<context>
    <name>CopyPage</name>
    <message>
        <source>Copy &amp;Page</source>
        <translation>نسخ ال&amp;صفحة</translation>
    </message>
</context>
<context>
    <name>EscapeCloses</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;تصدير...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>FieldRanking</name>
    <message>
        <source> (dependency)</source>
        <translation> (إقليم تابع)</translation>
    </message>
    <message>
        <source> (group of countries, not ranked)</source>
        <translation> (مجموعة بلدان، غير مصنّفة)</translation>
    </message>
    <message>
        <source> (ocean, not ranked)</source>
        <translation> (محيط، غير مصنّف)</translation>
    </message>
    <message>
        <source> (not a country, not ranked)</source>
        <translation> (ليس بلدًا، غير مصنّف)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>ملفات HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>صور SVG (*.svg)</translation>
    </message>
    <message>
        <source>A folder of that name is already there.</source>
        <translation>يوجد مجلد بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>تعذّر حفظ الملف:</translation>
    </message>
    <message>
        <source>Nothing was written. Choose another folder, or make room on the disk, and try again.</source>
        <translation>لم تتم كتابة أي شيء. اختر مجلدًا آخر أو وفّر مساحة على القرص، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The name is a link to %1, which is not there; a link is followed only to an existing file.</source>
        <translation>الاسم رابط إلى %1، وهو غير موجود؛ لا يُتّبع الرابط إلا إلى ملف موجود.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;تصدير...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;معاينة الطباعة...</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>تصدير %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>طباعة %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>معاينة الطباعة - %1</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;بحث...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>الوحدة: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>الإجراء: %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>History chart</source>
        <translation>مخطط تاريخي</translation>
    </message>
    <message>
        <source>%1 over the years for %2. The table of values lists them.</source>
        <translation>%1 على مر السنين لـ %2. يسردها جدول القيم.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Values over the years</source>
        <translation>القيم على مر السنين</translation>
    </message>
    <message>
        <source>Country to add</source>
        <translation>البلد المراد إضافته</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>&amp;Remove Added</source>
        <translation>إ&amp;زالة المضاف</translation>
    </message>
    <message>
        <source>Add a &amp;country:</source>
        <translation>إضافة &amp;بلد:</translation>
    </message>
    <message>
        <source>Select a row of the page to see its fact over the years.</source>
        <translation>حدّد صفًا في الصفحة لعرض قيمته على مر السنين.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a figure; it has no history.</source>
        <translation>«%1» ليس رقمًا؛ ولا تاريخ له.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given for one year only; it has no history.</source>
        <translation>«%1» متوفر لسنة واحدة فقط؛ ولا تاريخ له.</translation>
    </message>
    <message>
        <source>%1 gives &quot;%2&quot; for no year.</source>
        <translation>لا يقدّم %1 «%2» لأي سنة.</translation>
    </message>
    <message>
        <source>This country</source>
        <translation>هذا البلد</translation>
    </message>
    <message>
        <source>History</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>تاريخ %1</translation>
    </message>
</context>
<context>
    <name>MapActions</name>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;خريطة</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>Map of %1</source>
        <translation>خريطة %1</translation>
    </message>
</context>
<context>
    <name>MapFault</name>
    <message>
        <source>its bytes do not make an outline</source>
        <translation>بايتاته لا تشكّل مخططًا</translation>
    </message>
    <message>
        <source>The outline is damaged: %1</source>
        <translation>المخطط تالف: %1</translation>
    </message>
    <message>
        <source>more than %1 rings</source>
        <translation>أكثر من %1 حلقة</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>أكثر من %1 نقطة</translation>
    </message>
    <message>
        <source>a point lies off the globe</source>
        <translation>تقع نقطة خارج الكرة الأرضية</translation>
    </message>
    <message>
        <source>%1 rings, more than the limit of %2</source>
        <translation>%1 حلقة، أكثر من الحد البالغ %2</translation>
    </message>
    <message>
        <source>%1 points, more than the limit of %2</source>
        <translation>%1 نقطة، أكثر من الحد البالغ %2</translation>
    </message>
    <message>
        <source>The member list is damaged: %1</source>
        <translation>قائمة الأعضاء تالفة: %1</translation>
    </message>
    <message>
        <source>%1 characters, more than the limit of %2</source>
        <translation>%1 حرفًا، أكثر من الحد البالغ %2</translation>
    </message>
    <message>
        <source>“%1” is not an Id</source>
        <translation>«%1» ليس معرّفًا (Id)</translation>
    </message>
    <message>
        <source>more than %1 members</source>
        <translation>أكثر من %1 عضو</translation>
    </message>
    <message>
        <source>row Id %1</source>
        <translation>الصف ذو المعرّف %1</translation>
    </message>
    <message>
        <source>row of %1, Id %2</source>
        <translation>صف %1، المعرّف %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>A stored map shape cannot be read (%1): %2</source>
        <translation>تتعذّر قراءة شكل خريطة مخزّن (%1): %2</translation>
    </message>
</context>
<context>
    <name>NameSwitch</name>
    <message>
        <source>Country Names in &amp;English</source>
        <translation>أسماء البلدان بالإن&amp;جليزية</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Whole &amp;Value</source>
        <translation>القيمة &amp;كاملة</translation>
    </message>
    <message>
        <source>Full-Size &amp;Picture</source>
        <translation>&amp;الصورة بالحجم الكامل</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>علامة التبويب ال&amp;تالية</translation>
    </message>
    <message>
        <source>P&amp;revious Tab</source>
        <translation>علامة التبويب ال&amp;سابقة</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>[… %1 in %2 are not printed. The detail window shows the whole value.]</source>
        <translation>[… لم تُطبع %1 في %2. تعرض نافذة التفاصيل القيمة كاملة.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln حرف إضافي</numerusform>
            <numerusform>حرف إضافي واحد</numerusform>
            <numerusform>حرفان إضافيان</numerusform>
            <numerusform>%Ln أحرف إضافية</numerusform>
            <numerusform>%Ln حرفًا إضافيًا</numerusform>
            <numerusform>%Ln حرف إضافي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln سطر إضافي</numerusform>
            <numerusform>سطر إضافي واحد</numerusform>
            <numerusform>سطرين إضافيين</numerusform>
            <numerusform>%Ln أسطر إضافية</numerusform>
            <numerusform>%Ln سطرًا إضافيًا</numerusform>
            <numerusform>%Ln سطر إضافي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more sheets not printed)</source>
        <translation>
            <numerusform> (لم تُطبع %n ورقة أخرى)</numerusform>
            <numerusform> (لم تُطبع ورقة أخرى واحدة)</numerusform>
            <numerusform> (لم تُطبع ورقتان أخريان)</numerusform>
            <numerusform> (لم تُطبع %n أوراق أخرى)</numerusform>
            <numerusform> (لم تُطبع %n ورقة أخرى)</numerusform>
            <numerusform> (لم تُطبع %n ورقة أخرى)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperLibrary</name>
    <message>
        <source>The printing module could not be loaded (%1). Reinstall the program to print or to save SVG pictures.</source>
        <translation>تعذّر تحميل وحدة الطباعة (%1). أعد تثبيت البرنامج لتتمكن من الطباعة أو حفظ صور SVG.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Export Picture</source>
        <translation>تصدير الصورة</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>صورة غير صالحة: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 بكسل</translation>
    </message>
    <message>
        <source>the picture is %1, %2 pixels in all; the limit is %3 pixels</source>
        <translation>الصورة بحجم %1، أي %2 بكسل إجمالًا؛ والحد الأقصى %3 بكسل</translation>
    </message>
    <message>
        <source>the picture is %1 and needs %2 MB of memory; the limit is %3 MB</source>
        <translation>الصورة بحجم %1 وتحتاج إلى %2 ميغابايت من الذاكرة؛ والحد الأقصى %3 ميغابايت</translation>
    </message>
    <message>
        <source>the JPEG picture is %1 in %2 scans, too much work to decode; the limit is %3 pixels × scans, this picture needs %4</source>
        <translation>صورة JPEG بحجم %1 في %2 مسحًا، وفك ترميزها يتطلب عملًا كثيرًا؛ والحد الأقصى %3 بكسل × مسح، وهذه الصورة تحتاج إلى %4</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>حجم الملف أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>ليست صورة</translation>
    </message>
    <message>
        <source>%1 pictures are not shown</source>
        <translation>لا تُعرض صور %1</translation>
    </message>
    <message>
        <source>the PNG file is damaged</source>
        <translation>ملف PNG تالف</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>File not found</source>
        <translation>لم يتم العثور على الملف</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Confirm Save As</source>
        <translation>تأكيد الحفظ باسم</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>RankFeature</name>
    <message>
        <source>&amp;Rank by This Field</source>
        <translation>&amp;ترتيب حسب هذا الحقل</translation>
    </message>
    <message>
        <source>Export Ranking</source>
        <translation>تصدير الترتيب</translation>
    </message>
    <message>
        <source>%1 map</source>
        <translation>%1 - خريطة</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>Rank</source>
        <translation>المرتبة</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>In words</source>
        <translation>بالكلمات</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>القارة القطبية الجنوبية</translation>
    </message>
    <message>
        <source>Australia and Oceania</source>
        <translation>أستراليا وأوقيانوسيا</translation>
    </message>
    <message>
        <source>Central America and the Caribbean</source>
        <translation>أمريكا الوسطى والبحر الكاريبي</translation>
    </message>
    <message>
        <source>Central Asia</source>
        <translation>آسيا الوسطى</translation>
    </message>
    <message>
        <source>East and Southeast Asia</source>
        <translation>شرق وجنوب شرق آسيا</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>الشرق الأوسط</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>South Asia</source>
        <translation>جنوب آسيا</translation>
    </message>
    <message>
        <source>Oceans</source>
        <translation>المحيطات</translation>
    </message>
    <message>
        <source>World</source>
        <translation>العالم</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>trillion</source>
        <translation>تريليون</translation>
    </message>
    <message>
        <source>billion</source>
        <translation>مليار</translation>
    </message>
    <message>
        <source>million</source>
        <translation>مليون</translation>
    </message>
    <message>
        <source>thousand</source>
        <translation>ألف</translation>
    </message>
</context>
<context>
    <name>TabHeaders</name>
    <message>
        <source>Earlier tabs</source>
        <translation>علامات التبويب السابقة</translation>
    </message>
    <message>
        <source>Later tabs</source>
        <translation>علامات التبويب التالية</translation>
    </message>
</context>
<context>
    <name>WholeTextEdit</name>
    <message>
        <source>[… %1 in %2 are not shown here. Select all (Ctrl+A) and copy (Ctrl+C) to get the whole value.]</source>
        <translation>[… لا تظهر هنا %1 في %2. حدّد الكل (Ctrl+A) وانسخ (Ctrl+C) للحصول على القيمة كاملة.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln حرف إضافي</numerusform>
            <numerusform>حرف إضافي واحد</numerusform>
            <numerusform>حرفان إضافيان</numerusform>
            <numerusform>%Ln أحرف إضافية</numerusform>
            <numerusform>%Ln حرفًا إضافيًا</numerusform>
            <numerusform>%Ln حرف إضافي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>%Ln سطر إضافي</numerusform>
            <numerusform>سطر إضافي واحد</numerusform>
            <numerusform>سطرين إضافيين</numerusform>
            <numerusform>%Ln أسطر إضافية</numerusform>
            <numerusform>%Ln سطرًا إضافيًا</numerusform>
            <numerusform>%Ln سطر إضافي</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>معلومات ال&amp;نظام...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <source>&amp;Bubbles</source>
        <translation>&amp;فقاعات</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;التاريخ</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare %1 with %2</source>
        <translation>مقارنة %1 مع %2</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>الموضوعات</translation>
    </message>
    <message>
        <source>Facts side by side</source>
        <translation>الحقائق جنبًا إلى جنب</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>الحقل</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>&amp;Remove Country</source>
        <translation>إ&amp;زالة البلد</translation>
    </message>
    <message>
        <source>Add a country or a region</source>
        <translation>إضافة بلد أو منطقة</translation>
    </message>
    <message>
        <source>a country, or a region such as “all of South America”</source>
        <translation>بلد، أو منطقة مثل «أمريكا الجنوبية»</translation>
    </message>
    <message>
        <source>Add &amp;country:</source>
        <translation>إضافة &amp;بلد:</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>No country or region is called “%1”.</source>
        <translation>لا يوجد بلد أو منطقة باسم «%1».</translation>
    </message>
    <message>
        <source>At most %1 countries are compared; %2 added.</source>
        <translation>تُقارَن %1 بلدان على الأكثر؛ أُضيف %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n countries added.</source>
        <translation>
            <numerusform>عدد البلدان المضافة: %n.</numerusform>
            <numerusform>عدد البلدان المضافة: %n.</numerusform>
            <numerusform>عدد البلدان المضافة: %n.</numerusform>
            <numerusform>عدد البلدان المضافة: %n.</numerusform>
            <numerusform>عدد البلدان المضافة: %n.</numerusform>
            <numerusform>عدد البلدان المضافة: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least %1 countries are compared.</source>
        <translation>تُقارَن %1 بلدان على الأقل.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>أُزيل %1.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;معاينة الطباعة...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Add to &amp;History</source>
        <translation>إضافة إلى التا&amp;ريخ</translation>
    </message>
    <message>
        <source>Shows these countries in the chart window&apos;s history of a fact</source>
        <translation>يعرض هذه البلدان في تاريخ معلومة في نافذة الرسوم البيانية</translation>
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
        <translation>تصدير %1</translation>
    </message>
    <message>
        <source>What</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>&amp;This tab (%1)</source>
        <translation>علامة التبويب &amp;هذه (%1)</translation>
    </message>
    <message>
        <source>&amp;Every tab</source>
        <translation>&amp;كل علامات التبويب</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>&amp;CSV, for a spreadsheet</source>
        <translation>&amp;CSV، لجدول بيانات</translation>
    </message>
    <message>
        <source>&amp;HTML page, with the flag</source>
        <translation>صفحة &amp;HTML، مع العلم</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;تصدير...</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Country &amp;name:</source>
        <translation>&amp;اسم البلد:</translation>
    </message>
    <message>
        <source>Countries found</source>
        <translation>البلدان التي عُثر عليها</translation>
    </message>
    <message>
        <source>No country is called “%1” or has a name containing it.</source>
        <translation>لا يوجد بلد اسمه «%1» أو يحتوي اسمه عليه.</translation>
    </message>
</context>
<context>
    <name>frmFullPic</name>
    <message>
        <source>Shown at %1 % of its size (%2 × %3 pixels) to fit the screen</source>
        <translation>معروضة بنسبة %1 % من حجمها (%2 × %3 بكسل) لتلائم الشاشة</translation>
    </message>
    <message>
        <source>%1 (shown at %2 %)</source>
        <translation>%1 (معروضة بنسبة %2 %)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Countries</source>
        <translation>البلدان</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>الموضوعات</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>الحقائق</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>الحقل</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Country picture</source>
        <translation>صورة البلد</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Reload Countries</source>
        <translation>إعادة تحميل البلدان</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;لا شيء&gt;</translation>
    </message>
    <message>
        <source>No flag for %1</source>
        <translation>لا يوجد علم لـ %1</translation>
    </message>
    <message>
        <source>Flag of %1</source>
        <translation>علم %1</translation>
    </message>
    <message>
        <source>Enter shows it at full size</source>
        <translation>اضغط Enter لعرضه بالحجم الكامل</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ت&amp;حرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>Map</source>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>This database holds no map shapes, so no country can be shown on the map.
Import the World Factbook again with the world atlas to add them.</source>
        <translation>لا تحتوي قاعدة البيانات هذه على أشكال للخريطة، لذا لا يمكن عرض أي بلد على الخريطة.
استورد كتاب حقائق العالم مرة أخرى مع أطلس العالم لإضافتها.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>العالم</translation>
    </message>
    <message>
        <source>The world</source>
        <translation>العالم</translation>
    </message>
    <message>
        <source>%1: not on the map</source>
        <translation>%1: غير موجود على الخريطة</translation>
    </message>
    <message>
        <source>%1: the whole world</source>
        <translation>%1: العالم كله</translation>
    </message>
    <message>
        <source>%1: its %2 member countries</source>
        <translation>%1: الدول الأعضاء فيه (%2)</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1، في %2</translation>
    </message>
    <message>
        <source>Map - %1</source>
        <translation>الخريطة - %1</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>لا يمكن عرض الخريطة.
%1</translation>
    </message>
    <message>
        <source>Wheel or + and - to zoom, drag or arrow keys to move, 0 to return</source>
        <translation>العجلة أو + و- للتكبير، السحب أو مفاتيح الأسهم للتحريك، 0 للرجوع</translation>
    </message>
</context>
<context>
    <name>frmRank</name>
    <message>
        <source>Rank by %1</source>
        <translation>الترتيب حسب %1</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Export &amp;Map...</source>
        <translation>تصدير ال&amp;خريطة...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>World</source>
        <translation>العالم</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>الم&amp;نطقة:</translation>
    </message>
    <message>
        <source>Rank by %1 in %2</source>
        <translation>الترتيب حسب %1 (%2)</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>لا يمكن عرض الخريطة.
%1</translation>
    </message>
</context>
</TS>
