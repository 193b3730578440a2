<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>no hay ninguna pantalla en la que mostrar una ventana</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>no se puede acceder a la pantalla X &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>no hay ninguna pantalla definida (DISPLAY está vacía)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>no se puede abrir una ventana: %1; ejecútelo con &apos;xvfb-run -a&apos; o con &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 no es un día del mes mostrado, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Mayús+Re Pág</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Mayús+Av Pág</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, hoy</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Escriba una fecha para ir a ella. Alt+M: la lista de meses. Alt+Y: el año. Ctrl+Inicio: hoy.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Elegir el mes (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Haga clic o pulse Alt+M para ver la lista de meses.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Escribir el año (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Haga clic o pulse Alt+Y para escribir el año, o cámbielo con Flecha arriba y Flecha abajo.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Flecha arriba y Flecha abajo cambian el año; Intro vuelve a los días, Esc deshace el cambio.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Escriba una fecha como %1 o %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Escriba una fecha como %1, %2 o %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Intro la muestra, Esc vuelve a los días.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>semana %1</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>El calendario %1 no está disponible.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 no es un patrón de fecha CLDR.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 no se admite: las ventanas mantienen su tamaño y se colocan solas.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opción desconocida %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argumento inesperado %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Valor inesperado tras %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Falta un valor tras %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Fecha actual - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>El año %1 está fuera de las fechas admitidas, del 01-01-1000 al 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>La hora local no está disponible.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>El formato contiene un byte NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 no es una conversión de fecha.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 tiene más de %2 caracteres de ancho.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>No se pudo escribir la fecha en ese formato.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>se perdió la conexión con el servidor X.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>se perdió la conexión con el compositor de Wayland.</translation>
    </message>
</context>
<context>
    <name>Dorvex</name>
    <message>
        <source>Today&apos;s date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.</source>
        <translation>La fecha de hoy está fuera de las fechas que el calendario puede mostrar, del 1 de enero de 1000 al 31 de diciembre de 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Fecha elegida: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>No se pudo abrir el calendario: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Mostrar solo el calendario; escribir el día elegido y salir</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>Con --pick: abrir en DATE (YYYY-MM-DD o YYYYMMDD) en lugar de hoy</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>Con --pick: escribir el día con este patrón de strftime (predeterminado: %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>Con --pick: el primer día que se puede elegir</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>Con --pick: el último día que se puede elegir</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>El idioma y la semana del calendario (de_DE, he_IL, C); sin esta opción, --pick sigue LC_ALL, LC_TIME o LANG y la ventana principal mantiene su calendario en inglés</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Mostrar el nombre y la versión y salir</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 no es una fecha entre 1000-01-01 y 9999-12-31; escríbala como YYYY-MM-DD o YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 solo vale con --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 es posterior a --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 está fuera de --min y --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 no está instalada en la biblioteca de C; genérela con &apos;sudo dpkg-reconfigure locales&apos; o &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 no nombra ninguna configuración regional que tengan a la vez Qt y la biblioteca de C.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>la configuración regional %1 falta en la biblioteca de C o en Qt; el calendario y el día escrito usan %2.</translation>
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
Las opciones propias de Qt, como -platform offscreen o -display :1, funcionan como en cualquier programa de Qt.
Estado de salida:
  0  hecho; con --pick, se escribió el día elegido
  1  --pick terminó sin un día (Esc, o se cerró la ventana)
  2  una opción o un valor incorrectos, no se pudo mostrar ninguna ventana, o se perdió la conexión con el sistema de ventanas
  3  no se pudo escribir la salida (con --pick: se eligió un día, pero se ha perdido)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>El título de la ventana: el de la ventana principal o, con --pick, el de la ventana del calendario</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>Con --pick: mostrar el número de semana ISO 8601 de cada fila</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>Con --pick: mostrar TEXT como indicación encima del calendario</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Uso: dorvex [OPTION]...
Un selector de fechas: sin opciones abre su ventana principal; «Select Date» abre un calendario.

Opciones:
</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>El sistema de calendario mostrado: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese o locale, el que prefiere la configuración regional (el predeterminado de --pick; la ventana principal usa gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>Con --pick: imprimir el día con este patrón CLDR (como y/MM/dd) en el sistema de calendario mostrado</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 no nombra ningún sistema de calendario; indique gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese o locale.</translation>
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
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>su complemento, del paquete qt6-wayland de Debian, no está instalado</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>su complemento no está instalado</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>su complemento no se inició</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>no se inició</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>la plataforma de ventanas predeterminada</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>la plataforma %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>no se puede abrir una ventana con %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, ni con %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; ejecútelo en un escritorio, con &apos;xvfb-run -a&apos; o con &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 no es una fecha. Escríbala como %2 o %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 no es una fecha. Escríbala como %2, %3 o %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>No existe el día %1.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: escriba el año con sus cuatro cifras.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: los años del calendario van de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 es anterior al primer día permitido, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 es posterior al último día permitido, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Pruebe &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>la ayuda</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versión</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>no se puede mostrar la fecha de hoy (%1); indique una con --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>la fecha</translation>
    </message>
</context>
</TS>
