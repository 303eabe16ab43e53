<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutLaunchers</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
    <message>
        <source>There was an error when trying to start your browswer.</source>
        <translation>Ocorreu um erro ao tentar iniciar o seu navegador.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>Envie perguntas, comentários e sugestões para:</translation>
    </message>
    <message>
        <source>Country Count: %1</source>
        <translation>Número de países: %1</translation>
    </message>
    <message>
        <source>All information contained within is property of the CIA and all accuracy is</source>
        <translation>Todas as informações aqui contidas são propriedade da CIA, e a sua exatidão</translation>
    </message>
    <message>
        <source>a direct result of CIA compilation of this information. Pellwick Software</source>
        <translation>resulta inteiramente da compilação feita pela CIA. A Pellwick Software</translation>
    </message>
    <message>
        <source>has only built this application to better display the given information.</source>
        <translation>apenas criou este aplicativo para apresentar melhor essas informações.</translation>
    </message>
    <message>
        <source>Neither this program nor its information content is for sale.</source>
        <translation>Nem este programa nem o seu conteúdo estão à venda.</translation>
    </message>
    <message>
        <source>The information contained in this program was taken off the CIA World</source>
        <translation>As informações deste programa foram tiradas do site do CIA World</translation>
    </message>
    <message>
        <source>FactBook Site. This site can be found at the following internet address:</source>
        <translation>Factbook. Esse site pode ser encontrado no seguinte endereço:</translation>
    </message>
</context>
<context>
    <name>AxisScale</name>
    <message>
        <source>A logarithmic axis needs values; there are none.</source>
        <translation>Um eixo logarítmico precisa de valores; não há nenhum.</translation>
    </message>
    <message numerus="yes">
        <source>A logarithmic axis needs values above zero; %n value(s) are zero or less, so the axis is linear.</source>
        <translation>
            <numerusform>Um eixo logarítmico precisa de valores acima de zero; valores iguais ou abaixo de zero: %n, por isso o eixo é linear.</numerusform>
            <numerusform>Um eixo logarítmico precisa de valores acima de zero; valores iguais ou abaixo de zero: %n, por isso o eixo é linear.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BubbleChart</name>
    <message>
        <source>Bubble chart</source>
        <translation>Gráfico de bolhas</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 em função de %2</translation>
    </message>
    <message>
        <source>, bubble areas by %1</source>
        <translation>, áreas das bolhas por %1</translation>
    </message>
    <message numerus="yes">
        <source>, colours by region; %n countries shown.</source>
        <translation>
            <numerusform>, cores por região; países mostrados: %n.</numerusform>
            <numerusform>, cores por região; países mostrados: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> The table of values lists them.</source>
        <translation> A tabela de valores os lista.</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>não informado</translation>
    </message>
    <message>
        <source> (logarithmic)</source>
        <translation> (logarítmico)</translation>
    </message>
    <message>
        <source>No country gives both of these facts.</source>
        <translation>Nenhum país fornece esses dois dados.</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiões</translation>
    </message>
    <message>
        <source>Bubble areas: %1</source>
        <translation>Áreas das bolhas: %1</translation>
    </message>
</context>
<context>
    <name>BubblePage</name>
    <message>
        <source>(all alike)</source>
        <translation>(todas iguais)</translation>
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
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiões</translation>
    </message>
    <message>
        <source>Values of the bubble chart</source>
        <translation>Valores do gráfico de bolhas</translation>
    </message>
    <message>
        <source>Some values are zero or less.</source>
        <translation>Alguns valores são zero ou menores.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 em função de %2</translation>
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
        <translation>Exportar o gráfico</translation>
    </message>
</context>
<context>
    <name>ChoroplethView</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sem valor</translation>
    </message>
    <message>
        <source>Map of the ranking</source>
        <translation>Mapa da classificação</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1: sem valor</translation>
    </message>
    <message>
        <source>%1: %2 (rank %3)</source>
        <translation>%1: %2 (posição %3)</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>%1 and over</source>
        <translation>%1 ou mais</translation>
    </message>
    <message numerus="yes">
        <source>The countries coloured in %n classes; the ranking list holds the same values.</source>
        <translation>
            <numerusform>Os países coloridos em %n classe; a lista da classificação contém os mesmos valores.</numerusform>
            <numerusform>Os países coloridos em %n classes; a lista da classificação contém os mesmos valores.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassicError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome ou número de arquivo inválido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erro de E/S no dispositivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho ou arquivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variável de objeto ou variável do bloco With não definida</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Uso inválido de Null</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
