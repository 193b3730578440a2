<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>geen scherm om een venster op te tonen</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>het X-beeldscherm &apos;%1&apos; is niet bereikbaar</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>er is geen beeldscherm ingesteld (DISPLAY is leeg)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>kan geen venster openen: %1; start het onder &apos;xvfb-run -a&apos; of met &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 is geen dag van de getoonde maand, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorig jaar</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Volgend jaar</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, vandaag</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Typ een datum om erheen te gaan. Alt+M: de lijst met maanden. Alt+Y: het jaar. Ctrl+Home: vandaag.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Maand kiezen (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Klik of druk op Alt+M voor de lijst met maanden.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Jaar typen (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Klik of druk op Alt+Y om het jaar te typen, of verander het met pijl-omhoog en pijl-omlaag.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Maanden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Pijl-omhoog en pijl-omlaag veranderen het jaar; Enter gaat terug naar de dagen, Escape maakt het ongedaan.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Typ een datum als %1 of %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Typ een datum als %1, %2 of %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter toont hem, Escape gaat terug naar de dagen.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>week %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, niet beschikbaar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Typ de tijd, of verander hem met pijl-omhoog en pijl-omlaag in stappen van %1 min; Enter of Ctrl+Enter rondt de keuze af.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Typ de tijd als %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 bestaat niet op %2: de klokken springen van %3 meteen naar %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 wordt niet ondersteund: de vensters houden hun grootte en plaatsen zichzelf.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Onbekende optie %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Onverwacht argument %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Onverwachte waarde na %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Ontbrekende waarde na %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Huidige datum - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>Het jaar %1 valt buiten de ondersteunde datums, 01-01-1000 tot 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>De lokale tijd is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Het formaat bevat een NUL-byte.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 is geen conversie van een datum.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 is breder dan %2 tekens.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>De datum kon niet in dat formaat worden geschreven.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>de verbinding met de X-server is verbroken.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>de verbinding met de Wayland-compositor is verbroken.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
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
        <translation>De datum van vandaag valt buiten de datums die de kalender kan tonen: 1 januari 1000 tot 31 december 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gekozen: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>De kalender kon niet worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Alleen de kalender tonen; de gekozen dag afdrukken en afsluiten</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>Met --pick: openen op DATE (YYYY-MM-DD of YYYYMMDD) in plaats van vandaag</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>Met --pick: de dag afdrukken volgens dit strftime-patroon (standaard %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>Met --pick: de eerste dag die gekozen kan worden</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>Met --pick: de laatste dag die gekozen kan worden</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>De taal en week van de kalender (de_DE, he_IL, C); zonder deze optie volgt --pick LC_ALL, LC_TIME of LANG en houdt het hoofdvenster zijn Engelse kalender</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Naam en versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 is geen datum van 1000-01-01 tot 9999-12-31; schrijf hem als YYYY-MM-DD of YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 hoort bij --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 ligt na --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 ligt buiten --min en --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 is niet geïnstalleerd in de C-bibliotheek; maak hem aan met &apos;sudo dpkg-reconfigure locales&apos; of &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 noemt geen locale die zowel Qt als de C-bibliotheek heeft.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>de locale %1 ontbreekt in de C-bibliotheek of in Qt; de kalender en de geschreven dag gebruiken %2.</translation>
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
De eigen opties van Qt, zoals -platform offscreen of -display :1, werken als in elk Qt-programma.
Afsluitstatus:
  0  klaar; met --pick is de gekozen dag geschreven
  1  --pick eindigde zonder dag (Escape, of het venster werd gesloten)
  2  een verkeerde optie of waarde, er kon geen venster worden getoond, of de verbinding met het venstersysteem ging verloren
  3  de uitvoer kon niet worden geschreven (met --pick: er is een dag gekozen, maar die is verloren)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>De venstertitel: die van het hoofdvenster, of met --pick die van het kalendervenster</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>Met --pick: het ISO 8601-weeknummer van elke rij tonen</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>Met --pick: TEXT als aanwijzing boven de kalender tonen</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Gebruik: dorvex [OPTION]...
Een datumkiezer: zonder opties opent hij zijn hoofdvenster; ‘Select Date’ opent een kalender.

Opties:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>Met --pick: twee dagen kiezen, de grenzen van een periode; beide afdrukken, de vroegste eerst</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>Met --pick: willekeurige dagen kiezen, dan Klaar (Ctrl+Enter); elk afdrukken, op datum</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 en --%2 sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Voorbeelden: de eerste en laatste dag van een reis, daarna de dagen van een rooster:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Markeer de dagen die FILE noemt, met hun notities: regels met een datum en een notitie, of een iCalendar-bestand; - leest de standaardinvoer. Een regel met een &apos;!&apos; voor de datum, of een afspraak in de categorie CLOSED, sluit die dag</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Weekdagen die niet gekozen kunnen worden: mon, tue, wed, thu, fri, sat, sun, gescheiden door komma&apos;s</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Datums die niet gekozen kunnen worden: YYYY-MM-DD, gescheiden door komma&apos;s, of @FILE met één per regel</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>Met --pick: openen op dag N van de maand (1 tot en met 31); zonder de dag van vandaag of van --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>Met --pick: openen op maand N (1 tot en met 12); zonder de maand van vandaag of van --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>Met --pick: openen in het jaar N; zonder het jaar van vandaag of van --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>Met --pick: de kalender na SECONDS seconden sluiten zonder iets af te drukken (status 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 is geen geheel getal van %3 tot en met %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 ligt na het einde van %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  de tijd van --timeout was om voordat een dag gekozen werd; er is niets geschreven
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>Met --pick: ook een tijd kiezen, vanaf HH:MM (zonder waarde vanaf nu); FORMAT schrijft dan de lokale tijd, standaard als %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>Met --time: pijl-omhoog en pijl-omlaag veranderen de tijd in stappen van N minuten (standaard 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step hoort bij --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 is geen tijd van de dag; schrijf hem als HH:MM, van 00:00 tot en met 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>Met --range: een periode over dagen laten lopen die niet gekozen kunnen worden (de grenzen kunnen zulke dagen nog steeds niet zijn)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed hoort bij --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Het getoonde kalendersysteem: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese of locale, het systeem dat de locale verkiest (standaard bij --pick; het hoofdvenster houdt gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>Met --pick: de dag afdrukken volgens dit CLDR-patroon (zoals y/MM/dd) in het getoonde kalendersysteem</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 noemt geen kalendersysteem; geef gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese of locale.</translation>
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
        <translation>Opnieuw &amp;proberen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Geen dag gekozen</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 dag gekozen</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 dagen gekozen</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, begin van de periode</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, einde van de periode</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, in de periode</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, gekozen</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, één dag</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>Van %1 tot en met %2, %3 dagen</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Een periode kan niet over een dag lopen die niet gekozen kan worden.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>de plug-in ervan, in het Debian-pakket qt6-wayland, is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>de plug-in ervan is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>de plug-in ervan startte niet</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>het startte niet</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>het standaardplatform van het venstersysteem</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>het platform %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>kan geen venster openen met %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, noch met %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; start het op een bureaublad, onder &apos;xvfb-run -a&apos; of met &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 is geen datum. Typ hem als %2 of %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 is geen datum. Typ hem als %2, %3 of %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Dag %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: typ het jaar met alle vier cijfers.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: de jaren van de kalender lopen van %2 tot %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 ligt vóór de eerste toegestane dag, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 ligt na de laatste toegestane dag, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Probeer &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>de hulp</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>de versie</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>de datum van vandaag kan niet worden getoond (%1); geef er een op met --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>de datum</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>de datums</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, regel %2: %3 is geen datum van 1000-01-01 tot 9999-12-31; schrijf hem als YYYY-MM-DD of YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 is geen dag van de week; schrijf mon, tue, wed, thu, fri, sat of sun, gescheiden door komma&apos;s.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, afspraak %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>die heeft geen begin (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>die begint buiten 1000-01-01 tot 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: bevat geen iCalendar-agenda (BEGIN:VCALENDAR tot END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>kan %1 niet lezen: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>De kalender %1 is niet beschikbaar.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 is geen CLDR-datumpatroon.</translation>
    </message>
</context>
</TS>
