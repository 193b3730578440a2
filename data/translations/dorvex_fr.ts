<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>aucun écran où afficher une fenêtre</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>l&apos;affichage X &apos;%1&apos; est injoignable</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>aucun affichage n&apos;est défini (DISPLAY est vide)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>impossible d&apos;ouvrir une fenêtre : %1 ; lancez-le sous &apos;xvfb-run -a&apos; ou avec &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 n&apos;est pas un jour du mois affiché, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Maj+Page préc.</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Maj+Page suiv.</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Tapez une date pour y aller. Alt+M : liste des mois. Alt+Y : l&apos;année. Ctrl+Origine : aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Choisir le mois (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Cliquez ou appuyez sur Alt+M pour la liste des mois.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Saisir l&apos;année (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Cliquez ou appuyez sur Alt+Y pour saisir l&apos;année, ou changez-la avec les flèches haut et bas.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Les flèches haut et bas changent l&apos;année ; Entrée revient aux jours, Échap annule.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Tapez une date sous la forme %1 ou %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Tapez une date sous la forme %1, %2 ou %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Entrée l&apos;affiche, Échap revient aux jours.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>semaine %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, indisponible</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Tapez l&apos;heure, ou changez-la avec les flèches haut et bas par pas de %1 min ; Entrée ou Ctrl+Entrée termine le choix.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Tapez l&apos;heure sous la forme %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 n&apos;existe pas le %2 : les horloges passent directement de %3 à %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 n&apos;est pas pris en charge : les fenêtres gardent leur taille et se placent d&apos;elles-mêmes.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Option inconnue %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argument inattendu %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Valeur inattendue après %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Valeur manquante après %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Date actuelle - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>L&apos;année %1 est hors des dates prises en charge, du 01-01-1000 au 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>L&apos;heure locale n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Le format contient un octet NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 n&apos;est pas une conversion de date.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 est plus large que %2 caractères.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>La date n&apos;a pas pu être écrite dans ce format.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>la connexion au serveur X a été perdue.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>la connexion au compositeur Wayland a été perdue.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Entrée</translation>
    </message>
</context>
<context>
    <name>Dorvex</name>
    <message>
        <source>Today&apos;s date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.</source>
        <translation>La date du jour est hors des dates que le calendrier peut afficher, du 1er janvier 1000 au 31 décembre 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Date choisie : %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Impossible d&apos;ouvrir le calendrier : %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Afficher seulement le calendrier ; écrire le jour choisi et quitter</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>Avec --pick : ouvrir sur DATE (YYYY-MM-DD ou YYYYMMDD) plutôt que sur aujourd&apos;hui</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>Avec --pick : écrire le jour selon ce modèle strftime (par défaut %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>Avec --pick : le premier jour qui peut être choisi</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>Avec --pick : le dernier jour qui peut être choisi</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>La langue et la semaine du calendrier (de_DE, he_IL, C) ; sans cette option, --pick suit LC_ALL, LC_TIME ou LANG et la fenêtre principale garde son calendrier anglais</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Afficher le nom et la version et quitter</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 n&apos;est pas une date du 1000-01-01 au 9999-12-31 ; écrivez-la sous la forme YYYY-MM-DD ou YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 s&apos;utilise avec --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 est postérieur à --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 est hors de --min et --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 n&apos;est pas installé dans la bibliothèque C ; générez-le avec &apos;sudo dpkg-reconfigure locales&apos; ou &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 ne désigne aucun paramètre régional que Qt et la bibliothèque C aient tous deux.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>le paramètre régional %1 manque à la bibliothèque C ou à Qt ; le calendrier et le jour écrit utilisent %2.</translation>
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
Les options propres à Qt, comme -platform offscreen ou -display :1, fonctionnent comme dans tout programme Qt.
Code de sortie :
  0  terminé ; avec --pick, le jour choisi a été écrit
  1  --pick s&apos;est terminé sans jour (Échap, ou la fenêtre a été fermée)
  2  une option ou une valeur erronée, aucune fenêtre n&apos;a pu être affichée, ou la connexion au système de fenêtres a été perdue
  3  la sortie n&apos;a pas pu être écrite (avec --pick : un jour a été choisi, mais il est perdu)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1 : %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Le titre de la fenêtre : celui de la fenêtre principale, ou avec --pick celui de la fenêtre du calendrier</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>Avec --pick : afficher le numéro de semaine ISO 8601 de chaque ligne</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>Avec --pick : afficher TEXT comme invite au-dessus du calendrier</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Utilisation : dorvex [OPTION]...
Un sélecteur de date : sans option, il ouvre sa fenêtre principale ; « Select Date » ouvre un calendrier.

Options :
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>Avec --pick : choisir deux jours, les bornes d&apos;une période ; les afficher tous deux, le plus tôt d&apos;abord</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>Avec --pick : choisir des jours, puis Terminé (Ctrl+Entrée) ; afficher chacun, dans l&apos;ordre des dates</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 et --%2 s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Exemples : le premier et le dernier jour d&apos;un voyage, puis les jours d&apos;un planning :
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Marquer les jours que nomme FILE, avec leurs notes : des lignes d&apos;une date et d&apos;une note, ou un fichier iCalendar ; - lit l&apos;entrée standard. Une ligne dont la date est précédée de &apos;!&apos;, ou un événement de la catégorie CLOSED, ferme son jour</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Jours de la semaine qui ne peuvent pas être choisis : mon, tue, wed, thu, fri, sat, sun, séparés par des virgules</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Dates qui ne peuvent pas être choisies : YYYY-MM-DD, séparées par des virgules, ou @FILE avec une date par ligne</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>Avec --pick : ouvrir sur le jour N du mois (1 à 31) ; sans elle, celui d&apos;aujourd&apos;hui ou de --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>Avec --pick : ouvrir sur le mois N (1 à 12) ; sans elle, celui d&apos;aujourd&apos;hui ou de --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>Avec --pick : ouvrir sur l&apos;année N ; sans elle, celle d&apos;aujourd&apos;hui ou de --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>Avec --pick : fermer le calendrier après SECONDS secondes sans rien écrire (état 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 n&apos;est pas un nombre entier de %3 à %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 tombe après la fin de %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  le délai de --timeout a expiré avant qu&apos;un jour soit choisi ; rien n&apos;a été écrit
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>Avec --pick : choisir aussi une heure, à partir de HH:MM (sans valeur, de maintenant) ; FORMAT écrit alors l&apos;heure locale, par défaut %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>Avec --time : les flèches haut et bas changent l&apos;heure par pas de N minutes (1 par défaut)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step va avec --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 n&apos;est pas une heure de la journée ; écrivez-la sous la forme HH:MM, de 00:00 à 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>Avec --range : laisser une période passer par des jours qui ne peuvent pas être choisis (ses bornes ne peuvent toujours pas en être)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed va avec --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Le système de calendrier affiché : gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese ou locale, celui que préfère la locale (par défaut avec --pick ; la fenêtre principale garde gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>Avec --pick : écrire le jour selon ce motif CLDR (tel que y/MM/dd) dans le système de calendrier affiché</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 ne désigne aucun système de calendrier ; indiquez gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese ou locale.</translation>
    </message>
    <message>
        <source>--native-format %1: %2</source>
        <translation>--native-format %1 : %2</translation>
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
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Aucun jour choisi</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 jour choisi</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 jours choisis</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, début de la période</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, fin de la période</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, dans la période</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, choisi</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, un jour</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>Du %1 au %2, %3 jours</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Une période ne peut pas passer par un jour qui ne peut pas être choisi.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>son greffon, du paquet Debian qt6-wayland, n&apos;est pas installé</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>son greffon n&apos;est pas installé</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>son greffon n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>elle n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>la plateforme de fenêtrage par défaut</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>la plateforme %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>impossible d&apos;ouvrir une fenêtre avec %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, ni avec %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation> ; lancez-le depuis un bureau, sous &apos;xvfb-run -a&apos; ou avec &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 n&apos;est pas une date. Tapez-la sous la forme %2 ou %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 n&apos;est pas une date. Formats : %2, %3 ou %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Le jour %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1 : tapez l&apos;année avec ses quatre chiffres.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1 : les années du calendrier vont de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 tombe avant le premier jour autorisé, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 tombe après le dernier jour autorisé, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Essayez &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>l&apos;aide</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>la date du jour ne peut pas être affichée (%1) ; indiquez-en une avec --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>la date</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>les dates</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, ligne %2 : %3 n&apos;est pas une date du 1000-01-01 au 9999-12-31 ; écrivez-la sous la forme YYYY-MM-DD ou YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays : %1 n&apos;est pas un jour de la semaine ; écrivez mon, tue, wed, thu, fri, sat ou sun, séparés par des virgules.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, événement %2 (%3) : %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>il n&apos;a pas de début (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>il commence hors de la période du 1000-01-01 au 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1 : ne contient aucun calendrier iCalendar (BEGIN:VCALENDAR à END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>impossible de lire %1 : %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>Le calendrier %1 n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 n&apos;est pas un motif de date CLDR.</translation>
    </message>
</context>
</TS>
