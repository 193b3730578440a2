<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>没有可以显示窗口的屏幕</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>无法连接 X 显示 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>未设置显示 (DISPLAY 为空)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>无法打开窗口：%1；请在 &apos;xvfb-run -a&apos; 下运行，或使用 &apos;-platform offscreen&apos;。</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 不是所显示月份（%2）中的日期。</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>，今天</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>输入日期即可跳转到该日期。Alt+M：月份列表。Alt+Y：年份。Ctrl+Home：今天。</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>选择月份（Alt+M）</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>单击或按 Alt+M 打开月份列表。</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>输入年份（Alt+Y）</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>单击或按 Alt+Y 输入年份，也可以用上、下箭头键调整年份。</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>上、下箭头键调整年份；Enter 返回日历，Escape 撤销更改。</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>请按 %1 或 %2 的格式输入日期。</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>请按 %1、%2 或 %3 的格式输入日期。</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter 跳转到该日期，Escape 返回日历。</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>第 %1 周</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>，不可选</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>输入时间，或用上、下箭头键以 %1 分钟为步长调整；Enter 或 Ctrl+Enter 结束选择。</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>请按 %1 的格式输入时间。</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%2 没有 %1：时钟从 %3 直接跳到 %4。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>不支持 %1：窗口保持自身大小，并自行确定位置。</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>未知选项 %1。</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>意外的参数 %1。</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>%1 之后有意外的值。</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>%1 之后缺少值。</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>当前日期 - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>%1 年不在支持的日期范围（01-01-1000 至 12-31-9999）之内。</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>无法获取本地时间。</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>格式中含有 NUL 字节。</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 不是日期的转换说明。</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 的宽度超过了 %2 个字符。</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>无法以该格式写出日期。</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>与 X 服务器的连接已断开。</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>与 Wayland 合成器的连接已断开。</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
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
        <translation>今天的日期不在日历能显示的范围内（1000年1月1日至9999年12月31日）。</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>已选择：%1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>无法打开日历：%1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>只显示日历；输出所选的日期后退出</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>与 --pick 一起使用：打开到 DATE（YYYY-MM-DD 或 YYYYMMDD），而不是今天</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>与 --pick 一起使用：按此 strftime 模式输出日期（默认 %Y%m%d）</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>与 --pick 一起使用：可以选择的第一天</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>与 --pick 一起使用：可以选择的最后一天</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>日历的语言和星期（de_DE、he_IL、C）；不指定时，--pick 遵循 LC_ALL、LC_TIME 或 LANG，主窗口保留其英文日历</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>显示名称和版本并退出</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 不是 1000-01-01 至 9999-12-31 之间的日期；请写成 YYYY-MM-DD 或 YYYYMMDD。</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 须与 --pick 一起使用。</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 晚于 --max %2。</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 不在 --min 和 --max 之间。</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 未安装在 C 库中；请用 &apos;sudo dpkg-reconfigure locales&apos; 或 &apos;sudo localedef -i %2 -f %3 %4&apos; 生成它。</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 不是 Qt 和 C 库都有的区域设置。</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>区域设置 %1 在 C 库或 Qt 中缺失；日历和输出的日期使用 %2。</translation>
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
Qt 自身的选项，如 -platform offscreen 或 -display :1，与在任何 Qt 程序中一样有效。
退出状态：
  0  完成；使用 --pick 时，已输出所选日期
  1  --pick 结束时未选择日期（Escape，或窗口被关闭）
  2  选项或值有误、无法显示窗口，或与窗口系统的连接已断开
  3  无法写入输出（使用 --pick 时：已选择日期，但已丢失）
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1：%2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>窗口标题：主窗口的标题；与 --pick 一起使用时为日历窗口的标题</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>与 --pick 一起使用：在每一行显示 ISO 8601 周数</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>与 --pick 一起使用：在日历上方显示 TEXT 作为提示</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>用法：dorvex [OPTION]...
日期选择器：不带选项时打开主窗口；“Select Date”打开日历。