</context>
<context>
    <name>CompareFeature</name>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Co&amp;mparar com...</translation>
    </message>
    <message>
        <source>Compare %1 With</source>
        <translation>Comparar %1 com</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Exportar a comparação</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Visualizar impressão - %1</translation>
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
        <translation> (o maior)</translation>
    </message>
    <message>
        <source> (smallest)</source>
        <translation> (o menor)</translation>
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
        <translation>Fechar</translation>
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
        <translation> (território dependente)</translation>
    </message>
    <message>
        <source> (group of countries, not ranked)</source>
        <translation> (grupo de países, sem classificação)</translation>
    </message>
    <message>
        <source> (ocean, not ranked)</source>
        <translation> (oceano, sem classificação)</translation>
    </message>
    <message>
        <source> (not a country, not ranked)</source>
        <translation> (não é um país, sem classificação)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Arquivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imagens SVG (*.svg)</translation>
    </message>
    <message>
        <source>A folder of that name is already there.</source>
        <translation>Já existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>Não foi possível salvar o arquivo:</translation>
    </message>
    <message>
        <source>Nothing was written. Choose another folder, or make room on the disk, and try again.</source>
        <translation>Nada foi gravado. Escolha outra pasta ou libere espaço no disco e tente novamente.</translation>
    </message>
    <message>
        <source>The name is a link to %1, which is not there; a link is followed only to an existing file.</source>
        <translation>O nome é um link para %1, que não existe; um link só é seguido até um arquivo existente.</translation>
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
        <translation>&amp;Visualizar impressão...</translation>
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
        <translation>Visualizar impressão - %1</translation>
    </message>
</context>
<context>
    <name>FindFeature</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Módulo: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Procedimento: %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>History chart</source>
        <translation>Gráfico de evolução</translation>
    </message>
    <message>
        <source>%1 over the years for %2. The table of values lists them.</source>
        <translation>%1 ao longo dos anos para %2. A tabela de valores os lista.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Values over the years</source>
        <translation>Valores ao longo dos anos</translation>
    </message>
    <message>
        <source>Country to add</source>
        <translation>País a adicionar</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;dicionar</translation>
    </message>
    <message>
        <source>&amp;Remove Added</source>
        <translation>&amp;Remover os adicionados</translation>
    </message>
    <message>
        <source>Add a &amp;country:</source>
        <translation>Adicionar um &amp;país:</translation>
    </message>
    <message>
        <source>Select a row of the page to see its fact over the years.</source>
        <translation>Selecione uma linha da página para ver a evolução ao longo dos anos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a figure; it has no history.</source>
        <translation>“%1” não é um número; não há evolução.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given for one year only; it has no history.</source>
        <translation>“%1” é informado para um único ano; não há evolução.</translation>
    </message>
    <message>
        <source>%1 gives &quot;%2&quot; for no year.</source>
        <translation>%1 não informa “%2” para nenhum ano.</translation>
    </message>
    <message>
        <source>This country</source>
        <translation>Este país</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Evolução</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Evolução de %1</translation>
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
        <translation>os seus bytes não formam um contorno</translation>
    </message>
    <message>
        <source>The outline is damaged: %1</source>
        <translation>O contorno está danificado: %1</translation>
    </message>
    <message>
        <source>more than %1 rings</source>
        <translation>mais de %1 anéis</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>mais de %1 pontos</translation>
    </message>
    <message>
        <source>a point lies off the globe</source>
        <translation>um ponto fica fora do globo</translation>
    </message>
    <message>
        <source>%1 rings, more than the limit of %2</source>
        <translation>%1 anéis, acima do limite de %2</translation>
    </message>
    <message>
        <source>%1 points, more than the limit of %2</source>
        <translation>%1 pontos, acima do limite de %2</translation>
    </message>
    <message>
        <source>The member list is damaged: %1</source>
        <translation>A lista de membros está danificada: %1</translation>
    </message>
    <message>
        <source>%1 characters, more than the limit of %2</source>
        <translation>%1 caracteres, acima do limite de %2</translation>
    </message>
    <message>
        <source>“%1” is not an Id</source>
        <translation>“%1” não é um Id</translation>
    </message>
    <message>
        <source>more than %1 members</source>
        <translation>mais de %1 membros</translation>
    </message>
    <message>
        <source>row Id %1</source>
        <translation>linha com Id %1</translation>
    </message>
    <message>
        <source>row of %1, Id %2</source>
        <translation>linha de %1, Id %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>A stored map shape cannot be read (%1): %2</source>
        <translation>Não é possível ler uma forma de mapa guardada (%1): %2</translation>
    </message>
