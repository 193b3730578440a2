<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>es ist keine Anzeige gesetzt (DISPLAY ist leer)</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>die X-Anzeige &apos;%1&apos; ist nicht erreichbar</translation>
    </message>
    <message>
        <source>no screen to show a window on</source>
        <translation>kein Bildschirm, auf dem ein Fenster erscheinen könnte</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>kann kein Fenster öffnen: %1; unter &apos;xvfb-run -a&apos; oder mit &apos;-platform offscreen&apos; starten.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 ist kein Tag des angezeigten Monats, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Umschalt+Bild auf</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Umschalt+Bild ab</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, heute</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Ein Datum eingeben, um dorthin zu springen. Alt+M: die Liste der Monate. Alt+Y: das Jahr. Strg+Pos1: heute.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Monat wählen (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Für die Liste der Monate klicken oder Alt+M drücken.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Jahr eingeben (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Klicken oder Alt+Y drücken, um das Jahr einzugeben, oder es mit den Pfeiltasten nach oben und unten ändern.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Die Pfeiltasten nach oben und unten ändern das Jahr; die Eingabetaste führt zurück zu den Tagen, Escape verwirft die Änderung.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Datum als %1 oder %2 eingeben.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Datum als %1, %2 oder %3 eingeben.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Die Eingabetaste zeigt es an, Escape führt zurück zu den Tagen.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, nicht wählbar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Die Uhrzeit eingeben oder mit den Pfeiltasten nach oben und unten in Schritten von %1 Min. ändern; die Eingabetaste oder Strg+Eingabe schließt die Wahl ab.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Geben Sie die Uhrzeit als %1 ein.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 gibt es am %2 nicht: Die Uhren springen von %3 direkt auf %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 wird nicht unterstützt: Die Fenster behalten ihre Größe und platzieren sich selbst.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Unerwartetes Argument %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Unerwarteter Wert nach %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Fehlender Wert nach %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Aktuelles Datum - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>Das Jahr %1 liegt außerhalb der unterstützten Daten, 01-01-1000 bis 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>Die Ortszeit ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Das Format enthält ein NUL-Byte.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 ist keine Umwandlung für ein Datum.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 ist breiter als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Das Datum konnte in diesem Format nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>die Verbindung zum X-Server ging verloren.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>die Verbindung zum Wayland-Compositor ging verloren.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Strg+Eingabe</translation>
    </message>
</context>
<context>
    <name>Dorvex</name>
    <message>
        <source>Today&apos;s date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.</source>
        <translation>Das heutige Datum liegt außerhalb der Tage, die der Kalender zeigen kann: 1. Januar 1000 bis 31. Dezember 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Der Kalender konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Nur den Kalender zeigen; den gewählten Tag ausgeben und beenden</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>Mit --pick: bei DATE (YYYY-MM-DD oder YYYYMMDD) öffnen statt bei heute</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>Mit --pick: den Tag nach diesem strftime-Muster ausgeben (Vorgabe %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>Mit --pick: der erste Tag, der gewählt werden kann</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>Mit --pick: der letzte Tag, der gewählt werden kann</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>Sprache und Woche des Kalenders (de_DE, he_IL, C); ohne diese Option folgt --pick LC_ALL, LC_TIME oder LANG, und das Hauptfenster behält seinen englischen Kalender</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Name und Version ausgeben und beenden</translation>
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
Qts eigene Optionen, etwa -platform offscreen oder -display :1, wirken wie in jedem Qt-Programm.
Rückgabewert:
  0  fertig; mit --pick wurde der gewählte Tag ausgegeben
  1  --pick endete ohne Tag (Escape, oder das Fenster wurde geschlossen)
  2  eine falsche Option oder ein falscher Wert, es konnte kein Fenster gezeigt werden, oder die Verbindung zum Fenstersystem ging verloren
  3  die Ausgabe konnte nicht geschrieben werden (mit --pick: ein Tag wurde gewählt, ist aber verloren)
</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 ist kein Datum von 1000-01-01 bis 9999-12-31; bitte als YYYY-MM-DD oder YYYYMMDD schreiben.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 gehört zu --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 liegt nach --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 liegt außerhalb von --min und --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 ist in der C-Bibliothek nicht installiert; erzeugen Sie es mit &apos;sudo dpkg-reconfigure locales&apos; oder &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 nennt kein Gebietsschema, das sowohl Qt als auch die C-Bibliothek haben.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>das Gebietsschema %1 fehlt in der C-Bibliothek oder in Qt; der Kalender und der ausgegebene Tag verwenden %2.</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Der Fenstertitel: der des Hauptfensters, mit --pick der des Kalenderfensters</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>Mit --pick: in jeder Zeile die Kalenderwoche nach ISO 8601 zeigen</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>Mit --pick: TEXT als Hinweis über dem Kalender zeigen</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Aufruf: dorvex [OPTION]...
Eine Datumsauswahl: ohne Optionen öffnet sie ihr Hauptfenster; &quot;Select Date&quot; öffnet einen Kalender.

Optionen:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>Mit --pick: zwei Tage wählen, die Enden eines Zeitraums; beide ausgeben, den früheren zuerst</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>Mit --pick: beliebige Tage wählen, dann Fertig (Strg+Eingabe); jeden ausgeben, nach Datum geordnet</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 und --%2 schließen einander aus.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Beispiele: der erste und der letzte Tag einer Reise, dann die Tage eines Dienstplans:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Die in FILE genannten Tage mit ihren Notizen markieren: Zeilen aus Datum und Notiz oder eine iCalendar-Datei; - liest die Standardeingabe. Eine Zeile mit &apos;!&apos; vor dem Datum oder ein Termin der Kategorie CLOSED sperrt ihren Tag</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Wochentage, die nicht gewählt werden können: mon, tue, wed, thu, fri, sat, sun, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Daten, die nicht gewählt werden können: YYYY-MM-DD, durch Kommas getrennt, oder @FILE mit einem Datum je Zeile</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>Mit --pick: beim Tag N des Monats (1 bis 31) öffnen; ohne sie der heutige oder der von --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>Mit --pick: beim Monat N (1 bis 12) öffnen; ohne sie der heutige oder der von --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>Mit --pick: im Jahr N öffnen; ohne sie das heutige oder das von --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>Mit --pick: den Kalender nach SECONDS Sekunden schließen, ohne etwas auszugeben (Status 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 ist keine ganze Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 liegt nach dem Ende von %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  die Zeit von --timeout lief ab, bevor ein Tag gewählt wurde; nichts wurde ausgegeben
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>Mit --pick: auch eine Uhrzeit wählen, ab HH:MM (ohne Wert ab jetzt); FORMAT schreibt dann die Ortszeit, als Vorgabe %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>Mit --time: die Pfeiltasten nach oben und unten ändern die Uhrzeit in Schritten von N Minuten (Vorgabe 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step gehört zu --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 ist keine Uhrzeit; schreiben Sie sie als HH:MM, von 00:00 bis 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>Mit --range: einen Zeitraum über Tage reichen lassen, die nicht gewählt werden können (seine Enden können solche Tage weiterhin nicht sein)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed gehört zu --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Das gezeigte Kalendersystem: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese oder locale, das von der Locale bevorzugte (Vorgabe von --pick; das Hauptfenster zeigt gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>Mit --pick: den Tag nach diesem CLDR-Muster (etwa y/MM/dd) im gezeigten Kalendersystem ausgeben</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 nennt kein Kalendersystem; geben Sie gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese oder locale an.</translation>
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
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Kein Tag gewählt</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 Tag gewählt</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 Tage gewählt</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, Beginn des Zeitraums</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, Ende des Zeitraums</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, im Zeitraum</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, gewählt</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, ein Tag</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>Von %1 bis %2, %3 Tage</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Ein Zeitraum kann nicht über einen Tag reichen, der nicht gewählt werden kann.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>ihr Plugin aus Debians Paket qt6-wayland ist nicht installiert</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>ihr Plugin ist nicht installiert</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>ihr Plugin startete nicht</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>sie startete nicht</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>der voreingestellten Plattform des Fenstersystems</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>der Plattform %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>kann mit %1 (%2) kein Fenster öffnen</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, auch nicht mit %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; bitte auf einem Desktop, unter &apos;xvfb-run -a&apos; oder mit &apos;-platform offscreen&apos; starten</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 ist kein Datum. Bitte als %2 oder %3 eingeben.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 ist kein Datum. Formate: %2, %3 oder %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Den Tag %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: bitte das Jahr vierstellig eingeben.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: Der Kalender umfasst die Jahre %2 bis %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 liegt vor dem ersten erlaubten Tag, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 liegt nach dem letzten erlaubten Tag, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Siehe &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>die Hilfe</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>das Datum</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>das heutige Datum kann nicht gezeigt werden (%1); bitte eines mit --date angeben.</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>die Daten</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, Zeile %2: %3 ist kein Datum von 1000-01-01 bis 9999-12-31; bitte als YYYY-MM-DD oder YYYYMMDD schreiben.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 ist kein Wochentag; bitte mon, tue, wed, thu, fri, sat oder sun schreiben, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, Termin %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>er hat keinen Beginn (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>er beginnt außerhalb von 1000-01-01 bis 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: enthält keinen iCalendar-Kalender (BEGIN:VCALENDAR bis END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>Der Kalender %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 ist kein CLDR-Datumsmuster.</translation>
    </message>
</context>
</TS>
