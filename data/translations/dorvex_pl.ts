<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>brak ekranu, na którym można pokazać okno</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>ekran X &apos;%1&apos; jest nieosiągalny</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>nie ustawiono ekranu (zmienna DISPLAY jest pusta)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>nie można otworzyć okna: %1; uruchom program przez &apos;xvfb-run -a&apos; lub z &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 nie jest dniem wyświetlanego miesiąca, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Następny rok</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, dzisiaj</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Wpisz datę, aby do niej przejść. Alt+M: lista miesięcy. Alt+Y: rok. Ctrl+Home: dzisiaj.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Wybierz miesiąc (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Kliknij lub naciśnij Alt+M, aby otworzyć listę miesięcy.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Wpisz rok (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Kliknij lub naciśnij Alt+Y, aby wpisać rok, albo zmieniaj go strzałkami w górę i w dół.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Miesiące</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Strzałki w górę i w dół zmieniają rok; Enter wraca do dni, Escape cofa zmianę.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Wpisz datę jako %1 lub %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Wpisz datę jako %1, %2 lub %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter pokazuje datę, Escape wraca do dni.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>tydzień %1</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>Kalendarz %1 jest niedostępny.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 nie jest wzorcem daty CLDR.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 nie jest obsługiwane: okna zachowują swój rozmiar i same ustalają swoje położenie.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Nieznana opcja %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Nieoczekiwany argument %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Nieoczekiwana wartość po %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Brak wartości po %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Bieżąca data - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>Rok %1 leży poza obsługiwanymi datami, od 01-01-1000 do 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>Czas lokalny jest niedostępny.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Format zawiera bajt NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 nie jest konwersją daty.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 jest szersze niż %2 znaków.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Nie można zapisać daty w tym formacie.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>utracono połączenie z serwerem X.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>utracono połączenie z kompozytorem Waylanda.</translation>
    </message>
</context>
<context>
    <name>Dorvex</name>
    <message>
        <source>Today&apos;s date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.</source>
        <translation>Dzisiejsza data leży poza datami, które kalendarz może pokazać: od 1 stycznia 1000 do 31 grudnia 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Nie można otworzyć kalendarza: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Pokazuje tylko kalendarz; wypisuje wybrany dzień i kończy działanie</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>Z --pick: otwiera na dacie DATE (YYYY-MM-DD lub YYYYMMDD) zamiast dzisiejszej</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>Z --pick: wypisuje dzień według tego wzorca strftime (domyślnie %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>Z --pick: pierwszy dzień, który można wybrać</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>Z --pick: ostatni dzień, który można wybrać</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>Język i tydzień kalendarza (de_DE, he_IL, C); bez tej opcji --pick kieruje się LC_ALL, LC_TIME lub LANG, a okno główne zachowuje swój angielski kalendarz</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Wyświetla nazwę i wersję i kończy działanie</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 nie jest datą z zakresu od 1000-01-01 do 9999-12-31; zapisz ją jako YYYY-MM-DD lub YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 działa tylko z --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 jest późniejsze niż --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 leży poza --min i --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 nie jest zainstalowane w bibliotece C; wygeneruj je poleceniem &apos;sudo dpkg-reconfigure locales&apos; lub &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 nie wskazuje ustawień regionalnych, które mają zarówno Qt, jak i biblioteka C.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>brak ustawień regionalnych %1 w bibliotece C lub w Qt; kalendarz i wypisany dzień używają %2.</translation>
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
Własne opcje Qt, takie jak -platform offscreen lub -display :1, działają jak w każdym programie Qt.
Kod wyjścia:
  0  gotowe; z --pick wybrany dzień został wypisany
  1  --pick zakończył się bez dnia (Escape lub zamknięcie okna)
  2  błędna opcja lub wartość, nie można było pokazać okna albo utracono połączenie z systemem okien
  3  nie można było zapisać wyjścia (z --pick: dzień został wybrany, ale przepadł)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Tytuł okna: okna głównego lub, z --pick, okna kalendarza</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>Z --pick: pokazuje numer tygodnia ISO 8601 w każdym wierszu</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>Z --pick: pokazuje TEXT jako komunikat nad kalendarzem</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Użycie: dorvex [OPTION]...
Wybór daty: bez opcji otwiera swoje okno główne; „Select Date” otwiera kalendarz.

Opcje:
</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Wyświetlany system kalendarza: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese lub locale, ten preferowany przez ustawienia regionalne (domyślny dla --pick; okno główne ma gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>Z --pick: wypisz dzień według tego wzorca CLDR (na przykład y/MM/dd) w wyświetlanym systemie kalendarza</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 nie nazywa żadnego systemu kalendarza; podaj gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese lub locale.</translation>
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
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>jej wtyczka, z pakietu Debiana qt6-wayland, nie jest zainstalowana</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>jej wtyczka nie jest zainstalowana</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>jej wtyczka się nie uruchomiła</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>nie uruchomiła się</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>domyślną platformą systemu okien</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>platformą %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>nie można otworzyć okna z %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, ani z %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; uruchom program na pulpicie, przez &apos;xvfb-run -a&apos; lub z &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 nie jest datą. Wpisz ją jako %2 lub %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 nie jest datą. Wpisz ją jako %2, %3 lub %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Nie ma dnia %1.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: wpisz rok wszystkimi czterema cyframi.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: kalendarz obejmuje lata od %2 do %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 jest przed pierwszym dozwolonym dniem, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 jest po ostatnim dozwolonym dniu, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Spróbuj &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>pomocy</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>wersji</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>nie można pokazać dzisiejszej daty (%1); podaj datę za pomocą --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>daty</translation>
    </message>
</context>
</TS>