选项：
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>与 --pick 一起：选择两天作为范围的两端；两天都输出，较早的在前</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>与 --pick 一起：选择任意多天，然后按“完成”（Ctrl+Enter）；按日期顺序逐一输出</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 与 --%2 不能同时使用。</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
示例：一次旅行的第一天和最后一天，然后是一张排班表的各天：
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>标出 FILE 所列的日子及其备注：由日期和备注组成的行，或 iCalendar 文件；- 表示读取标准输入。日期前带 &apos;!&apos; 的行或类别为 CLOSED 的事件会关闭当天</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>不能选择的星期几：mon、tue、wed、thu、fri、sat、sun，以逗号分隔</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>不能选择的日期：YYYY-MM-DD，以逗号分隔，或每行一个日期的 @FILE</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>与 --pick 一起使用：打开到当月第 N 日（1 到 31）；未给出时为今天或 --date 的日</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>与 --pick 一起使用：打开到第 N 月（1 到 12）；未给出时为今天或 --date 的月</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>与 --pick 一起使用：打开到第 N 年；未给出时为今天或 --date 的年</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>与 --pick 一起使用：SECONDS 秒后关闭日历，不输出任何内容（状态 5）</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 不是 %3 到 %4 之间的整数。</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 超出了 %2 的最后一天。</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  在选定日期之前 --timeout 的时间已到；未输出任何内容
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>与 --pick 一起使用：同时选择一天中的时间，从 HH:MM 开始（未给出时为现在）；此时 FORMAT 写出本地时间，默认为 %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>与 --time 一起使用：上、下箭头键以 N 分钟为步长调整时间（默认 1）</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step 须与 --time 一起使用。</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 不是一天中的时间；请写成 HH:MM，范围 00:00 到 23:59。</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>与 --range 一起：允许范围跨过不可选的日子（两端仍不能是这样的日子）</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed 须与 --range 一起使用。</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>显示的历法：gregorian、persian、islamic-civil、islamic-umalqura、hebrew、buddhist、japanese 或 locale，即区域设置首选的历法（--pick 的默认值；主窗口为 gregorian）</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>与 --pick 一起使用：在显示的历法中按此 CLDR 模式（如 y/MM/dd）输出日期</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 不是历法名称；请给出 gregorian、persian、islamic-civil、islamic-umalqura、hebrew、buddhist、japanese 或 locale。</translation>
    </message>
    <message>
        <source>--native-format %1: %2</source>
        <translation>--native-format %1：%2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>未选择日期</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>已选 1 天</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>已选 %1 天</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>，范围起点</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>，范围终点</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>，在范围内</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>，已选</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1，共 1 天</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>从 %1 到 %2，共 %3 天</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>范围不能跨过不可选的日子。</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>其插件（位于 Debian 的 qt6-wayland 软件包中）未安装</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>其插件未安装</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>其插件未能启动</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>未能启动</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>默认的窗口系统平台</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>平台 %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>无法使用 %1 打开窗口（%2）</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>，使用 %1 也无法打开（%2）</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>；请在桌面环境中运行，或在 &apos;xvfb-run -a&apos; 下运行，或使用 &apos;-platform offscreen&apos;</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 不是日期。请按 %2 或 %3 的格式输入。</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 不是日期。请按 %2、%3 或 %4 的格式输入。</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>没有 %1 这一天。</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1：请输入完整的四位年份。</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1：日历的年份范围为 %2 至 %3。</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 早于允许的最早日期（%2）。</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 晚于允许的最晚日期（%2）。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入%1：%2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation>请尝试 &apos;dorvex --help&apos;。</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>无法显示今天的日期（%1）；请用 --date 指定一个日期。</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1，第 %2 行：%3 不是 1000-01-01 至 9999-12-31 之间的日期；请写成 YYYY-MM-DD 或 YYYYMMDD。</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays：%1 不是星期几；请写 mon、tue、wed、thu、fri、sat 或 sun，以逗号分隔。</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1，事件 %2（%3）：%4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>它没有开始时间（DTSTART）。</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>它的开始日期不在 1000-01-01 至 9999-12-31 之间。</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1：其中没有 iCalendar 日历（BEGIN:VCALENDAR 至 END:VCALENDAR）。</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>无法读取%1：%2。</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>日历 %1 不可用。</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 不是 CLDR 日期模式。</translation>
    </message>
</context>
</TS>
