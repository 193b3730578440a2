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
</context>
</TS>
