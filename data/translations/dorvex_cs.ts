<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>není obrazovka, na které by šlo zobrazit okno</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>X displej &apos;%1&apos; není dostupný</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>není nastaven žádný displej (DISPLAY je prázdná)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>nelze otevřít okno: %1; spusťte program pomocí &apos;xvfb-run -a&apos; nebo s &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 není den zobrazeného měsíce, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Následující měsíc</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Předchozí rok</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Následující rok</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, dnes</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Napište datum a kalendář na něj přejde. Alt+M: seznam měsíců. Alt+Y: rok. Ctrl+Home: dnes.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Vybrat měsíc (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Seznam měsíců otevřete kliknutím nebo klávesou Alt+M.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Zadat rok (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Rok zadáte kliknutím nebo klávesou Alt+Y, šipkami nahoru a dolů ho posunete.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Měsíce</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Šipky nahoru a dolů mění rok; Enter vrátí zpět na dny, Escape změnu zruší.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Zadejte datum jako %1 nebo %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Zadejte datum jako %1, %2 nebo %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter datum zobrazí, Escape vrátí zpět na dny.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>týden %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, nedostupné</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Zadejte čas, nebo ho posouvejte šipkami nahoru a dolů po %1 min; Enter nebo Ctrl+Enter výběr dokončí.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Zadejte čas jako %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 v den %2 neexistuje: hodiny přeskočí z %3 rovnou na %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 není podporováno: okna si zachovávají svou velikost a umisťují se sama.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Neznámý přepínač %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Neočekávaný argument %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Neočekávaná hodnota po %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Chybí hodnota po %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Aktuální datum - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>Rok %1 leží mimo podporovaná data, 01-01-1000 až 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>Místní čas není k dispozici.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Formát obsahuje bajt NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 není převod data.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 je širší než %2 znaků.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Datum nelze v tomto formátu zapsat.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>spojení s X serverem bylo ztraceno.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>spojení s kompozitorem Waylandu bylo ztraceno.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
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
        <translation>Dnešní datum leží mimo data, která kalendář umí zobrazit: od 1. ledna 1000 do 31. prosince 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Vybráno: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Kalendář nelze otevřít: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Zobrazí jen kalendář; vypíše vybraný den a skončí</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>S --pick: otevře na datu DATE (YYYY-MM-DD nebo YYYYMMDD) místo dneška</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>S --pick: vypíše den podle tohoto vzoru strftime (výchozí %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>S --pick: první den, který lze vybrat</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>S --pick: poslední den, který lze vybrat</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>Jazyk a týden kalendáře (de_DE, he_IL, C); bez tohoto přepínače se --pick řídí LC_ALL, LC_TIME nebo LANG a hlavní okno si ponechá svůj anglický kalendář</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Vypíše tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Vypíše název a verzi a skončí</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 není datum od 1000-01-01 do 9999-12-31; zapište je jako YYYY-MM-DD nebo YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 patří k --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 leží po --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 leží mimo --min a --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 není v knihovně C nainstalováno; vytvořte je příkazem &apos;sudo dpkg-reconfigure locales&apos; nebo &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 neoznačuje žádné národní prostředí, které mají Qt i knihovna C.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>národní prostředí %1 chybí v knihovně C nebo v Qt; kalendář i vypsaný den používají %2.</translation>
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
Vlastní přepínače Qt, například -platform offscreen nebo -display :1, fungují jako v každém programu Qt.
Návratový kód:
  0  hotovo; s --pick byl vybraný den vypsán
  1  --pick skončil bez dne (Escape nebo zavření okna)
  2  chybný přepínač nebo hodnota, nešlo zobrazit žádné okno, nebo se ztratilo spojení s okenním systémem
  3  výstup nešlo zapsat (s --pick: den byl vybrán, ale je ztracen)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Titulek okna: hlavního okna, nebo s --pick okna kalendáře</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>S --pick: zobrazí u každého řádku číslo týdne podle ISO 8601</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>S --pick: zobrazí TEXT jako výzvu nad kalendářem</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Použití: dorvex [OPTION]...
Výběr data: bez přepínačů otevře své hlavní okno; „Select Date“ otevře kalendář.

Přepínače:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>S --pick: vybrat dva dny, konce rozsahu; vypsat oba, dřívější první</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>S --pick: vybrat libovolné dny, pak Hotovo (Ctrl+Enter); vypsat každý, v pořadí data</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 a --%2 se navzájem vylučují.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Příklady: první a poslední den cesty, pak dny rozpisu služeb:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Označit dny uvedené v FILE i s jejich poznámkami: řádky s datem a poznámkou, nebo soubor iCalendar; - čte standardní vstup. Řádek s &apos;!&apos; před datem nebo událost v kategorii CLOSED svůj den uzavře</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Dny v týdnu, které nelze vybrat: mon, tue, wed, thu, fri, sat, sun, oddělené čárkami</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Data, která nelze vybrat: YYYY-MM-DD, oddělená čárkami, nebo @FILE s jedním datem na řádek</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>S --pick: otevře na N. dni měsíce (1 až 31); bez ní na dnešním dni nebo dni z --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>S --pick: otevře na měsíci N (1 až 12); bez ní na dnešním měsíci nebo měsíci z --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>S --pick: otevře v roce N; bez ní v letošním roce nebo roce z --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>S --pick: po SECONDS sekundách zavře kalendář a nic nevypíše (stav 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 není celé číslo od %3 do %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 leží za koncem %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  čas z --timeout vypršel dřív, než byl vybrán den; nic nebylo vypsáno
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>S --pick: vybere i denní dobu, počínaje HH:MM (bez hodnoty od teď); FORMAT pak zapíše místní čas, výchozí je %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>S --time: šipky nahoru a dolů posouvají čas po N minutách (výchozí 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step patří k --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 není denní doba; zapište ji jako HH:MM, od 00:00 do 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>S --range: dovolit, aby rozsah přecházel přes dny, které nelze vybrat (jeho konce takovými dny být nemohou)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed patří k --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Zobrazený kalendářní systém: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese nebo locale, ten, kterému dává přednost národní prostředí (výchozí pro --pick; hlavní okno má gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>S --pick: vypsat den podle tohoto vzoru CLDR (například y/MM/dd) v zobrazeném kalendářním systému</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 neoznačuje žádný kalendářní systém; zadejte gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese nebo locale.</translation>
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
        <translation>&amp;Opakovat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Není vybrán žádný den</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>Vybrán 1 den</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>Vybrané dny: %1</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, začátek rozsahu</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, konec rozsahu</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, v rozsahu</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, vybrán</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, jeden den</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>Od %1 do %2, dnů: %3</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Rozsah nemůže přecházet přes den, který nelze vybrat.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>její zásuvný modul z balíčku Debianu qt6-wayland není nainstalován</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>její zásuvný modul není nainstalován</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>její zásuvný modul se nespustil</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>nespustila se</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>výchozí platformou okenního systému</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>platformou %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>nelze otevřít okno s %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, ani s %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; spusťte program na pracovní ploše, pomocí &apos;xvfb-run -a&apos; nebo s &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 není datum. Zadejte je jako %2 nebo %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 není datum. Zadejte je jako %2, %3 nebo %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Den %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: zadejte rok všemi čtyřmi číslicemi.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: kalendář zahrnuje roky %2 až %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 je před prvním povoleným dnem, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 je po posledním povoleném dni, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Zkuste &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>nápovědu</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>verzi</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>dnešní datum nelze zobrazit (%1); zadejte nějaké pomocí --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>data</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, řádek %2: %3 není datum od 1000-01-01 do 9999-12-31; zapište je jako YYYY-MM-DD nebo YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 není den v týdnu; zapište mon, tue, wed, thu, fri, sat nebo sun, oddělené čárkami.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, událost %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>nemá začátek (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>začíná mimo rozsah 1000-01-01 až 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: neobsahuje žádný kalendář iCalendar (BEGIN:VCALENDAR až END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardní vstup</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 nelze přečíst: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>Kalendář %1 není k dispozici.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 není vzor data CLDR.</translation>
    </message>
</context>
</TS>
