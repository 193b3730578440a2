<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>لا توجد شاشة لعرض نافذة عليها</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>تعذّر الوصول إلى شاشة X &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>لم تُضبط أي شاشة (DISPLAY فارغ)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>تعذّر فتح نافذة: %1؛ شغّله تحت &apos;xvfb-run -a&apos; أو مع &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 ليس يومًا من الشهر المعروض، %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>، اليوم</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>اكتب تاريخًا للانتقال إليه. Alt+M: قائمة الأشهر. Alt+Y: السنة. Ctrl+Home: اليوم.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>اختر الشهر (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>انقر أو اضغط Alt+M لعرض قائمة الأشهر.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>اكتب السنة (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>انقر أو اضغط Alt+Y لكتابة السنة، أو غيّرها بمفتاحَي السهم لأعلى ولأسفل.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>الأشهر</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>مفتاحا السهم لأعلى ولأسفل يغيّران السنة؛ Enter يعود إلى الأيام، وEscape يتراجع عن التغيير.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>اكتب التاريخ بالشكل %1 أو %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>اكتب التاريخ بالشكل %1 أو %2 أو %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter يعرض التاريخ، وEscape يعود إلى الأيام.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>الأسبوع %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>، غير متاح</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>اكتب الوقت، أو غيّره بمفتاحَي السهم لأعلى ولأسفل بخطوات من %1 دقيقة؛ Enter أو Ctrl+Enter ينهي الاختيار.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>اكتب الوقت بالشكل %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 غير موجود في %2: تنتقل الساعات من %3 مباشرةً إلى %4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 غير مدعوم: تحتفظ النوافذ بحجمها وتحدد مواضعها بنفسها.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>خيار غير معروف %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>وسيط غير متوقع %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>قيمة غير متوقعة بعد %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>قيمة ناقصة بعد %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>التاريخ الحالي - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>السنة %1 خارج التواريخ المدعومة، من 01-01-1000 إلى 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>الوقت المحلي غير متاح.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>يحتوي التنسيق على بايت NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 ليس تحويلًا لتاريخ.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 أعرض من %2 حرفًا.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>تعذّرت كتابة التاريخ بهذا التنسيق.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>انقطع الاتصال بخادم X.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>انقطع الاتصال بمُركِّب Wayland.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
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
        <translation>يقع تاريخ اليوم خارج التواريخ التي يستطيع التقويم عرضها، من 1 يناير 1000 إلى 31 ديسمبر 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>التاريخ المختار: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>تعذّر فتح التقويم: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>اعرض التقويم وحده؛ اطبع اليوم المختار واخرج</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>مع --pick: افتح على DATE (YYYY-MM-DD أو YYYYMMDD) بدلًا من اليوم</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>مع --pick: اطبع اليوم بنمط strftime هذا (الافتراضي %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>مع --pick: أول يوم يمكن اختياره</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>مع --pick: آخر يوم يمكن اختياره</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>لغة التقويم وأسبوعه (de_DE، he_IL، C)؛ من دونه يتبع --pick LC_ALL أو LC_TIME أو LANG، وتحتفظ النافذة الرئيسية بتقويمها الإنجليزي</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>اطبع هذه المساعدة واخرج</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>اطبع الاسم والإصدار واخرج</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 ليس تاريخًا بين 1000-01-01 و9999-12-31؛ اكتبه بالشكل YYYY-MM-DD أو YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 يُستخدم مع --pick فقط.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 يقع بعد --max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 يقع خارج --min و--max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 غير مثبّتة في مكتبة C؛ أنشئها بالأمر &apos;sudo dpkg-reconfigure locales&apos; أو &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 لا يسمّي محليّة يملكها كلٌّ من Qt ومكتبة C.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>المحليّة %1 غير موجودة في مكتبة C أو في Qt؛ يستخدم التقويم واليوم المطبوع %2.</translation>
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
تعمل خيارات Qt الخاصة، مثل -platform offscreen أو -display :1، كما في أي برنامج Qt.
حالة الخروج:
  0  تم؛ مع --pick كُتب اليوم المختار
  1  انتهى --pick دون يوم (Escape، أو أُغلقت النافذة)
  2  خيار أو قيمة خاطئة، أو تعذّر عرض أي نافذة، أو انقطع الاتصال بنظام النوافذ
  3  تعذّرت كتابة المخرجات (مع --pick: اختير يوم لكنه فُقد)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>عنوان النافذة: عنوان النافذة الرئيسية، أو مع --pick عنوان نافذة التقويم</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>مع --pick: اعرض رقم أسبوع ISO 8601 لكل صف</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>مع --pick: اعرض TEXT عبارةً إرشادية فوق التقويم</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>الاستخدام: dorvex [OPTION]...
منتقي تواريخ: من دون خيارات يفتح نافذته الرئيسية، و&quot;Select Date&quot; يفتح تقويمًا.

الخيارات:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>مع --pick: اختيار يومين هما طرفا نطاق؛ وطباعتهما كليهما، الأبكر أولًا</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>مع --pick: اختيار أي أيام ثم «تم» (Ctrl+Enter)؛ وطباعة كل منها بترتيب التاريخ</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 و--%2 لا يجتمعان.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
أمثلة: أول يوم وآخر يوم في رحلة، ثم أيام جدول مناوبة:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>تعليم الأيام التي يذكرها FILE مع ملاحظاتها: أسطر من تاريخ وملاحظة، أو ملف iCalendar؛ و- تقرأ الدخل القياسي. السطر الذي يسبق تاريخَه &apos;!&apos;، أو الحدث من الفئة CLOSED، يغلق يومه</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>أيام الأسبوع التي لا يمكن اختيارها: mon وtue وwed وthu وfri وsat وsun، مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>التواريخ التي لا يمكن اختيارها: YYYY-MM-DD مفصولة بفواصل، أو @FILE بتاريخ في كل سطر</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>مع --pick: افتح على اليوم N من الشهر (1 إلى 31)، وإلا فيوم اليوم أو يوم --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>مع --pick: افتح على الشهر N (1 إلى 12)، وإلا فشهر اليوم أو شهر --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>مع --pick: افتح على السنة N، وإلا فسنة اليوم أو سنة --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>مع --pick: أغلق التقويم بعد SECONDS ثانية دون طباعة أي شيء (الحالة 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 ليس عددًا صحيحًا من %3 إلى %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 يقع بعد نهاية %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  انتهت مهلة --timeout قبل اختيار يوم؛ لم يُكتب شيء
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>مع --pick: اختر وقتًا من اليوم أيضًا، بدءًا من HH:MM (أو الآن إن لم يُعطَ)؛ عندها يكتب FORMAT الوقت المحلي، افتراضيًا بالشكل %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>مع --time: مفتاحا السهم لأعلى ولأسفل يغيّران الوقت بخطوات من N دقيقة (الافتراضي 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step يُستخدم مع --time فقط.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 ليس وقتًا من اليوم؛ اكتبه بالشكل HH:MM، من 00:00 إلى 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>مع --range: السماح بأن يمتد النطاق عبر أيام لا يمكن اختيارها (ولا يزال طرفاه لا يمكن أن يكونا منها)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed يُستخدم مع --range فقط.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>نظام التقويم المعروض: gregorian أو persian أو islamic-civil أو islamic-umalqura أو hebrew أو buddhist أو japanese أو locale، وهو النظام الذي تفضّله اللغة المحلية (الافتراضي مع --pick؛ والنافذة الرئيسية gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>مع --pick: اطبع اليوم بنمط CLDR هذا (مثل y/MM/dd) في نظام التقويم المعروض</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 لا يسمّي نظام تقويم؛ أعطِ gregorian أو persian أو islamic-civil أو islamic-umalqura أو hebrew أو buddhist أو japanese أو locale.</translation>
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
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;إعادة المحاولة</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>لم يُختر أي يوم</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>يوم واحد مختار</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>الأيام المختارة: %1</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>، بداية النطاق</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>، نهاية النطاق</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>، ضمن النطاق</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>، مختار</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1، يوم واحد</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>من %1 إلى %2، عدد الأيام: %3</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>لا يمكن أن يمتد النطاق عبر يوم لا يمكن اختياره.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>ملحقها غير مثبّت، وهو في حزمة qt6-wayland من Debian</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>ملحقها غير مثبّت</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>لم يبدأ ملحقها</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>لم تبدأ</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>منصة نظام النوافذ الافتراضية</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>المنصة %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>تعذّر فتح نافذة باستخدام %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>، ولا باستخدام %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>؛ شغّله على سطح مكتب، أو تحت &apos;xvfb-run -a&apos;، أو مع &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 ليس تاريخًا. اكتبه بالشكل %2 أو %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 ليس تاريخًا. اكتبه بالشكل %2 أو %3 أو %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>لا يوجد يوم %1.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: اكتب السنة بأرقامها الأربعة.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: سنوات التقويم من %2 إلى %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 قبل أول يوم مسموح به، %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 بعد آخر يوم مسموح به، %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> جرّب &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>لا يمكن عرض تاريخ اليوم (%1)؛ حدّد تاريخًا باستخدام --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>التواريخ</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1، السطر %2: %3 ليس تاريخًا بين 1000-01-01 و9999-12-31؛ اكتبه بالشكل YYYY-MM-DD أو YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 ليس يومًا من أيام الأسبوع؛ اكتب mon أو tue أو wed أو thu أو fri أو sat أو sun، مفصولة بفواصل.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1، الحدث %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>ليس له بداية (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>يبدأ خارج المدة من 1000-01-01 إلى 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: لا يحوي تقويم iCalendar (من BEGIN:VCALENDAR إلى END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>الدخل القياسي</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>التقويم %1 غير متاح.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 ليس نمط تاريخ من CLDR.</translation>
    </message>
</context>
</TS>
