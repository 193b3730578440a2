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
</context>
</TS>
