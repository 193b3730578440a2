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
</context>
</TS>
