<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutLaunchers</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>系统信息当前不可用</translation>
    </message>
    <message>
        <source>There was an error when trying to start your browswer.</source>
        <translation>启动浏览器时出错。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>如有问题、意见和建议，请发送至：</translation>
    </message>
    <message>
        <source>Country Count: %1</source>
        <translation>国家数量：%1</translation>
    </message>
    <message>
        <source>All information contained within is property of the CIA and all accuracy is</source>
        <translation>此处包含的所有信息均归美国中央情报局（CIA）所有，其准确性</translation>
    </message>
    <message>
        <source>a direct result of CIA compilation of this information. Pellwick Software</source>
        <translation>完全取决于 CIA 对这些信息的汇编。Pellwick Software</translation>
    </message>
    <message>
        <source>has only built this application to better display the given information.</source>
        <translation>仅开发了本应用程序，以便更好地展示这些信息。</translation>
    </message>
    <message>
        <source>Neither this program nor its information content is for sale.</source>
        <translation>本程序及其信息内容均不出售。</translation>
    </message>
    <message>
        <source>The information contained in this program was taken off the CIA World</source>
        <translation>本程序中的信息取自 CIA《世界概况》</translation>
    </message>
    <message>
        <source>FactBook Site. This site can be found at the following internet address:</source>
        <translation>（World Factbook）网站。该网站的网址如下：</translation>
    </message>
</context>
<context>
    <name>AxisScale</name>
    <message>
        <source>A logarithmic axis needs values; there are none.</source>
        <translation>对数轴需要数值；但没有任何数值。</translation>
    </message>
    <message numerus="yes">
        <source>A logarithmic axis needs values above zero; %n value(s) are zero or less, so the axis is linear.</source>
        <translation>
            <numerusform>对数轴需要大于零的值；有 %n 个值小于或等于零，因此使用线性轴。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BubbleChart</name>
    <message>
        <source>Bubble chart</source>
        <translation>气泡图</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 对 %2</translation>
    </message>
    <message>
        <source>, bubble areas by %1</source>
        <translation>，气泡面积表示%1</translation>
    </message>
    <message numerus="yes">
        <source>, colours by region; %n countries shown.</source>
        <translation>
            <numerusform>，颜色表示地区；显示了 %n 个国家。</numerusform>
        </translation>
    </message>
    <message>
        <source> The table of values lists them.</source>
        <translation> 数值表中列出了这些值。</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>未提供</translation>
    </message>
    <message>
        <source> (logarithmic)</source>
        <translation>（对数）</translation>
    </message>
    <message>
        <source>No country gives both of these facts.</source>
        <translation>没有国家同时提供这两项数据。</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Bubble areas: %1</source>
        <translation>气泡面积：%1</translation>
    </message>
