<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>창을 표시할 화면이 없습니다</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>X 디스플레이 &apos;%1&apos;에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>디스플레이가 설정되지 않았습니다(DISPLAY가 비어 있음)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>창을 열 수 없습니다: %1. &apos;xvfb-run -a&apos;로 실행하거나 &apos;-platform offscreen&apos; 옵션을 붙여 실행하십시오.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1은(는) 표시된 달(%2)의 날짜가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>이전 해</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>다음 해</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, 오늘</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>날짜를 입력하면 그 날짜로 이동합니다. Alt+M: 달 목록. Alt+Y: 연도. Ctrl+Home: 오늘.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>달 선택(Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>클릭하거나 Alt+M을 누르면 달 목록이 열립니다.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>연도 입력(Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>클릭하거나 Alt+Y를 누르면 연도를 입력할 수 있고, 위아래 화살표 키로 연도를 바꿀 수도 있습니다.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>달 목록</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>위아래 화살표 키로 연도를 바꿉니다. Enter를 누르면 날짜 표로 돌아가고, Escape를 누르면 변경이 취소됩니다.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>%1 또는 %2 형식으로 날짜를 입력하십시오.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>%1, %2 또는 %3 형식으로 날짜를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter를 누르면 그 날짜를 표시하고, Escape를 누르면 날짜 표로 돌아갑니다.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>%1주차</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, 선택할 수 없음</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>시각을 입력하거나 위아래 화살표 키로 %1분씩 바꿉니다. Enter 또는 Ctrl+Enter를 누르면 선택이 끝납니다.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>시각을 %1처럼 입력하세요.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%2에는 %1이(가) 없습니다. 시계가 %3에서 바로 %4(으)로 넘어갑니다.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1은(는) 지원되지 않습니다. 창은 크기를 유지하고 위치를 스스로 정합니다.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>알 수 없는 옵션 %1입니다.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>예상하지 못한 인수 %1입니다.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>%1 뒤에 예상하지 못한 값이 있습니다.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>%1 뒤에 값이 없습니다.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>현재 날짜 - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>%1년은 지원하는 날짜 범위(01-01-1000 ~ 12-31-9999)를 벗어납니다.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>현지 시간을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>형식에 NUL 바이트가 있습니다.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1은(는) 날짜 변환 지정자가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1의 너비가 %2자를 넘습니다.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>그 형식으로 날짜를 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>X 서버와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>Wayland 컴포지터와의 연결이 끊어졌습니다.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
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
        <translation>오늘 날짜가 달력이 표시할 수 있는 범위(1000년 1월 1일 ~ 9999년 12월 31일)를 벗어납니다.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>선택한 날짜: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>달력을 열 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>달력만 표시하고, 선택한 날짜를 출력한 뒤 종료</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>--pick과 함께: 오늘 대신 DATE(YYYY-MM-DD 또는 YYYYMMDD)로 열기</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>--pick과 함께: 이 strftime 패턴으로 날짜 출력(기본값 %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>--pick과 함께: 선택할 수 있는 첫 날</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>--pick과 함께: 선택할 수 있는 마지막 날</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>달력의 언어와 주(de_DE, he_IL, C). 지정하지 않으면 --pick은 LC_ALL, LC_TIME 또는 LANG을 따르고, 주 창은 영어 달력을 유지</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>이 도움말을 출력하고 종료</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>이름과 버전을 출력하고 종료</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2은(는) 1000-01-01부터 9999-12-31까지의 날짜가 아닙니다. YYYY-MM-DD 또는 YYYYMMDD 형식으로 쓰십시오.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1은(는) --pick과 함께 써야 합니다.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1이(가) --max %2보다 뒤입니다.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1이(가) --min과 --max 범위를 벗어납니다.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1은(는) C 라이브러리에 설치되어 있지 않습니다. &apos;sudo dpkg-reconfigure locales&apos; 또는 &apos;sudo localedef -i %2 -f %3 %4&apos;(으)로 생성하십시오.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1은(는) Qt와 C 라이브러리 모두에 있는 로캘이 아닙니다.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>로캘 %1이(가) C 라이브러리 또는 Qt에 없습니다. 달력과 출력되는 날짜는 %2을(를) 사용합니다.</translation>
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
-platform offscreen, -display :1 같은 Qt 자체 옵션은 다른 Qt 프로그램에서처럼 작동합니다.
종료 상태:
  0  완료. --pick에서는 선택한 날짜를 출력함
  1  --pick이 날짜 없이 끝남(Escape 또는 창이 닫힘)
  2  잘못된 옵션이나 값, 창을 표시할 수 없음, 또는 창 시스템과의 연결이 끊김
  3  출력을 쓸 수 없음(--pick에서는 날짜를 선택했지만 잃어버림)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>창 제목: 기본 창의 제목, --pick과 함께 쓰면 달력 창의 제목</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>--pick과 함께: 각 행에 ISO 8601 주 번호 표시</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>--pick과 함께: 달력 위에 TEXT를 안내 문구로 표시</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>사용법: dorvex [OPTION]...
날짜 선택기: 옵션 없이 실행하면 주 창을 엽니다. &quot;Select Date&quot;를 누르면 달력이 열립니다.

옵션:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>--pick과 함께: 범위의 양 끝이 되는 두 날을 고르고, 이른 날부터 둘 다 출력</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>--pick과 함께: 원하는 날들을 고른 뒤 완료(Ctrl+Enter); 날짜순으로 하나씩 출력</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 옵션과 --%2 옵션은 함께 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
예: 여행의 첫날과 마지막 날, 그다음 근무표의 날들:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>FILE에 적힌 날을 메모와 함께 표시합니다: 날짜와 메모로 된 줄 또는 iCalendar 파일, -는 표준 입력을 읽습니다. 날짜 앞에 &apos;!&apos;가 있는 줄이나 CLOSED 범주의 일정은 그날을 닫습니다</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>선택할 수 없는 요일: mon, tue, wed, thu, fri, sat, sun을 쉼표로 구분</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>선택할 수 없는 날짜: YYYY-MM-DD를 쉼표로 구분하거나, 한 줄에 하나씩 적은 @FILE</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>--pick과 함께: 그 달의 N일(1부터 31)로 열기. 없으면 오늘 또는 --date의 날</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>--pick과 함께: N월(1부터 12)로 열기. 없으면 오늘 또는 --date의 달</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>--pick과 함께: N년으로 열기. 없으면 오늘 또는 --date의 해</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>--pick과 함께: SECONDS초 뒤 아무것도 출력하지 않고 달력을 닫기(상태 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2은(는) %3부터 %4까지의 정수가 아닙니다.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1은(는) %2의 마지막 날보다 뒤입니다.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  날을 고르기 전에 --timeout 시간이 다 됨. 아무것도 출력되지 않음
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>--pick과 함께: 시각도 고르기. HH:MM에서 시작(없으면 지금). 이때 FORMAT은 현지 시각을 쓰며 기본값은 %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>--time과 함께: 위아래 화살표 키로 시각을 N분씩 바꾸기(기본값 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step은(는) --time과 함께 씁니다.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1은(는) 시각이 아닙니다. 00:00부터 23:59까지의 HH:MM 형식으로 쓰세요.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>--range와 함께: 선택할 수 없는 날을 건너는 범위를 허용 (양 끝은 여전히 그런 날일 수 없음)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed 옵션은 --range 옵션과 함께 씁니다.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>표시할 달력 체계: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese 또는 locale(로캘이 선호하는 체계, --pick의 기본값. 주 창의 기본값은 gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>--pick과 함께: 표시된 달력 체계로 이 CLDR 패턴(예: y/MM/dd)에 따라 날짜를 출력</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1은(는) 달력 체계의 이름이 아닙니다. gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese 또는 locale을 지정하십시오.</translation>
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
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>다시 시도(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>선택된 날 없음</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1일 선택됨</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1일 선택됨</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, 범위 시작</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, 범위 끝</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, 범위 안</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, 선택됨</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, 하루</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>%1부터 %2까지, %3일</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>선택할 수 없는 날을 건너는 범위는 고를 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>플러그인(Debian의 qt6-wayland 패키지)이 설치되지 않음</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>플러그인이 설치되지 않음</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>플러그인이 시작되지 않음</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>시작되지 않음</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>기본 창 시스템 플랫폼</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>플랫폼 %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>%1(으)로 창을 열 수 없습니다(%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, %1(으)로도 열 수 없습니다(%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>. 데스크톱에서 실행하거나, &apos;xvfb-run -a&apos;로 실행하거나, &apos;-platform offscreen&apos; 옵션을 붙여 실행하십시오</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1은(는) 날짜가 아닙니다. %2 또는 %3 형식으로 입력하십시오.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1은(는) 날짜가 아닙니다. %2, %3 또는 %4로 입력하십시오.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>%1(이)라는 날짜는 없습니다.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: 연도는 네 자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: 달력의 연도는 %2년부터 %3년까지입니다.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1은(는) 허용되는 첫날(%2)보다 이전입니다.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1은(는) 허용되는 마지막 날(%2)보다 이후입니다.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> &apos;dorvex --help&apos;를 참고하십시오.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>오늘 날짜를 표시할 수 없습니다(%1). --date로 날짜를 지정하십시오.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, %2번째 줄: %3은(는) 1000-01-01부터 9999-12-31까지의 날짜가 아닙니다. YYYY-MM-DD 또는 YYYYMMDD 형식으로 쓰십시오.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1은(는) 요일이 아닙니다. mon, tue, wed, thu, fri, sat, sun 중에서 쉼표로 구분해 쓰십시오.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, 일정 %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>시작(DTSTART)이 없습니다.</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>1000-01-01부터 9999-12-31 범위 밖에서 시작합니다.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: iCalendar 달력(BEGIN:VCALENDAR부터 END:VCALENDAR까지)이 없습니다.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>표준 입력</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>%1 달력을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1은(는) CLDR 날짜 패턴이 아닙니다.</translation>
    </message>
</context>
</TS>
