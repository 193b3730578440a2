<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>nenhuma tela onde mostrar uma janela</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>a tela X &apos;%1&apos; não pode ser acessada</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>nenhuma tela está definida (DISPLAY está vazia)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>não é possível abrir uma janela: %1; execute-o com &apos;xvfb-run -a&apos; ou com &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 não é um dia do mês exibido, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, hoje</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Digite uma data para ir até ela. Alt+M: a lista de meses. Alt+Y: o ano. Ctrl+Home: hoje.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Escolher o mês (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Clique ou pressione Alt+M para ver a lista de meses.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Digitar o ano (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Clique ou pressione Alt+Y para digitar o ano, ou mude-o com as setas para cima e para baixo.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>As setas para cima e para baixo mudam o ano; Enter volta aos dias, Escape desfaz a mudança.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Digite uma data como %1 ou %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Digite uma data como %1, %2 ou %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter mostra a data, Escape volta aos dias.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>semana %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, indisponível</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Digite a hora ou mude-a com as setas para cima e para baixo em passos de %1 min; Enter ou Ctrl+Enter conclui a escolha.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Digite a hora como %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 não existe em %2: os relógios passam de %3 direto para %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 não é suportado: as janelas mantêm seu tamanho e se posicionam sozinhas.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opção desconhecida %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argumento inesperado %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Valor inesperado após %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Falta um valor após %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Data atual - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>O ano %1 está fora das datas suportadas, de 01-01-1000 a 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>A hora local não está disponível.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>O formato contém um byte NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 não é uma conversão de data.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 é mais largo que %2 caracteres.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Não foi possível escrever a data nesse formato.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>a conexão com o servidor X foi perdida.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>a conexão com o compositor Wayland foi perdida.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
</context>
<context>
    <name>Dorvex</name>
    <message>
        <source>Today&apos;s date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.</source>
        <translation>A data de hoje está fora das datas que o calendário pode mostrar, de 1º de janeiro de 1000 a 31 de dezembro de 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Data escolhida: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Não foi possível abrir o calendário: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Mostra apenas o calendário; imprime o dia escolhido e sai</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>Com --pick: abre em DATE (YYYY-MM-DD ou YYYYMMDD) em vez de hoje</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>Com --pick: imprime o dia com este padrão do strftime (padrão %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>Com --pick: o primeiro dia que pode ser escolhido</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>Com --pick: o último dia que pode ser escolhido</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>O idioma e a semana do calendário (de_DE, he_IL, C); sem esta opção, --pick segue LC_ALL, LC_TIME ou LANG e a janela principal mantém seu calendário em inglês</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Mostra o nome e a versão e sai</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 não é uma data de 1000-01-01 a 9999-12-31; escreva-a como YYYY-MM-DD ou YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 só vale com --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 é posterior a --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 está fora de --min e --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 não está instalado na biblioteca C; gere-o com &apos;sudo dpkg-reconfigure locales&apos; ou &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 não indica nenhum local que o Qt e a biblioteca C tenham.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>o local %1 falta na biblioteca C ou no Qt; o calendário e o dia impresso usam %2.</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform offscreen or -display :1, work as in any Qt program.
Exit status:
  0  done; with --pick, the chosen day was written
  1  --pick ended without a day (Escape, or the window closed)
  2  a wrong option or value, no window could be shown, or the window system went away
  3  the output could not be written (with --pick: a day was chosen but is lost)
</source>
        <translation>
As opções próprias do Qt, como -platform offscreen ou -display :1, funcionam como em qualquer programa Qt.
Status de saída:
  0  concluído; com --pick, o dia escolhido foi escrito
  1  --pick terminou sem um dia (Escape, ou a janela foi fechada)
  2  uma opção ou um valor errado, nenhuma janela pôde ser mostrada, ou a conexão com o sistema de janelas foi perdida
  3  a saída não pôde ser escrita (com --pick: um dia foi escolhido, mas se perdeu)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>O título da janela: o da janela principal ou, com --pick, o da janela do calendário</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>Com --pick: mostra o número da semana ISO 8601 de cada linha</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>Com --pick: mostra TEXT como mensagem acima do calendário</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Uso: dorvex [OPTION]...
Um seletor de datas: sem opções, abre sua janela principal; &quot;Select Date&quot; abre um calendário.

Opções:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>Com --pick: escolher dois dias, as pontas de um intervalo; imprimir ambos, o anterior primeiro</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>Com --pick: escolher dias quaisquer e então Concluído (Ctrl+Enter); imprimir cada um, em ordem de data</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 e --%2 se excluem.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Exemplos: o primeiro e o último dia de uma viagem, depois os dias de uma escala:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Marcar os dias indicados em FILE, com suas notas: linhas com uma data e uma nota, ou um arquivo iCalendar; - lê a entrada padrão. Uma linha com &apos;!&apos; antes da data, ou um evento da categoria CLOSED, fecha o seu dia</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Dias da semana que não podem ser escolhidos: mon, tue, wed, thu, fri, sat, sun, separados por vírgulas</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Datas que não podem ser escolhidas: YYYY-MM-DD, separadas por vírgulas, ou @FILE com uma por linha</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>Com --pick: abre no dia N do mês (1 a 31); sem ele, o de hoje ou o de --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>Com --pick: abre no mês N (1 a 12); sem ele, o de hoje ou o de --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>Com --pick: abre no ano N; sem ele, o de hoje ou o de --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>Com --pick: fecha o calendário após SECONDS segundos sem imprimir nada (status 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 não é um número inteiro de %3 a %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 fica depois do fim de %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  o tempo de --timeout acabou antes de um dia ser escolhido; nada foi escrito
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>Com --pick: escolhe também uma hora do dia, a partir de HH:MM (sem valor, de agora); FORMAT então escreve a hora local, por padrão como %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>Com --time: as setas para cima e para baixo mudam a hora de N em N minutos (padrão 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step vai com --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 não é uma hora do dia; escreva-a como HH:MM, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>Com --range: deixar um intervalo passar por dias que não podem ser escolhidos (suas pontas continuam não podendo ser esses dias)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed vai com --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>O sistema de calendário mostrado: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese ou locale, o preferido pela localidade (o padrão de --pick; a janela principal usa gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>Com --pick: imprime o dia com este padrão CLDR (como y/MM/dd) no sistema de calendário mostrado</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 não nomeia nenhum sistema de calendário; informe gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese ou locale.</translation>
    </message>
    <message>
        <source>--native-format %1: %2</source>
        <translation>--native-format %1: %2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Nenhum dia escolhido</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 dia escolhido</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 dias escolhidos</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, início do intervalo</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, fim do intervalo</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, no intervalo</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, escolhido</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, um dia</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>De %1 a %2, %3 dias</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Um intervalo não pode passar por um dia que não pode ser escolhido.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>seu plugin, do pacote qt6-wayland do Debian, não está instalado</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>seu plugin não está instalado</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>seu plugin não iniciou</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>ela não iniciou</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>a plataforma de janelas padrão</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>a plataforma %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>não é possível abrir uma janela com %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, nem com %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; execute-o em um ambiente de desktop, com &apos;xvfb-run -a&apos; ou com &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 não é uma data. Digite-a como %2 ou %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 não é uma data. Digite-a como %2, %3 ou %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>O dia %1 não existe.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: digite o ano com os quatro dígitos.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: os anos do calendário vão de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 é anterior ao primeiro dia permitido, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 é posterior ao último dia permitido, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Tente &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>a ajuda</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>a versão</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>a data de hoje não pode ser mostrada (%1); informe uma com --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>a data</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>as datas</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, linha %2: %3 não é uma data de 1000-01-01 a 9999-12-31; escreva-a como YYYY-MM-DD ou YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 não é um dia da semana; escreva mon, tue, wed, thu, fri, sat ou sun, separados por vírgulas.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, evento %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>ele não tem início (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>ele começa fora de 1000-01-01 a 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: não contém nenhum calendário iCalendar (BEGIN:VCALENDAR a END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>não é possível ler %1: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>O calendário %1 não está disponível.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 não é um padrão de data CLDR.</translation>
    </message>
</context>
</TS>
