<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>nessuno schermo su cui mostrare una finestra</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>il display X &apos;%1&apos; non è raggiungibile</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>nessun display impostato (DISPLAY è vuota)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>impossibile aprire una finestra: %1; eseguirlo con &apos;xvfb-run -a&apos; o con &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 non è un giorno del mese mostrato, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Maiusc+Pag su</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Maiusc+Pag giù</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, oggi</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Digitare una data per andarci. Alt+M: l&apos;elenco dei mesi. Alt+Y: l&apos;anno. Ctrl+Home: oggi.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Scegliere il mese (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Fare clic o premere Alt+M per l&apos;elenco dei mesi.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Digitare l&apos;anno (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Fare clic o premere Alt+Y per digitare l&apos;anno, o cambiarlo con Freccia su e Freccia giù.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Freccia su e Freccia giù cambiano l&apos;anno; Invio torna ai giorni, Esc annulla la modifica.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Digitare una data come %1 o %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Digitare una data come %1, %2 o %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Invio la mostra, Esc torna ai giorni.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>settimana %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, non disponibile</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Digitare l&apos;ora, o cambiarla con Freccia su e Freccia giù a passi di %1 min; Invio o Ctrl+Invio conclude la scelta.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Digitare l&apos;ora come %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 non esiste il %2: gli orologi passano da %3 direttamente a %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 non è supportato: le finestre mantengono le loro dimensioni e si posizionano da sole.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opzione sconosciuta %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argomento inatteso %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Valore inatteso dopo %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Valore mancante dopo %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Data corrente - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>L&apos;anno %1 è fuori dalle date supportate, dal 01-01-1000 al 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>L&apos;ora locale non è disponibile.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Il formato contiene un byte NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 non è una conversione di data.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 è più largo di %2 caratteri.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Impossibile scrivere la data in quel formato.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>la connessione al server X è stata persa.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>la connessione al compositor Wayland è stata persa.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Invio</translation>
    </message>
</context>
<context>
    <name>Dorvex</name>
    <message>
        <source>Today&apos;s date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.</source>
        <translation>La data di oggi è fuori dalle date che il calendario può mostrare, dal 1º gennaio 1000 al 31 dicembre 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Data scelta: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Impossibile aprire il calendario: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Mostra solo il calendario; stampa il giorno scelto ed esce</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>Con --pick: apre su DATE (YYYY-MM-DD o YYYYMMDD) invece che su oggi</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>Con --pick: stampa il giorno secondo questo modello di strftime (predefinito %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>Con --pick: il primo giorno che si può scegliere</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>Con --pick: l&apos;ultimo giorno che si può scegliere</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>La lingua e la settimana del calendario (de_DE, he_IL, C); senza questa opzione --pick segue LC_ALL, LC_TIME o LANG e la finestra principale mantiene il suo calendario inglese</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Mostra il nome e la versione ed esce</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 non è una data tra 1000-01-01 e 9999-12-31; scriverla come YYYY-MM-DD o YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 si usa con --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 è successivo a --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 è fuori da --min e --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 non è installata nella libreria C; generala con &apos;sudo dpkg-reconfigure locales&apos; o &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 non indica alcuna localizzazione che Qt e la libreria C abbiano entrambe.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>la localizzazione %1 manca nella libreria C o in Qt; il calendario e il giorno stampato usano %2.</translation>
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
Le opzioni proprie di Qt, come -platform offscreen o -display :1, funzionano come in ogni programma Qt.
Stato di uscita:
  0  fatto; con --pick, il giorno scelto è stato scritto
  1  --pick è terminato senza un giorno (Esc, o la finestra è stata chiusa)
  2  un&apos;opzione o un valore errati, non è stato possibile mostrare alcuna finestra, o si è persa la connessione al sistema di finestre
  3  impossibile scrivere l&apos;output (con --pick: un giorno è stato scelto, ma è andato perso)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Il titolo della finestra: quello della finestra principale o, con --pick, quello della finestra del calendario</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>Con --pick: mostra il numero di settimana ISO 8601 di ogni riga</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>Con --pick: mostra TEXT come messaggio sopra il calendario</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Uso: dorvex [OPTION]...
Un selettore di date: senza opzioni apre la sua finestra principale; «Select Date» apre un calendario.

Opzioni:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>Con --pick: scegliere due giorni, gli estremi di un intervallo; stamparli entrambi, prima il precedente</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>Con --pick: scegliere dei giorni, poi Fatto (Ctrl+Invio); stamparli tutti, in ordine di data</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 e --%2 si escludono a vicenda.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Esempi: il primo e l&apos;ultimo giorno di un viaggio, poi i giorni di un turno:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Segna i giorni indicati in FILE, con le loro note: righe con una data e una nota, oppure un file iCalendar; - legge lo standard input. Una riga con &apos;!&apos; prima della data, o un evento della categoria CLOSED, chiude il suo giorno</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Giorni della settimana che non si possono scegliere: mon, tue, wed, thu, fri, sat, sun, separati da virgole</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Date che non si possono scegliere: YYYY-MM-DD, separate da virgole, oppure @FILE con una data per riga</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>Con --pick: apre sul giorno N del mese (da 1 a 31); senza, quello di oggi o di --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>Con --pick: apre sul mese N (da 1 a 12); senza, quello di oggi o di --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>Con --pick: apre sull&apos;anno N; senza, quello di oggi o di --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>Con --pick: chiude il calendario dopo SECONDS secondi senza stampare nulla (stato 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 non è un numero intero da %3 a %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 cade oltre la fine di %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  il tempo di --timeout è scaduto prima della scelta di un giorno; non è stato scritto nulla
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>Con --pick: sceglie anche un&apos;ora del giorno, da HH:MM (senza valore, da adesso); FORMAT scrive allora l&apos;ora locale, per impostazione predefinita %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>Con --time: Freccia su e Freccia giù cambiano l&apos;ora a passi di N minuti (predefinito 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step va usato con --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 non è un&apos;ora del giorno; scriverla come HH:MM, da 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>Con --range: lasciare che un intervallo attraversi giorni che non si possono scegliere (i suoi estremi continuano a non poterlo essere)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed va usato con --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Il sistema di calendario mostrato: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese o locale, quello preferito dalla localizzazione (predefinito con --pick; la finestra principale usa gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>Con --pick: stampa il giorno con questo modello CLDR (come y/MM/dd) nel sistema di calendario mostrato</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 non indica alcun sistema di calendario; indicare gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese o locale.</translation>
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
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Nessun giorno scelto</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 giorno scelto</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 giorni scelti</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, inizio dell&apos;intervallo</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, fine dell&apos;intervallo</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, nell&apos;intervallo</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, scelto</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, un giorno</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>Dal %1 al %2, %3 giorni</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Un intervallo non può attraversare un giorno che non si può scegliere.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>il suo plugin, del pacchetto Debian qt6-wayland, non è installato</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>il suo plugin non è installato</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>il suo plugin non si è avviato</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>non si è avviata</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>la piattaforma di finestre predefinita</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>la piattaforma %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>impossibile aprire una finestra con %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, né con %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; eseguirlo in un desktop, con &apos;xvfb-run -a&apos; o con &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 non è una data. Digitarla come %2 o %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 non è una data. Digitarla come %2, %3 o %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Il giorno %1 non esiste.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: digitare l&apos;anno con tutte e quattro le cifre.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: gli anni del calendario vanno dal %2 al %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 viene prima del primo giorno consentito, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 viene dopo l&apos;ultimo giorno consentito, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Provare &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>l&apos;aiuto</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versione</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>impossibile mostrare la data di oggi (%1); indicarne una con --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>la data</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>le date</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, riga %2: %3 non è una data tra 1000-01-01 e 9999-12-31; scriverla come YYYY-MM-DD o YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 non è un giorno della settimana; scrivere mon, tue, wed, thu, fri, sat o sun, separati da virgole.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, evento %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>non ha un inizio (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>inizia fuori dall&apos;intervallo 1000-01-01 - 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: non contiene alcun calendario iCalendar (da BEGIN:VCALENDAR a END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>impossibile leggere %1: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>Il calendario %1 non è disponibile.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 non è un modello di data CLDR.</translation>
    </message>
</context>
</TS>
