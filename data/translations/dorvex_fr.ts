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
</context>
</TS>