</context>
<context>
    <name>BubblePage</name>
    <message>
        <source>(all alike)</source>
        <translation>（全部相同）</translation>
    </message>
    <message>
        <source>&amp;Logarithmic</source>
        <translation>对数(&amp;L)</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic</source>
        <translation>对数(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>横轴(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>纵轴(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S)：</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Values of the bubble chart</source>
        <translation>气泡图的数值</translation>
    </message>
    <message>
        <source>Some values are zero or less.</source>
        <translation>部分数值小于或等于零。</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 对 %2</translation>
    </message>
</context>
<context>
    <name>ChartActions</name>
    <message>
        <source>C&amp;hart...</source>
        <translation>图表(&amp;H)...</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>导出图表</translation>
    </message>
</context>
<context>
    <name>ChoroplethView</name>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>无数值</translation>
    </message>
    <message>
        <source>Map of the ranking</source>
        <translation>排名地图</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1：无数值</translation>
    </message>
    <message>
        <source>%1: %2 (rank %3)</source>
        <translation>%1：%2（第 %3 名）</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>低于 %1</translation>
    </message>
    <message>
        <source>%1 and over</source>
        <translation>%1 及以上</translation>
    </message>
    <message numerus="yes">
        <source>The countries coloured in %n classes; the ranking list holds the same values.</source>
        <translation>
            <numerusform>各国按 %n 个等级着色；排名列表中的数值相同。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassicError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>下标越界</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>文件名或文件号错误</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>设备 I/O 错误</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>路径/文件访问错误</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>找不到路径</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>未设置对象变量或 With 块变量</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>无效使用 Null</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>应用程序定义或对象定义的错误</translation>
    </message>
</context>
<context>
    <name>CompareFeature</name>
    <message>
        <source>&amp;Compare With...</source>
        <translation>比较(&amp;C)...</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>比较 %1 与</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>导出比较</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>打印预览 - %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>打印 %1</translation>
    </message>
</context>
<context>
    <name>ComparedRow</name>
    <message>
        <source> (largest)</source>
        <translation> (最大)</translation>
    </message>
    <message>
        <source> (smallest)</source>
        <translation> (最小)</translation>
    </message>
</context>
<context>
    <name>ComparisonPrint</name>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
</context>
<context>
    <name>CopyPage</name>
    <message>
        <source>Copy &amp;Page</source>
        <translation>复制页面(&amp;P)</translation>
    </message>
</context>
<context>
    <name>EscapeCloses</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>FieldRanking</name>
    <message>
        <source> (dependency)</source>
        <translation>（属地）</translation>
    </message>
    <message>
        <source> (group of countries, not ranked)</source>
        <translation>（国家集团，不参与排名）</translation>
    </message>
    <message>
        <source> (ocean, not ranked)</source>
        <translation>（海洋，不参与排名）</translation>
    </message>
    <message>
        <source> (not a country, not ranked)</source>
        <translation>（非国家，不参与排名）</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML 文件 (*.html *.htm)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG 图片 (*.svg)</translation>
    </message>
    <message>
        <source>A folder of that name is already there.</source>
        <translation>该位置已有同名文件夹。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>无法保存文件：</translation>
    </message>
    <message>
        <source>Nothing was written. Choose another folder, or make room on the disk, and try again.</source>
        <translation>未写入任何内容。请选择其他文件夹或腾出磁盘空间，然后重试。</translation>
    </message>
    <message>
        <source>The name is a link to %1, which is not there; a link is followed only to an existing file.</source>
        <translation>该名称是指向 %1 的链接，但它不存在；链接只会指向已存在的文件。</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>导出 %1</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>打印 %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>打印预览 - %1</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>模块：%1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>过程：%1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>History chart</source>
        <translation>历史图表</translation>
    </message>
    <message>
        <source>%1 over the years for %2. The table of values lists them.</source>
        <translation>%2 历年的%1。数值表中列出了这些值。</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Values over the years</source>
        <translation>历年数值</translation>
    </message>
    <message>
        <source>Country to add</source>
        <translation>要添加的国家</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>添加(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Remove Added</source>
        <translation>移除已添加项(&amp;R)</translation>
    </message>
    <message>
        <source>Add a &amp;country:</source>
        <translation>添加国家(&amp;C)：</translation>
    </message>
    <message>
        <source>Select a row of the page to see its fact over the years.</source>
        <translation>选择页面中的一行，查看该项数据的历年变化。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a figure; it has no history.</source>
        <translation>“%1”不是数值，没有历史。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given for one year only; it has no history.</source>
        <translation>“%1”只有一年的数据，没有历史。</translation>
    </message>
    <message>
        <source>%1 gives &quot;%2&quot; for no year.</source>
        <translation>%1 没有任何年份的“%2”数据。</translation>
    </message>
    <message>
        <source>This country</source>
        <translation>本国</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>%1 的历史</translation>
    </message>
</context>
<context>
    <name>MapActions</name>
    <message>
        <source>&amp;Map</source>
        <translation>地图(&amp;M)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Map of %1</source>
        <translation>%1 地图</translation>
    </message>
</context>
<context>
    <name>MapFault</name>
    <message>
        <source>its bytes do not make an outline</source>
        <translation>其字节不能构成轮廓</translation>
    </message>
    <message>
        <source>The outline is damaged: %1</source>
        <translation>轮廓已损坏：%1</translation>
    </message>
    <message>
        <source>more than %1 rings</source>
        <translation>超过 %1 个环</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>超过 %1 个点</translation>
    </message>
    <message>
        <source>a point lies off the globe</source>
        <translation>有一个点位于地球之外</translation>
    </message>
    <message>
        <source>%1 rings, more than the limit of %2</source>
        <translation>%1 个环，超过上限 %2</translation>
    </message>
    <message>
        <source>%1 points, more than the limit of %2</source>
        <translation>%1 个点，超过上限 %2</translation>
    </message>
    <message>
        <source>The member list is damaged: %1</source>
        <translation>成员列表已损坏：%1</translation>
    </message>
    <message>
        <source>%1 characters, more than the limit of %2</source>
        <translation>%1 个字符，超过上限 %2</translation>
    </message>
    <message>
        <source>“%1” is not an Id</source>
        <translation>“%1”不是 Id</translation>
    </message>
    <message>
        <source>more than %1 members</source>
        <translation>超过 %1 个成员</translation>
    </message>
    <message>
        <source>row Id %1</source>
        <translation>Id 为 %1 的行</translation>
    </message>
    <message>
        <source>row of %1, Id %2</source>
        <translation>%1 的行，Id %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>A stored map shape cannot be read (%1): %2</source>
        <translation>无法读取已存储的地图形状（%1）：%2</translation>
    </message>
</context>
<context>
    <name>NameSwitch</name>
    <message>
        <source>Country Names in &amp;English</source>
        <translation>英文国家名称(&amp;E)</translation>
    </message>
</context>
<context>
    <name>PageKeys</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Whole &amp;Value</source>
        <translation>完整值(&amp;V)</translation>
    </message>
    <message>
        <source>Full-Size &amp;Picture</source>
        <translation>全尺寸图片(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>下一个标签页(&amp;N)</translation>
    </message>
    <message>
        <source>P&amp;revious Tab</source>
        <translation>上一个标签页(&amp;R)</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>[… %1 in %2 are not printed. The detail window shows the whole value.]</source>
        <translation>[… 未打印%2中的%1。详细信息窗口显示完整的值。]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>另外 %Ln 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more sheets not printed)</source>
        <translation>
            <numerusform>（另有 %n 页未打印）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperLibrary</name>
    <message>
        <source>The printing module could not be loaded (%1). Reinstall the program to print or to save SVG pictures.</source>
        <translation>无法加载打印模块(%1)。请重新安装本程序,以便打印或保存 SVG 图片。</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Export Picture</source>
        <translation>导出图片</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>无效图片：%1（%2）</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 像素</translation>
    </message>
    <message>
        <source>the picture is %1, %2 pixels in all; the limit is %3 pixels</source>
        <translation>图片为 %1，共 %2 像素；上限为 %3 像素</translation>
    </message>
    <message>
        <source>the picture is %1 and needs %2 MB of memory; the limit is %3 MB</source>
        <translation>图片为 %1，需要 %2 MB 内存；上限为 %3 MB</translation>
    </message>
    <message>
        <source>the JPEG picture is %1 in %2 scans, too much work to decode; the limit is %3 pixels × scans, this picture needs %4</source>
        <translation>JPEG 图片为 %1，共 %2 次扫描，解码工作量过大；上限为 %3 像素 × 扫描次数，此图片需要 %4</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>文件大于 %1 MB</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>不是图片</translation>
    </message>
    <message>
        <source>%1 pictures are not shown</source>
        <translation>不显示 %1 图片</translation>
    </message>
    <message>
        <source>the PNG file is damaged</source>
        <translation>PNG 文件已损坏</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Confirm Save As</source>
        <translation>确认另存为</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>RankFeature</name>
    <message>
        <source>&amp;Rank by This Field</source>
        <translation>按此字段排名(&amp;R)</translation>
    </message>
    <message>
        <source>Export Ranking</source>
        <translation>导出排名</translation>
    </message>
    <message>
        <source>%1 map</source>
        <translation>%1 地图</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>Rank</source>
        <translation>排名</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>In words</source>
        <translation>文字表述</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南极洲</translation>
    </message>
    <message>
        <source>Australia and Oceania</source>
        <translation>澳大利亚和大洋洲</translation>
    </message>
    <message>
        <source>Central America and the Caribbean</source>
        <translation>中美洲和加勒比地区</translation>
    </message>
    <message>
        <source>Central Asia</source>
        <translation>中亚</translation>
    </message>
    <message>
        <source>East and Southeast Asia</source>
        <translation>东亚和东南亚</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>中东</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>South Asia</source>
        <translation>南亚</translation>
    </message>
    <message>
        <source>Oceans</source>
        <translation>海洋</translation>
    </message>
    <message>
        <source>World</source>
        <translation>世界</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>trillion</source>
        <translation>万亿</translation>
    </message>
    <message>
        <source>billion</source>
        <translation>十亿</translation>
    </message>
    <message>
        <source>million</source>
        <translation>百万</translation>
    </message>
    <message>
        <source>thousand</source>
        <translation>千</translation>
    </message>
</context>
<context>
    <name>TabHeaders</name>
    <message>
        <source>Earlier tabs</source>
        <translation>前面的标签页</translation>
    </message>
    <message>
        <source>Later tabs</source>
        <translation>后面的标签页</translation>
    </message>
</context>
<context>
    <name>WholeTextEdit</name>
    <message>
        <source>[… %1 in %2 are not shown here. Select all (Ctrl+A) and copy (Ctrl+C) to get the whole value.]</source>
        <translation>[… 此处未显示%2中的%1。全选 (Ctrl+A) 并复制 (Ctrl+C) 可获得完整的值。]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>%Ln 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>另外 %Ln 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>&amp;Bubbles</source>
        <translation>气泡(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>历史(&amp;H)</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare %1 with %2</source>
        <translation>比较 %1 与 %2</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Facts side by side</source>
        <translation>并列对比的事实</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove Country</source>
        <translation>移除国家(&amp;R)</translation>
    </message>
    <message>
        <source>Add a country or a region</source>
        <translation>添加国家或地区</translation>
    </message>
    <message>
        <source>a country, or a region such as “all of South America”</source>
        <translation>国家，或地区，例如“南美洲”</translation>
    </message>
    <message>
        <source>Add &amp;country:</source>
        <translation>添加国家(&amp;C)：</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>No country or region is called “%1”.</source>
        <translation>没有名为“%1”的国家或地区。</translation>
    </message>
    <message>
        <source>At most %1 countries are compared; %2 added.</source>
        <translation>最多比较 %1 个国家；已添加 %2 个。</translation>
    </message>
    <message numerus="yes">
        <source>%n countries added.</source>
        <translation>
            <numerusform>已添加 %n 个国家。</numerusform>
        </translation>
    </message>
    <message>
        <source>At least %1 countries are compared.</source>
        <translation>至少比较 %1 个国家。</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>已移除 %1。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Add to &amp;History</source>
        <translation>添加到历史(&amp;H)</translation>
    </message>
    <message>
        <source>Shows these countries in the chart window&apos;s history of a fact</source>
        <translation>在图表窗口中显示这些国家某项数据的历史</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Export %1</source>
        <translation>导出 %1</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>&amp;This tab (%1)</source>
        <translation>此标签页（%1）(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Every tab</source>
        <translation>所有标签页(&amp;E)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>&amp;CSV, for a spreadsheet</source>
        <translation>CSV，用于电子表格(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;HTML page, with the flag</source>
        <translation>HTML 网页，带国旗(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>导出(&amp;X)...</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Country &amp;name:</source>
        <translation>国家名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Countries found</source>
        <translation>找到的国家</translation>
    </message>
    <message>
        <source>No country is called “%1” or has a name containing it.</source>
        <translation>没有名为“%1”或名称中包含它的国家。</translation>
    </message>
</context>
<context>
    <name>frmFullPic</name>
    <message>
        <source>Shown at %1 % of its size (%2 × %3 pixels) to fit the screen</source>
        <translation>按原尺寸的 %1%（%2 × %3 像素）显示，以适应屏幕</translation>
    </message>
    <message>
        <source>%1 (shown at %2 %)</source>
        <translation>%1（显示比例 %2%）</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Countries</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>事实</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Country picture</source>
        <translation>国家图片</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Reload Countries</source>
        <translation>重新加载国家</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>No flag for %1</source>
        <translation>%1 没有国旗</translation>
    </message>
    <message>
        <source>Flag of %1</source>
        <translation>%1 国旗</translation>
    </message>
    <message>
        <source>Enter shows it at full size</source>
        <translation>按 Enter 以全尺寸显示</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>This database holds no map shapes, so no country can be shown on the map.
Import the World Factbook again with the world atlas to add them.</source>
        <translation>此数据库不含地图形状，因此无法在地图上显示任何国家。
请连同世界地图集重新导入《世界概况》以添加地图形状。</translation>
    </message>
    <message>
        <source>World</source>
        <translation>世界</translation>
    </message>
    <message>
        <source>The world</source>
        <translation>世界</translation>
    </message>
    <message>
        <source>%1: not on the map</source>
        <translation>%1：不在地图上</translation>
    </message>
    <message>
        <source>%1: the whole world</source>
        <translation>%1：全世界</translation>
    </message>
    <message>
        <source>%1: its %2 member countries</source>
        <translation>%1：其 %2 个成员国</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1，位于%2</translation>
    </message>
    <message>
        <source>Map - %1</source>
        <translation>地图 - %1</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>无法显示地图。
%1</translation>
    </message>
    <message>
        <source>Wheel or + and - to zoom, drag or arrow keys to move, 0 to return</source>
        <translation>滚轮或 + 和 - 缩放，拖动或方向键移动，0 复原</translation>
    </message>
</context>
<context>
    <name>frmRank</name>
    <message>
        <source>Rank by %1</source>
        <translation>按 %1 排名</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>排名</translation>
    </message>
    <message>
        <source>Export &amp;Map...</source>
        <translation>导出地图(&amp;M)...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>World</source>
        <translation>世界</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>地区(&amp;G)：</translation>
    </message>
    <message>
        <source>Rank by %1 in %2</source>
        <translation>按%1排名（%2）</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>无法显示地图。
%1</translation>
    </message>
</context>
</TS>
