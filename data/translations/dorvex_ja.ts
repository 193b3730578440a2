<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>ウィンドウを表示する画面がありません</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>X ディスプレイ &apos;%1&apos; に接続できません</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>ディスプレイが設定されていません (DISPLAY が空です)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>ウィンドウを開けません: %1。&apos;xvfb-run -a&apos; の下で実行するか、&apos;-platform offscreen&apos; を付けて実行してください。</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1 は表示中の月 (%2) の日ではありません。</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>、今日</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>日付を入力するとその日に移動します。Alt+M: 月の一覧。Alt+Y: 年。Ctrl+Home: 今日。</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>月を選ぶ (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>クリックするか Alt+M を押すと月の一覧が開きます。</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>年を入力 (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>クリックするか Alt+Y を押すと年を入力できます。上下の矢印キーで年を変えることもできます。</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月の一覧</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>上下の矢印キーで年を変えます。Enter で日の表示に戻り、Escape で変更を取り消します。</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>日付は %1 または %2 の形で入力してください。</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>日付は %1、%2 または %3 の形で入力してください。</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter でその日を表示し、Escape で日の表示に戻ります。</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>第%1週</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>、選択できません</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>時刻を入力するか、上下の矢印キーで %1 分ずつ変えます。Enter または Ctrl+Enter で選択を終えます。</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>時刻は %1 のように入力してください。</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%2 に %1 はありません。時計は %3 から %4 に直接進みます。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 には対応していません。ウィンドウは大きさを保ち、位置も自分で決めます。</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>不明なオプション %1 です。</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>予期しない引数 %1 です。</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>%1 の後に予期しない値があります。</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>%1 の後に値がありません。</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>現在の日付 - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>%1 年はサポートされている日付 (01-01-1000 から 12-31-9999) の範囲外です。</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>現地時刻を取得できません。</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>書式に NUL バイトが含まれています。</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 は日付の変換指定ではありません。</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1 の幅が %2 文字を超えています。</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>その書式で日付を書き出せませんでした。</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>X サーバーとの接続が切れました。</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>Wayland コンポジターとの接続が切れました。</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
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
        <translation>今日の日付は、カレンダーで表示できる範囲 (1000年1月1日～9999年12月31日) の外にあります。</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>選択した日付: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>カレンダーを開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>カレンダーだけを表示し、選んだ日を出力して終了する</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>--pick 使用時: 今日ではなく DATE (YYYY-MM-DD または YYYYMMDD) の日で開く</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>--pick 使用時: この strftime パターンで日付を出力する (既定値 %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>--pick 使用時: 選択できる最初の日</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>--pick 使用時: 選択できる最後の日</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>カレンダーの言語と週 (de_DE, he_IL, C)。指定しない場合、--pick は LC_ALL、LC_TIME、LANG に従い、メインウィンドウは英語のカレンダーのままになる</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>名前とバージョンを表示して終了する</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2 は 1000-01-01 から 9999-12-31 までの日付ではありません。YYYY-MM-DD または YYYYMMDD の形で書いてください。</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 は --pick と共に使います。</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1 が --max %2 より後になっています。</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1 が --min と --max の範囲外です。</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 は C ライブラリにインストールされていません。&apos;sudo dpkg-reconfigure locales&apos; または &apos;sudo localedef -i %2 -f %3 %4&apos; で生成してください。</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1 は Qt と C ライブラリの両方が持つロケールではありません。</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>ロケール %1 が C ライブラリまたは Qt にありません。カレンダーと出力する日付には %2 を使います。</translation>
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
-platform offscreen や -display :1 などの Qt 自身のオプションは、ほかの Qt プログラムと同じように使えます。
終了ステータス:
  0  完了。--pick では選んだ日が出力された
  1  --pick が日を選ばずに終了した (Escape、またはウィンドウが閉じられた)
  2  オプションか値が誤っている、ウィンドウを表示できなかった、またはウィンドウシステムとの接続が切れた
  3  出力を書き込めなかった (--pick では日が選ばれたが失われた)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>ウィンドウのタイトル: メインウィンドウのタイトル、--pick 使用時はカレンダーウィンドウのタイトル</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>--pick 使用時: 各行に ISO 8601 の週番号を表示する</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>--pick 使用時: カレンダーの上に TEXT を案内として表示する</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>使い方: dorvex [OPTION]...
日付選択ツール: オプションなしではメインウィンドウを開きます。「Select Date」でカレンダーが開きます。

オプション:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>--pick と併用: 範囲の両端となる 2 日を選び、早い日から両方を出力する</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>--pick と併用: 任意の日を選んで 完了 (Ctrl+Enter)。各日を日付順に出力する</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 と --%2 は同時に指定できません。</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
例: 旅行の初日と最終日、次に当番表の日々:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>FILE に書かれた日をメモとともに印を付けて表示します: 日付とメモの行、または iCalendar ファイル。- は標準入力を読みます。日付の前に &apos;!&apos; がある行、またはカテゴリ CLOSED の予定はその日を閉じます</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>選べない曜日: mon, tue, wed, thu, fri, sat, sun をコンマで区切って指定</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>選べない日付: YYYY-MM-DD をコンマで区切って指定、または 1 行に 1 つずつ書いた @FILE</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>--pick 使用時: 月の N 日 (1 から 31) で開く。指定しなければ今日または --date の日</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>--pick 使用時: N 月 (1 から 12) で開く。指定しなければ今日または --date の月</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>--pick 使用時: N 年で開く。指定しなければ今日または --date の年</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>--pick 使用時: SECONDS 秒後に何も出力せずカレンダーを閉じる (終了ステータス 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2 は %3 から %4 までの整数ではありません。</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1 は %2 の末日より後です。</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  日が選ばれる前に --timeout の時間が切れた。何も出力されていない
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>--pick 使用時: 時刻も選ぶ。HH:MM から始める (指定しなければ現在時刻)。FORMAT は現地時刻を書く (既定は %Y%m%dT%H%M)</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>--time 使用時: 上下の矢印キーで時刻を N 分ずつ変える (既定は 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step は --time と一緒に使います。</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 は時刻ではありません。00:00 から 23:59 までの HH:MM で書いてください。</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>--range と併用: 選べない日をまたぐ範囲を許す（両端には引き続き選べない日を指定できない）</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed は --range と一緒に使います。</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>表示する暦法: gregorian、persian、islamic-civil、islamic-umalqura、hebrew、buddhist、japanese、または locale (ロケールが優先する暦法。--pick の既定値。メインウィンドウの既定値は gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>--pick と併用: 表示中の暦法で、この CLDR パターン (y/MM/dd など) で日付を出力する</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 は暦法の名前ではありません。gregorian、persian、islamic-civil、islamic-umalqura、hebrew、buddhist、japanese、locale のいずれかを指定してください。</translation>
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
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>日が選択されていません</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 日を選択</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 日を選択</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>、範囲の開始</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>、範囲の終了</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>、範囲内</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>、選択済み</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1、1 日間</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>%1 から %2 まで、%3 日間</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>選べない日をまたいで範囲を選ぶことはできません。</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>そのプラグイン (Debian の qt6-wayland パッケージ) がインストールされていません</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>そのプラグインがインストールされていません</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>そのプラグインが起動しませんでした</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>起動しませんでした</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>既定のウィンドウシステムのプラットフォーム</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>プラットフォーム %1</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>%1 ではウィンドウを開けません (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>、%1 でも開けません (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>。デスクトップで実行するか、&apos;xvfb-run -a&apos; の下で実行するか、&apos;-platform offscreen&apos; を付けて実行してください</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 は日付ではありません。%2 または %3 の形で入力してください。</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 は日付ではありません。%2、%3 または %4 の形で入力してください。</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>%1 という日はありません。</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: 年は 4 桁で入力してください。</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: カレンダーの年は %2 から %3 までです。</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1 は選べる最初の日 (%2) より前です。</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1 は選べる最後の日 (%2) より後です。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation>&apos;dorvex --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>今日の日付を表示できません (%1)。--date で日付を指定してください。</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1、%2 行目: %3 は 1000-01-01 から 9999-12-31 までの日付ではありません。YYYY-MM-DD または YYYYMMDD の形で書いてください。</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 は曜日ではありません。mon, tue, wed, thu, fri, sat, sun のいずれかをコンマで区切って書いてください。</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1、予定 %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>開始 (DTSTART) がありません。</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>1000-01-01 から 9999-12-31 の範囲外で始まります。</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: iCalendar のカレンダー (BEGIN:VCALENDAR から END:VCALENDAR まで) が含まれていません。</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>暦 %1 は使用できません。</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 は CLDR の日付パターンではありません。</translation>
    </message>
</context>
</TS>