</context>
<context>
    <name>NameSwitch</name>
    <message>
        <source>Country Names in &amp;English</source>
        <translation>Nomes dos países em &amp;inglês</translation>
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
        <translation>&amp;Valor inteiro</translation>
    </message>
    <message>
        <source>Full-Size &amp;Picture</source>
        <translation>&amp;Imagem em tamanho real</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>&amp;Próxima aba</translation>
    </message>
    <message>
        <source>P&amp;revious Tab</source>
        <translation>Aba a&amp;nterior</translation>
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
        <translation>[… %1 em %2 não são impressos. A janela de detalhes mostra o valor inteiro.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>mais %Ln caractere</numerusform>
            <numerusform>mais %Ln caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>mais %Ln linha</numerusform>
            <numerusform>mais %Ln linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n more sheets not printed)</source>
        <translation>
            <numerusform> (mais %n folha não impressa)</numerusform>
            <numerusform> (mais %n folhas não impressas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperLibrary</name>
    <message>
        <source>The printing module could not be loaded (%1). Reinstall the program to print or to save SVG pictures.</source>
        <translation>Não foi possível carregar o módulo de impressão (%1). Reinstale o programa para imprimir ou salvar imagens SVG.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagem</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>Imagem inválida: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>the picture is %1, %2 pixels in all; the limit is %3 pixels</source>
        <translation>a imagem tem %1, %2 pixels no total; o limite é de %3 pixels</translation>
    </message>
    <message>
        <source>the picture is %1 and needs %2 MB of memory; the limit is %3 MB</source>
        <translation>a imagem tem %1 e precisa de %2 MB de memória; o limite é de %3 MB</translation>
    </message>
    <message>
        <source>the JPEG picture is %1 in %2 scans, too much work to decode; the limit is %3 pixels × scans, this picture needs %4</source>
        <translation>a imagem JPEG tem %1 em %2 varreduras, trabalho demais para decodificar; o limite é de %3 pixels × varreduras, esta imagem precisa de %4</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>o arquivo tem mais de %1 MB</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>%1 pictures are not shown</source>
        <translation>imagens %1 não são exibidas</translation>
    </message>
    <message>
        <source>the PNG file is damaged</source>
        <translation>o arquivo PNG está danificado</translation>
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
        <translation>Arquivo não encontrado</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmar Salvar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>RankFeature</name>
    <message>
        <source>&amp;Rank by This Field</source>
        <translation>&amp;Classificar por este campo</translation>
    </message>
    <message>
        <source>Export Ranking</source>
        <translation>Exportar a classificação</translation>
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
        <translation>Posição</translation>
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
        <translation>Por extenso</translation>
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
        <translation>Austrália e Oceania</translation>
    </message>
    <message>
        <source>Central America and the Caribbean</source>
        <translation>América Central e Caribe</translation>
    </message>
    <message>
        <source>Central Asia</source>
        <translation>Ásia Central</translation>
    </message>
    <message>
        <source>East and Southeast Asia</source>
        <translation>Leste e Sudeste Asiático</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Oriente Médio</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>South Asia</source>
        <translation>Sul da Ásia</translation>
    </message>
    <message>
        <source>Oceans</source>
        <translation>Oceanos</translation>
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
        <translation>tri</translation>
    </message>
    <message>
        <source>billion</source>
        <translation>bi</translation>
    </message>
    <message>
        <source>million</source>
        <translation>mi</translation>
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
        <translation>Guias anteriores</translation>
    </message>
    <message>
        <source>Later tabs</source>
        <translation>Guias seguintes</translation>
    </message>
</context>
<context>
    <name>WholeTextEdit</name>
    <message>
        <source>[… %1 in %2 are not shown here. Select all (Ctrl+A) and copy (Ctrl+C) to get the whole value.]</source>
        <translation>[… %1 em %2 não são exibidos aqui. Selecione tudo (Ctrl+A) e copie (Ctrl+C) para obter o valor inteiro.]</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more characters</source>
        <translation>
            <numerusform>mais %Ln caractere</numerusform>
            <numerusform>mais %Ln caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more lines</source>
        <translation>
            <numerusform>mais %Ln linha</numerusform>
            <numerusform>mais %Ln linhas</numerusform>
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
        <translation>Informações do &amp;sistema...</translation>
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
        <translation>&amp;Bolhas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Evolução</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare %1 with %2</source>
        <translation>Comparar %1 com %2</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Facts side by side</source>
        <translation>Dados lado a lado</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove Country</source>
        <translation>&amp;Remover país</translation>
    </message>
    <message>
        <source>Add a country or a region</source>
        <translation>Adicionar um país ou uma região</translation>
    </message>
    <message>
        <source>a country, or a region such as “all of South America”</source>
        <translation>um país, ou uma região como “América do Sul”</translation>
    </message>
    <message>
        <source>Add &amp;country:</source>
        <translation>Adicionar &amp;país:</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No country or region is called “%1”.</source>
        <translation>Nenhum país ou região se chama “%1”.</translation>
    </message>
    <message>
        <source>At most %1 countries are compared; %2 added.</source>
        <translation>São comparados no máximo %1 países; %2 adicionados.</translation>
    </message>
    <message numerus="yes">
        <source>%n countries added.</source>
        <translation>
            <numerusform>%n país adicionado.</numerusform>
            <numerusform>%n países adicionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least %1 countries are compared.</source>
        <translation>São comparados pelo menos %1 países.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 removido.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Add to &amp;History</source>
        <translation>Adicionar à e&amp;volução</translation>
    </message>
    <message>
        <source>Shows these countries in the chart window&apos;s history of a fact</source>
        <translation>Mostra estes países na evolução de um dado na janela de gráficos</translation>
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
        <translation>O quê</translation>
    </message>
    <message>
        <source>&amp;This tab (%1)</source>
        <translation>&amp;Esta aba (%1)</translation>
    </message>
    <message>
        <source>&amp;Every tab</source>
        <translation>&amp;Todas as abas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;CSV, for a spreadsheet</source>
        <translation>&amp;CSV, para uma planilha</translation>
    </message>
    <message>
        <source>&amp;HTML page, with the flag</source>
        <translation>Página &amp;HTML, com a bandeira</translation>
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
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Country &amp;name:</source>
        <translation>&amp;Nome do país:</translation>
    </message>
    <message>
        <source>Countries found</source>
        <translation>Países encontrados</translation>
    </message>
    <message>
        <source>No country is called “%1” or has a name containing it.</source>
        <translation>Nenhum país se chama “%1” nem tem um nome que o contenha.</translation>
    </message>
</context>
<context>
    <name>frmFullPic</name>
    <message>
        <source>Shown at %1 % of its size (%2 × %3 pixels) to fit the screen</source>
        <translation>Exibida a %1 % do seu tamanho (%2 × %3 pixels) para caber na tela</translation>
    </message>
    <message>
        <source>%1 (shown at %2 %)</source>
        <translation>%1 (exibido a %2 %)</translation>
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
        <translation>Dados</translation>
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
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Country picture</source>
        <translation>Imagem do país</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Reload Countries</source>
        <translation>Recarregar os países</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
    <message>
        <source>No flag for %1</source>
        <translation>Sem bandeira para %1</translation>
    </message>
    <message>
        <source>Flag of %1</source>
        <translation>Bandeira de %1</translation>
    </message>
    <message>
        <source>Enter shows it at full size</source>
        <translation>Enter a mostra em tamanho real</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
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
        <translation>Este banco de dados não contém contornos de mapa, então nenhum país pode ser mostrado no mapa.
Importe o World Factbook novamente com o atlas mundial para adicioná-los.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>The world</source>
        <translation>O mundo</translation>
    </message>
    <message>
        <source>%1: not on the map</source>
        <translation>%1: não está no mapa</translation>
    </message>
    <message>
        <source>%1: the whole world</source>
        <translation>%1: o mundo inteiro</translation>
    </message>
    <message>
        <source>%1: its %2 member countries</source>
        <translation>%1: os seus %2 países-membros</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, em %2</translation>
    </message>
    <message>
        <source>Map - %1</source>
        <translation>Mapa - %1</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>Não é possível mostrar o mapa.
%1</translation>
    </message>
    <message>
        <source>Wheel or + and - to zoom, drag or arrow keys to move, 0 to return</source>
        <translation>Roda ou + e - para ampliar, arrastar ou setas para mover, 0 para voltar</translation>
    </message>
</context>
<context>
    <name>frmRank</name>
    <message>
        <source>Rank by %1</source>
        <translation>Classificação por %1</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Export &amp;Map...</source>
        <translation>Exportar &amp;mapa...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Re&amp;gião:</translation>
    </message>
    <message>
        <source>Rank by %1 in %2</source>
        <translation>Classificação por %1 (%2)</translation>
    </message>
    <message>
        <source>The map cannot be shown.
%1</source>
        <translation>Não é possível mostrar o mapa.
%1</translation>
    </message>
</context>
</TS>
