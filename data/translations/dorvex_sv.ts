<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>ingen skärm att visa ett fönster på</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>X-skärmen &apos;%1&apos; kan inte nås</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>ingen skärm är angiven (DISPLAY är tom)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>kan inte öppna ett fönster: %1; kör det under &apos;xvfb-run -a&apos; eller med &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 är ingen dag i den visade månaden, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Föregående månad</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nästa månad</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Föregående år</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Skift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nästa år</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Skift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, i dag</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Skriv ett datum för att gå till det. Alt+M: listan med månader. Alt+Y: året. Ctrl+Home: i dag.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Välj månad (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Klicka eller tryck på Alt+M för listan med månader.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Skriv året (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Klicka eller tryck på Alt+Y för att skriva året, eller stega det med uppåtpil och nedåtpil.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Månader</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Uppåtpil och nedåtpil stegar året; Enter går tillbaka till dagarna, Escape ångrar.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Skriv ett datum som %1 eller %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Skriv ett datum som %1, %2 eller %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter visar det, Escape går tillbaka till dagarna.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>vecka %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, inte tillgänglig</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Skriv tiden, eller stega den med uppåtpil och nedåtpil %1 min i taget; Enter eller Ctrl+Enter avslutar valet.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Skriv tiden som %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 finns inte den %2: klockorna går från %3 direkt till %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 stöds inte: fönstren behåller sin storlek och placerar sig själva.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Okänd flagga %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Oväntat argument %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Oväntat värde efter %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Värde saknas efter %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Aktuellt datum - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>Året %1 ligger utanför de datum som stöds, 01-01-1000 till 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>Lokal tid är inte tillgänglig.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Formatet innehåller en NUL-byte.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 är ingen datumkonvertering.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 är bredare än %2 tecken.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Datumet kunde inte skrivas i det formatet.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>anslutningen till X-servern bröts.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>anslutningen till Wayland-kompositören bröts.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Retur</translation>
    </message>
</context>
<context>
    <name>Dorvex</name>
    <message>
        <source>Today&apos;s date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.</source>
        <translation>Dagens datum ligger utanför de datum som kalendern kan visa, 1 januari 1000 till 31 december 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Valt: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Kalendern kunde inte öppnas: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Visa bara kalendern; skriv ut den valda dagen och avsluta</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>Med --pick: öppna på DATE (YYYY-MM-DD eller YYYYMMDD) i stället för i dag</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>Med --pick: skriv ut dagen enligt detta strftime-mönster (standard %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>Med --pick: den första dagen som kan väljas</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>Med --pick: den sista dagen som kan väljas</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>Kalenderns språk och vecka (de_DE, he_IL, C); utan flaggan följer --pick LC_ALL, LC_TIME eller LANG och huvudfönstret behåller sin engelska kalender</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Visa denna hjälp och avsluta</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Visa namn och version och avsluta</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 är inget datum från 1000-01-01 till 9999-12-31; skriv det som YYYY-MM-DD eller YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 hör till --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 ligger efter --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 ligger utanför --min och --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 är inte installerad i C-biblioteket; skapa den med &apos;sudo dpkg-reconfigure locales&apos; eller &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 namnger ingen lokal som både Qt och C-biblioteket har.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>lokalen %1 saknas i C-biblioteket eller i Qt; kalendern och den utskrivna dagen använder %2.</translation>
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
Qt:s egna flaggor, som -platform offscreen eller -display :1, fungerar som i alla Qt-program.
Slutstatus:
  0  klart; med --pick skrevs den valda dagen ut
  1  --pick avslutades utan dag (Escape, eller fönstret stängdes)
  2  en felaktig flagga eller ett felaktigt värde, inget fönster kunde visas, eller anslutningen till fönstersystemet bröts
  3  utdata kunde inte skrivas (med --pick: en dag valdes men har gått förlorad)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Fönstrets titel: huvudfönstrets, eller med --pick kalenderfönstrets</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>Med --pick: visa ISO 8601-veckonumret för varje rad</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>Med --pick: visa TEXT som uppmaning ovanför kalendern</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Användning: dorvex [OPTION]...
En datumväljare: utan flaggor öppnar den sitt huvudfönster; ”Select Date” öppnar en kalender.

Flaggor:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>Med --pick: välj två dagar, ändarna av en period; skriv ut båda, den tidigare först</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>Med --pick: välj valfria dagar, sedan Klar (Ctrl+Retur); skriv ut varje, i datumordning</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 och --%2 utesluter varandra.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Exempel: resans första och sista dag, sedan dagarna i ett schema:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Markera dagarna som FILE nämner, med sina anteckningar: rader med ett datum och en anteckning, eller en iCalendar-fil; - läser standard in. En rad med &apos;!&apos; före datumet, eller en händelse i kategorin CLOSED, stänger sin dag</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Veckodagar som inte kan väljas: mon, tue, wed, thu, fri, sat, sun, åtskilda med kommatecken</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Datum som inte kan väljas: YYYY-MM-DD, åtskilda med kommatecken, eller @FILE med ett per rad</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>Med --pick: öppna på dag N i månaden (1 till 31); utan den dagens eller den från --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>Med --pick: öppna på månad N (1 till 12); utan den dagens eller den från --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>Med --pick: öppna på året N; utan det dagens eller det från --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>Med --pick: stäng kalendern efter SECONDS sekunder utan att skriva ut något (status 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 är inget heltal från %3 till %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 ligger efter slutet av %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  tiden för --timeout tog slut innan en dag valdes; inget skrevs ut
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>Med --pick: välj även en tid på dygnet, från HH:MM (utan värde från nu); FORMAT skriver då den lokala tiden, som standard som %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>Med --time: uppåtpil och nedåtpil stegar tiden N minuter i taget (standard 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step hör till --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 är ingen tid på dygnet; skriv den som HH:MM, från 00:00 till 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>Med --range: låt en period gå över dagar som inte kan väljas (dess ändar kan fortfarande inte vara sådana dagar)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed hör till --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Det kalendersystem som visas: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese eller locale, det som lokalen föredrar (standard för --pick; huvudfönstret har gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>Med --pick: skriv dagen enligt detta CLDR-mönster (till exempel y/MM/dd) i det kalendersystem som visas</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 anger inget kalendersystem; ange gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese eller locale.</translation>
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
        <translation>&amp;Försök igen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Ingen dag vald</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 dag vald</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 dagar valda</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, periodens början</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, periodens slut</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, inom perioden</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, vald</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, en dag</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>Från %1 till %2, %3 dagar</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>En period kan inte gå över en dag som inte kan väljas.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>dess insticksmodul, i Debians paket qt6-wayland, är inte installerad</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>dess insticksmodul är inte installerad</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>dess insticksmodul startade inte</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>den startade inte</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>fönstersystemets standardplattform</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>plattformen %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>kan inte öppna ett fönster med %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, inte heller med %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; kör det på ett skrivbord, under &apos;xvfb-run -a&apos; eller med &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 är inget datum. Skriv det som %2 eller %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 är inget datum. Skriv det som %2, %3 eller %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Det finns ingen dag %1.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: skriv året med alla fyra siffrorna.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: kalenderns år går från %2 till %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 är före den första tillåtna dagen, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 är efter den sista tillåtna dagen, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Prova &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>hjälpen</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>versionen</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>dagens datum kan inte visas (%1); ange ett med --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>datumet</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>datumen</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, rad %2: %3 är inget datum från 1000-01-01 till 9999-12-31; skriv det som YYYY-MM-DD eller YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 är ingen veckodag; skriv mon, tue, wed, thu, fri, sat eller sun, åtskilda med kommatecken.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, händelse %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>den har ingen start (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>den börjar utanför 1000-01-01 till 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: innehåller ingen iCalendar-kalender (BEGIN:VCALENDAR till END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard in</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>kan inte läsa %1: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>Kalendern %1 är inte tillgänglig.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 är inget CLDR-datummönster.</translation>
    </message>
</context>
</TS>
