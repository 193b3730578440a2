<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>אין מסך שאפשר להציג בו חלון</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>אין גישה לתצוגת ה־X &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>לא הוגדרה תצוגה (DISPLAY ריק)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>לא ניתן לפתוח חלון: %1; יש להריץ תחת &apos;xvfb-run -a&apos; או עם &apos;-platform offscreen&apos;.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 אינו יום בחודש המוצג, %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>החודש הקודם</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>החודש הבא</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>השנה הבאה</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, היום</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>יש להקליד תאריך כדי לעבור אליו. Alt+M: רשימת החודשים. Alt+Y: השנה. Ctrl+Home: היום.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>בחירת החודש (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>יש ללחוץ או להקיש Alt+M לרשימת החודשים.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>הקלדת השנה (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>יש ללחוץ או להקיש Alt+Y כדי להקליד את השנה, או לשנות אותה בחיצים למעלה ולמטה.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>חודשים</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>החיצים למעלה ולמטה משנים את השנה; Enter חוזר לימים, Escape מבטל את השינוי.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>יש להקליד תאריך בצורה %1 או %2.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>יש להקליד תאריך בצורה %1, %2 או %3.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter מציג את התאריך, Escape חוזר לימים.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>שבוע %1</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, לא זמין</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>יש להקליד את השעה, או לשנות אותה בחיצים למעלה ולמטה בצעדים של %1 דק׳; Enter או Ctrl+Enter מסיימים את הבחירה.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>יש להקליד שעה בצורה %1.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%1 אינה קיימת ב־%2: השעונים עוברים מ־%3 ישר ל־%4.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 אינו נתמך: החלונות שומרים על גודלם וממקמים את עצמם.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>אפשרות לא מוכרת %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>ארגומנט לא צפוי %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>ערך לא צפוי אחרי %1.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>חסר ערך אחרי %1.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>התאריך הנוכחי - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>השנה %1 מחוץ לטווח התאריכים הנתמכים, 01-01-1000 עד 12-31-9999.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>השעה המקומית אינה זמינה.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>התבנית מכילה בית NUL.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 אינו המרה של תאריך.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 רחב מ־%2 תווים.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>לא ניתן היה לכתוב את התאריך בתבנית זו.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>החיבור לשרת ה־X אבד.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>החיבור לקומפוזיטור של Wayland אבד.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>סיום</translation>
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
        <translation>התאריך של היום מחוץ לטווח התאריכים שלוח השנה יכול להציג, 1 בינואר 1000 עד 31 בדצמבר 9999.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>נבחר: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>לא ניתן לפתוח את לוח השנה: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>הצגת לוח השנה בלבד; הדפסת היום שנבחר ויציאה</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>עם --pick: פתיחה בתאריך DATE (YYYY-MM-DD או YYYYMMDD) במקום היום</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>עם --pick: הדפסת היום לפי תבנית strftime זו (ברירת המחדל %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>עם --pick: היום הראשון שאפשר לבחור</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>עם --pick: היום האחרון שאפשר לבחור</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>השפה והשבוע של לוח השנה (de_DE, he_IL, C); בלעדיה, --pick פועל לפי LC_ALL, LC_TIME או LANG, והחלון הראשי שומר על לוח השנה האנגלי שלו</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>הצגת העזרה הזו ויציאה</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>הצגת השם והגרסה ויציאה</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 אינו תאריך בין 1000-01-01 ל־9999-12-31; יש לכתוב אותו כ־YYYY-MM-DD או כ־YYYYMMDD.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 משמשת רק עם --pick.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 מאוחר מ־--max %2.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 מחוץ לטווח של --min ו־--max.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 אינו מותקן בספריית C; אפשר ליצור אותו בעזרת &apos;sudo dpkg-reconfigure locales&apos; או &apos;sudo localedef -i %2 -f %3 %4&apos;.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 אינו שם של אזור שיש גם ל־Qt וגם לספריית C.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>האזור %1 חסר בספריית C או ב־Qt; לוח השנה והיום המודפס משתמשים ב־%2.</translation>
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
האפשרויות של Qt עצמו, כמו -platform offscreen או -display :1, פועלות כמו בכל תוכנית Qt.
מצב יציאה:
  0  הושלם; עם --pick, היום שנבחר נכתב
  1  --pick הסתיים בלי יום (Escape, או שהחלון נסגר)
  2  אפשרות או ערך שגויים, לא ניתן היה להציג חלון, או שהחיבור למערכת החלונות אבד
  3  לא ניתן היה לכתוב את הפלט (עם --pick: נבחר יום, אך הוא אבד)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>כותרת החלון: של החלון הראשי, או עם --pick של חלון לוח השנה</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>עם --pick: הצגת מספר השבוע לפי ISO 8601 בכל שורה</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>עם --pick: הצגת TEXT כהנחיה מעל לוח השנה</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>שימוש: dorvex [OPTION]...
בורר תאריכים: בלי אפשרויות הוא פותח את החלון הראשי שלו; &quot;Select Date&quot; פותח לוח שנה.

אפשרויות:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>עם --pick: לבחור שני ימים, קצות טווח; להדפיס את שניהם, המוקדם קודם</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>עם --pick: לבחור ימים כלשהם ואז סיום (Ctrl+Enter); להדפיס כל אחד, לפי סדר התאריכים</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 ו־--%2 אינם יכולים לבוא יחד.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
דוגמאות: היום הראשון והאחרון של נסיעה, ואז ימי סידור משמרות:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>סימון הימים ש־FILE מציין, עם ההערות שלהם: שורות של תאריך והערה, או קובץ iCalendar; ‏- קורא מהקלט התקני. שורה שלפני התאריך שלה &apos;!&apos;, או אירוע בקטגוריה CLOSED, סוגרים את היום שלהם</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>ימים בשבוע שאי אפשר לבחור: mon, tue, wed, thu, fri, sat, sun, מופרדים בפסיקים</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>תאריכים שאי אפשר לבחור: YYYY-MM-DD, מופרדים בפסיקים, או @FILE עם תאריך אחד בכל שורה</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>עם --pick: פתיחה ביום N בחודש (1 עד 31); בלעדיה, היום של היום או של --date</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>עם --pick: פתיחה בחודש N (1 עד 12); בלעדיה, החודש של היום או של --date</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>עם --pick: פתיחה בשנה N; בלעדיה, השנה של היום או של --date</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>עם --pick: סגירת לוח השנה אחרי SECONDS שניות בלי להדפיס דבר (מצב 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 אינו מספר שלם מ־%3 עד %4.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 נמצא אחרי סוף %2.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  הזמן של --timeout תם לפני שנבחר יום; דבר לא נכתב
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>עם --pick: בחירה גם של שעה ביום, החל מ־HH:MM (בלי ערך, מעכשיו); FORMAT כותב אז את הזמן המקומי, כברירת מחדל %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>עם --time: החיצים למעלה ולמטה משנים את השעה בצעדים של N דקות (ברירת מחדל 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step הולך עם --time.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 אינו שעה ביום; יש לכתוב אותה בצורה HH:MM, מ־00:00 עד 23:59.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>עם --range: לאפשר לטווח לעבור דרך ימים שאי אפשר לבחור (קצותיו עדיין אינם יכולים להיות ימים כאלה)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed הולך עם --range.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>שיטת לוח השנה המוצגת: gregorian,‏ persian,‏ islamic-civil,‏ islamic-umalqura,‏ hebrew,‏ buddhist,‏ japanese או locale, זו שהאזור המקומי מעדיף (ברירת המחדל של --pick; בחלון הראשי gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>עם --pick: להדפיס את היום בתבנית CLDR זו (כגון y/MM/dd) בשיטת לוח השנה המוצגת</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 אינו שם של שיטת לוח שנה; יש לתת gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese או locale.</translation>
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
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;ניסיון חוזר</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>לא נבחר יום</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>נבחר יום אחד</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>ימים שנבחרו: %1</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, תחילת הטווח</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, סוף הטווח</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, בטווח</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, נבחר</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, יום אחד</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>מ־%1 עד %2, מספר ימים: %3</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>טווח אינו יכול לעבור דרך יום שאי אפשר לבחור.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>התוסף שלה, בחבילה qt6-wayland של Debian, אינו מותקן</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>התוסף שלה אינו מותקן</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>התוסף שלה לא עלה</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>היא לא עלתה</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>פלטפורמת ברירת המחדל של מערכת החלונות</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>הפלטפורמה %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>לא ניתן לפתוח חלון עם %1 (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, וגם לא עם %1 (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; יש להריץ בשולחן עבודה, תחת &apos;xvfb-run -a&apos; או עם &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 אינו תאריך. יש להקליד אותו בצורה %2 או %3.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 אינו תאריך. יש להקליד אותו בצורה %2, %3 או %4.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>אין יום %1.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: יש להקליד את השנה בארבע ספרות.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: לוח השנה מכסה את השנים %2 עד %3.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 מוקדם מהיום הראשון המותר, %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 מאוחר מהיום האחרון המותר, %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> ראו &apos;dorvex --help&apos;.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>העזרה</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>הגרסה</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>לא ניתן להציג את התאריך של היום (%1); יש לציין תאריך עם --date.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>התאריך</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>התאריכים</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, שורה %2: %3 אינו תאריך בין 1000-01-01 ל־9999-12-31; יש לכתוב אותו כ־YYYY-MM-DD או כ־YYYYMMDD.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 אינו יום בשבוע; יש לכתוב mon, tue, wed, thu, fri, sat או sun, מופרדים בפסיקים.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, אירוע %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>אין לו התחלה (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>הוא מתחיל מחוץ לטווח 1000-01-01 עד 9999-12-31.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: אין בו לוח שנה של iCalendar ‏(BEGIN:VCALENDAR עד END:VCALENDAR).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>הקלט התקני</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>לא ניתן לקרוא את %1: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>לוח השנה %1 אינו זמין.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 אינו תבנית תאריך של CLDR.</translation>
    </message>
</context>
</TS>
