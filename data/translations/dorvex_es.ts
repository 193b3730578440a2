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
    <message>
        <source>, unavailable</source>
        <translation>, no disponible</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Escriba la hora o cámbiela con Flecha arriba y Flecha abajo en pasos de %1 min; Intro o Ctrl+Intro termina la elección.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Escriba la hora como %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 no existe el %2: los relojes pasan de %3 directamente a %4.</translation>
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
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Intro</translation>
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
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>Con --pick: elegir dos días, los extremos de un intervalo; imprimir ambos, el anterior primero</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>Con --pick: elegir varios días y luego Hecho (Ctrl+Intro); imprimir cada uno, por orden de fecha</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 y --%2 se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Ejemplos: el primer y el último día de un viaje, luego los días de un turno:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Marcar los días que indica FILE, con sus notas: líneas con una fecha y una nota, o un archivo iCalendar; - lee la entrada estándar. Una línea con &apos;!&apos; delante de la fecha, o un evento de la categoría CLOSED, cierra su día</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Días de la semana que no se pueden elegir: mon, tue, wed, thu, fri, sat, sun, separados por comas</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Fechas que no se pueden elegir: YYYY-MM-DD, separadas por comas, o @FILE con una por línea</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>Con --pick: abrir en el día N del mes (1 a 31); sin él, el de hoy o el de --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>Con --pick: abrir en el mes N (1 a 12); sin él, el de hoy o el de --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>Con --pick: abrir en el año N; sin él, el de hoy o el de --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>Con --pick: cerrar el calendario tras SECONDS segundos sin escribir nada (estado 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 no es un número entero de %3 a %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 queda después del final de %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  el tiempo de --timeout se agotó antes de elegir un día; no se escribió nada
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>Con --pick: elegir también una hora, desde HH:MM (sin valor, desde ahora); FORMAT escribe entonces la hora local, por omisión %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>Con --time: Flecha arriba y Flecha abajo cambian la hora de N en N minutos (por omisión 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step va con --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 no es una hora del día; escríbala como HH:MM, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>Con --range: dejar que un intervalo pase por días que no se pueden elegir (sus extremos siguen sin poder serlo)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed va con --range.</translation>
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
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Ningún día elegido</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 día elegido</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 días elegidos</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, inicio del intervalo</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, fin del intervalo</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, dentro del intervalo</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, elegido</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, un día</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>Del %1 al %2, %3 días</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Un intervalo no puede pasar por un día que no se puede elegir.</translation>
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
    <message>
        <source>the dates</source>
        <translation>las fechas</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, línea %2: %3 no es una fecha entre 1000-01-01 y 9999-12-31; escríbala como YYYY-MM-DD o YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 no es un día de la semana; escriba mon, tue, wed, thu, fri, sat o sun, separados por comas.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, evento %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>no tiene inicio (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>empieza fuera de 1000-01-01 a 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: no contiene ningún calendario iCalendar (BEGIN:VCALENDAR a END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>no se puede leer %1: %2.</translation>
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
</TS>
