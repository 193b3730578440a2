<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>нет экрана, на котором можно показать окно</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>X-дисплей &apos;%1&apos; недоступен</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>дисплей не задан (переменная DISPLAY пуста)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>не удалось открыть окно: %1; запустите программу через &apos;xvfb-run -a&apos; или с &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 — не день показанного месяца, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, сегодня</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Введите дату, чтобы перейти к ней. Alt+M: список месяцев. Alt+Y: год. Ctrl+Home: сегодня.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Выбрать месяц (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Щёлкните или нажмите Alt+M, чтобы открыть список месяцев.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Ввести год (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Щёлкните или нажмите Alt+Y, чтобы ввести год, или меняйте его стрелками вверх и вниз.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Стрелки вверх и вниз меняют год; Enter возвращает к дням, Escape отменяет изменение.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Введите дату в виде %1 или %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Введите дату в виде %1, %2 или %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter показывает дату, Escape возвращает к дням.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>неделя %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, недоступно</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Введите время или меняйте его стрелками вверх и вниз с шагом %1 мин; Enter или Ctrl+Enter завершает выбор.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Введите время в виде %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 не существует %2: часы переводятся с %3 сразу на %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 не поддерживается: окна сохраняют свой размер и сами выбирают своё положение.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Неизвестный параметр %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Неожиданный аргумент %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Неожиданное значение после %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Отсутствует значение после %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Текущая дата - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>Год %1 выходит за пределы поддерживаемых дат: с 01-01-1000 по 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>Местное время недоступно.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Формат содержит байт NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 не является спецификатором формата даты.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 шире %2 символов.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Не удалось записать дату в этом формате.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>соединение с X-сервером потеряно.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>соединение с композитором Wayland потеряно.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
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
        <translation>Сегодняшняя дата выходит за пределы дат, которые может показать календарь: с 1 января 1000 года по 31 декабря 9999 года.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Не удалось открыть календарь: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Показать только календарь; вывести выбранный день и выйти</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>С --pick: открыть на дате DATE (YYYY-MM-DD или YYYYMMDD) вместо сегодняшней</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>С --pick: вывести день по этому шаблону strftime (по умолчанию %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>С --pick: первый день, который можно выбрать</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>С --pick: последний день, который можно выбрать</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>Язык и неделя календаря (de_DE, he_IL, C); без этого параметра --pick следует LC_ALL, LC_TIME или LANG, а главное окно сохраняет свой английский календарь</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Показать эту справку и выйти</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Показать название и версию и выйти</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 не является датой от 1000-01-01 до 9999-12-31; укажите её как YYYY-MM-DD или YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 используется только с --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 позже, чем --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 находится за пределами --min и --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 не установлена в библиотеке C; создайте её командой &apos;sudo dpkg-reconfigure locales&apos; или &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 не является локалью, которая есть и у Qt, и у библиотеки C.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>локали %1 нет в библиотеке C или в Qt; календарь и выводимый день используют %2.</translation>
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
Собственные параметры Qt, например -platform offscreen или -display :1, работают как в любой программе Qt.
Код завершения:
  0  готово; с --pick выбранный день выведен
  1  --pick завершился без выбора дня (Escape или окно закрыто)
  2  неверный параметр или значение, не удалось показать окно, либо потеряно соединение с оконной системой
  3  не удалось записать вывод (с --pick: день был выбран, но потерян)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Заголовок окна: главного окна или, с --pick, окна календаря</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>С --pick: показать номер недели по ISO 8601 в каждой строке</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>С --pick: показать TEXT как подсказку над календарём</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Использование: dorvex [OPTION]...
Выбор даты: без параметров открывает главное окно; «Select Date» открывает календарь.

Параметры:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>С --pick: выбрать два дня, концы периода; вывести оба, сначала более ранний</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>С --pick: выбрать любые дни, затем Готово (Ctrl+Enter); вывести каждый, по порядку дат</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 и --%2 исключают друг друга.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Примеры: первый и последний день поездки, затем дни графика дежурств:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Отметить дни, указанные в FILE, с их заметками: строки из даты и заметки или файл iCalendar; - читает стандартный ввод. Строка с &apos;!&apos; перед датой или событие категории CLOSED закрывает свой день</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Дни недели, которые нельзя выбрать: mon, tue, wed, thu, fri, sat, sun через запятую</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Даты, которые нельзя выбрать: YYYY-MM-DD через запятую или @FILE с одной датой в строке</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>С --pick: открыть на дне N месяца (от 1 до 31); без него — на сегодняшнем или на дне из --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>С --pick: открыть на месяце N (от 1 до 12); без него — на текущем или на месяце из --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>С --pick: открыть на годе N; без него — на текущем или на годе из --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>С --pick: закрыть календарь через SECONDS секунд, ничего не выводя (статус 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 — не целое число от %3 до %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 выходит за конец %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  время --timeout истекло до выбора дня; ничего не выведено
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>С --pick: выбрать ещё и время суток, начиная с HH:MM (без значения — с текущего); FORMAT тогда пишет местное время, по умолчанию как %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>С --time: стрелки вверх и вниз меняют время с шагом N минут (по умолчанию 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step используется вместе с --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 — не время суток; запишите его как HH:MM, от 00:00 до 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>С --range: разрешить периоду проходить через дни, которые нельзя выбрать (его концами такие дни по-прежнему быть не могут)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed используется вместе с --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Показываемая система календаря: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese или locale, предпочитаемая локалью (по умолчанию для --pick; в главном окне gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>С --pick: вывести день по этому шаблону CLDR (например, y/MM/dd) в показываемой системе календаря</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 не называет систему календаря; укажите gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese или locale.</translation>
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
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Дни не выбраны</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>Выбран 1 день</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>Выбрано дней: %1</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, начало периода</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, конец периода</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, в периоде</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, выбран</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, один день</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>С %1 по %2, дней: %3</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Период не может проходить через день, который нельзя выбрать.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>её модуль из пакета Debian qt6-wayland не установлен</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>её модуль не установлен</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>её модуль не запустился</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>она не запустилась</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>платформой оконной системы по умолчанию</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>платформой %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>не удалось открыть окно с %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, как и с %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; запустите программу в графическом сеансе, через &apos;xvfb-run -a&apos; или с &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 — не дата. Введите её в виде %2 или %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 — не дата. Введите её как %2, %3 или %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Дня %1 не существует.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: введите год всеми четырьмя цифрами.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: календарь охватывает годы с %2 по %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 раньше первого допустимого дня, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 позже последнего допустимого дня, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Попробуйте &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>справку</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>версию</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>сегодняшнюю дату невозможно показать (%1); укажите дату с помощью --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>дату</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>даты</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, строка %2: %3 не является датой от 1000-01-01 до 9999-12-31; укажите её как YYYY-MM-DD или YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 не является днём недели; укажите mon, tue, wed, thu, fri, sat или sun через запятую.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, событие %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>у него нет начала (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>оно начинается вне промежутка от 1000-01-01 до 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: в нём нет календаря iCalendar (от BEGIN:VCALENDAR до END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>не удалось прочитать %1: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>Календарь %1 недоступен.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 не является шаблоном даты CLDR.</translation>
    </message>
</context>
</TS>
