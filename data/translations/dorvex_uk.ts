<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>немає екрана, на якому можна показати вікно</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>X-дисплей &apos;%1&apos; недоступний</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>дисплей не задано (змінна DISPLAY порожня)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>не вдалося відкрити вікно: %1; запустіть програму через &apos;xvfb-run -a&apos; або з &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 — не день показаного місяця, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Попередній місяць</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Наступний місяць</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Попередній рік</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Наступний рік</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, сьогодні</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Введіть дату, щоб перейти до неї. Alt+M: список місяців. Alt+Y: рік. Ctrl+Home: сьогодні.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Вибрати місяць (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Клацніть або натисніть Alt+M, щоб відкрити список місяців.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Ввести рік (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Клацніть або натисніть Alt+Y, щоб ввести рік, або змінюйте його стрілками вгору та вниз.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Місяці</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Рік</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Стрілки вгору та вниз змінюють рік; Enter повертає до днів, Escape скасовує зміну.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Введіть дату у вигляді %1 або %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Введіть дату у вигляді %1, %2 або %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter показує дату, Escape повертає до днів.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>тиждень %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, недоступно</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Введіть час або змінюйте його стрілками вгору та вниз із кроком %1 хв; Enter або Ctrl+Enter завершує вибір.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Введіть час у вигляді %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 не існує %2: годинники переводять із %3 одразу на %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 не підтримується: вікна зберігають свій розмір і самі обирають своє розташування.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Невідомий параметр %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Неочікуваний аргумент %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>Неочікуване значення після %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>Бракує значення після %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Поточна дата - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>Рік %1 виходить за межі підтримуваних дат: з 01-01-1000 до 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>Місцевий час недоступний.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Формат містить байт NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 не є специфікатором формату дати.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 ширше за %2 символів.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Не вдалося записати дату в цьому форматі.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>з’єднання з X-сервером втрачено.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>з’єднання з композитором Wayland втрачено.</translation>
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
        <translation>Сьогоднішня дата виходить за межі дат, які може показати календар: з 1 січня 1000 року до 31 грудня 9999 року.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Не вдалося відкрити календар: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Показати лише календар; вивести вибраний день і вийти</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>З --pick: відкрити на даті DATE (YYYY-MM-DD або YYYYMMDD) замість сьогоднішньої</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>З --pick: вивести день за цим шаблоном strftime (типово %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>З --pick: перший день, який можна вибрати</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>З --pick: останній день, який можна вибрати</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>Мова й тиждень календаря (de_DE, he_IL, C); без цього параметра --pick слідує LC_ALL, LC_TIME або LANG, а головне вікно зберігає свій англійський календар</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Показати назву й версію і вийти</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 не є датою від 1000-01-01 до 9999-12-31; запишіть її як YYYY-MM-DD або YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 використовується лише з --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 пізніше за --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 виходить за межі --min і --max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 не встановлено в бібліотеці C; створіть її командою &apos;sudo dpkg-reconfigure locales&apos; або &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 не є локаллю, яку мають і Qt, і бібліотека C.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>локалі %1 немає в бібліотеці C або в Qt; календар і виведений день використовують %2.</translation>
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
Власні параметри Qt, як-от -platform offscreen або -display :1, працюють як у будь-якій програмі Qt.
Код завершення:
  0  готово; з --pick вибраний день виведено
  1  --pick завершився без вибору дня (Escape або вікно закрито)
  2  неправильний параметр чи значення, не вдалося показати вікно, або втрачено з’єднання з віконною системою
  3  не вдалося записати вивід (з --pick: день було вибрано, але його втрачено)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Заголовок вікна: головного вікна або, з --pick, вікна календаря</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>З --pick: показати номер тижня за ISO 8601 у кожному рядку</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>З --pick: показати TEXT як підказку над календарем</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Використання: dorvex [OPTION]...
Вибір дати: без параметрів відкриває головне вікно; «Select Date» відкриває календар.

Параметри:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>З --pick: вибрати два дні, кінці періоду; вивести обидва, спершу раніший</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>З --pick: вибрати будь-які дні, потім Готово (Ctrl+Enter); вивести кожен, за порядком дат</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 і --%2 виключають одне одного.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Приклади: перший і останній день поїздки, потім дні графіка чергувань:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>Позначити дні, указані у FILE, з їхніми нотатками: рядки з дати й нотатки або файл iCalendar; - читає стандартний ввід. Рядок з &apos;!&apos; перед датою або подія категорії CLOSED закриває свій день</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Дні тижня, які не можна вибрати: mon, tue, wed, thu, fri, sat, sun через кому</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Дати, які не можна вибрати: YYYY-MM-DD через кому або @FILE з однією датою в рядку</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>З --pick: відкрити на дні N місяця (від 1 до 31); без нього — на сьогоднішньому або на дні з --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>З --pick: відкрити на місяці N (від 1 до 12); без нього — на поточному або на місяці з --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>З --pick: відкрити на році N; без нього — на поточному або на році з --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>З --pick: закрити календар через SECONDS секунд, нічого не виводячи (статус 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 — не ціле число від %3 до %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 виходить за кінець %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  час --timeout сплив до вибору дня; нічого не виведено
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>З --pick: вибрати ще й час доби, починаючи з HH:MM (без значення — з поточного); FORMAT тоді пише місцевий час, типово як %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>З --time: стрілки вгору та вниз змінюють час із кроком N хвилин (типово 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step використовується разом із --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 — не час доби; запишіть його як HH:MM, від 00:00 до 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>З --range: дозволити періоду проходити через дні, які не можна вибрати (його кінцями такі дні все одно бути не можуть)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed використовується разом із --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Показувана система календаря: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese або locale, якій надає перевагу локаль (типово для --pick; у головному вікні gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>З --pick: вивести день за цим шаблоном CLDR (наприклад, y/MM/dd) у показуваній системі календаря</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 не називає системи календаря; вкажіть gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese або locale.</translation>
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
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Дні не вибрано</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>Вибрано 1 день</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>Вибрано днів: %1</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, початок періоду</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, кінець періоду</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, у періоді</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, вибрано</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, один день</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>З %1 по %2, днів: %3</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Період не може проходити через день, який не можна вибрати.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>її модуль із пакунка Debian qt6-wayland не встановлено</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>її модуль не встановлено</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>її модуль не запустився</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>вона не запустилася</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>типовою платформою віконної системи</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>платформою %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>не вдалося відкрити вікно з %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, як і з %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; запустіть програму в графічному сеансі, через &apos;xvfb-run -a&apos; або з &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 — не дата. Введіть її у вигляді %2 або %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 — не дата. Введіть її як %2, %3 або %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>Дня %1 не існує.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: введіть рік усіма чотирма цифрами.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: календар охоплює роки з %2 по %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 раніше за перший дозволений день, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 пізніше за останній дозволений день, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> Спробуйте &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>довідку</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>версію</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>сьогоднішню дату неможливо показати (%1); вкажіть дату за допомогою --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>дату</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>дати</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, рядок %2: %3 не є датою від 1000-01-01 до 9999-12-31; запишіть її як YYYY-MM-DD або YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 не є днем тижня; запишіть mon, tue, wed, thu, fri, sat або sun через кому.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, подія %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>вона не має початку (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>вона починається поза проміжком від 1000-01-01 до 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: у ньому немає календаря iCalendar (від BEGIN:VCALENDAR до END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартний ввід</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>не вдалося прочитати %1: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>Календар %1 недоступний.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 не є шаблоном дати CLDR.</translation>
    </message>
</context>
</TS>
