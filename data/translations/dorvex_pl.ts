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
    <message>
        <source>, unavailable</source>
        <translation>, niedostępny</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Wpisz godzinę albo zmieniaj ją strzałkami w górę i w dół co %1 min; Enter lub Ctrl+Enter kończy wybór.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Wpisz godzinę jako %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 nie istnieje w dniu %2: zegary przeskakują z %3 od razu na %4.</translation>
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
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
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
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>Z --pick: wybrać dwa dni, końce zakresu; wypisać oba, wcześniejszy najpierw</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>Z --pick: wybrać dowolne dni, potem Gotowe (Ctrl+Enter); wypisać każdy, w kolejności dat</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 i --%2 wykluczają się wzajemnie.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Przykłady: pierwszy i ostatni dzień podróży, potem dni grafiku dyżurów:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Oznacz dni podane w FILE wraz z ich notatkami: wiersze z datą i notatką albo plik iCalendar; - czyta standardowe wejście. Wiersz z &apos;!&apos; przed datą albo wydarzenie z kategorii CLOSED zamyka swój dzień</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Dni tygodnia, których nie można wybrać: mon, tue, wed, thu, fri, sat, sun, rozdzielone przecinkami</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Daty, których nie można wybrać: YYYY-MM-DD, rozdzielone przecinkami, albo @FILE z jedną datą w wierszu</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>Z --pick: otwiera na N. dniu miesiąca (od 1 do 31); bez tego na dniu dzisiejszym lub z --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>Z --pick: otwiera na miesiącu N (od 1 do 12); bez tego na bieżącym lub z --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>Z --pick: otwiera w roku N; bez tego w bieżącym lub z --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>Z --pick: zamyka kalendarz po SECONDS sekundach, niczego nie wypisując (status 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 nie jest liczbą całkowitą od %3 do %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 wypada po końcu %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  czas z --timeout minął, zanim wybrano dzień; niczego nie wypisano
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>Z --pick: wybiera też godzinę, od HH:MM (bez wartości od teraz); FORMAT zapisuje wtedy czas lokalny, domyślnie jako %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>Z --time: strzałki w górę i w dół zmieniają godzinę co N minut (domyślnie 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step działa tylko z --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 nie jest godziną; zapisz ją jako HH:MM, od 00:00 do 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>Z --range: pozwolić, by zakres obejmował dni, których nie można wybrać (jego końce nadal nie mogą być takimi dniami)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed działa tylko z --range.</translation>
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
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Nie wybrano dni</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>Wybrano 1 dzień</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>Wybrane dni: %1</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, początek zakresu</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, koniec zakresu</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, w zakresie</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, wybrany</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, jeden dzień</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>Od %1 do %2, dni: %3</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Zakres nie może obejmować dnia, którego nie można wybrać.</translation>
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
    <message>
        <source>the dates</source>
        <translation>dat</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, wiersz %2: %3 nie jest datą z zakresu od 1000-01-01 do 9999-12-31; zapisz ją jako YYYY-MM-DD lub YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 nie jest dniem tygodnia; wpisz mon, tue, wed, thu, fri, sat lub sun, rozdzielone przecinkami.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, wydarzenie %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>nie ma początku (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>zaczyna się poza zakresem od 1000-01-01 do 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: nie zawiera kalendarza iCalendar (od BEGIN:VCALENDAR do END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>nie można odczytać %1: %2.</translation>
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
</TS>
