<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>no screen to show a window on</source>
        <translation>pencere gösterilecek bir ekran yok</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>&apos;%1&apos; X ekranına ulaşılamıyor</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>ayarlı bir ekran yok (DISPLAY boş)</translation>
    </message>
    <message>
        <source>cannot open a window: %1; run it under &apos;xvfb-run -a&apos; or with &apos;-platform offscreen&apos;.</source>
        <translation>pencere açılamıyor: %1; &apos;xvfb-run -a&apos; altında ya da &apos;-platform offscreen&apos; ile çalıştırın.</translation>
    </message>
</context>
<context>
    <name>CalCtrl</name>
    <message>
        <source>%1 is no day of the month shown, %2.</source>
        <translation>%1, gösterilen ayın bir günü değil: %2.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Önceki yıl</translation>
    </message>
    <message>
        <source>Shift+Page Up</source>
        <translation>Shift+Page Up</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Sonraki yıl</translation>
    </message>
    <message>
        <source>Shift+Page Down</source>
        <translation>Shift+Page Down</translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, bugün</translation>
    </message>
    <message>
        <source>Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today.</source>
        <translation>Gitmek istediğiniz tarihi yazın. Alt+M: ay listesi. Alt+Y: yıl. Ctrl+Home: bugün.</translation>
    </message>
    <message>
        <source>Choose the month (Alt+M)</source>
        <translation>Ayı seçin (Alt+M)</translation>
    </message>
    <message>
        <source>Click or press Alt+M for the list of months.</source>
        <translation>Ay listesi için tıklayın ya da Alt+M tuşuna basın.</translation>
    </message>
    <message>
        <source>Type the year (Alt+Y)</source>
        <translation>Yılı yazın (Alt+Y)</translation>
    </message>
    <message>
        <source>Click or press Alt+Y to type the year, or step it with Up and Down.</source>
        <translation>Yılı yazmak için tıklayın ya da Alt+Y tuşuna basın; yukarı ve aşağı ok tuşlarıyla da değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Aylar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Up and Down step the year; Enter goes back to the days, Escape undoes.</source>
        <translation>Yukarı ve aşağı ok tuşları yılı değiştirir; Enter günlere döner, Escape değişikliği geri alır.</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2.</source>
        <translation>Tarihi %1 ya da %2 biçiminde yazın.</translation>
    </message>
    <message>
        <source>Type a date as %1, %2 or %3.</source>
        <translation>Tarihi %1, %2 ya da %3 biçiminde yazın.</translation>
    </message>
    <message>
        <source>Enter shows it, Escape goes back to the days.</source>
        <translation>Enter tarihi gösterir, Escape günlere döner.</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>%1. hafta</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, seçilemez</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Type the time, or step it with Up and Down by %1 min; Enter or Ctrl+Enter ends the choice.</source>
        <translation>Saati yazın ya da yukarı ve aşağı ok tuşlarıyla %1 dk adımlarla değiştirin; Enter veya Ctrl+Enter seçimi bitirir.</translation>
    </message>
    <message>
        <source>Type a time as %1.</source>
        <translation>Saati %1 biçiminde yazın.</translation>
    </message>
    <message>
        <source>%1 does not exist on %2: the clocks go from %3 straight to %4.</source>
        <translation>%2 tarihinde %1 yok: saatler %3 saatinden doğrudan %4 saatine geçer.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not supported: the windows keep their size and place themselves.</source>
        <translation>%1 desteklenmiyor: pencereler boyutlarını korur ve kendi konumlarını kendileri belirler.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Bilinmeyen seçenek %1.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Beklenmeyen argüman %1.</translation>
    </message>
    <message>
        <source>Unexpected value after %1.</source>
        <translation>%1 sonrasında beklenmeyen değer.</translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation>%1 sonrasında değer eksik.</translation>
    </message>
</context>
<context>
    <name>DatePick</name>
    <message>
        <source>Current Date - %1</source>
        <translation>Geçerli tarih - %1</translation>
    </message>
</context>
<context>
    <name>DateValue</name>
    <message>
        <source>The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999.</source>
        <translation>%1 yılı desteklenen tarihlerin dışında: 01-01-1000 ile 12-31-9999 arası.</translation>
    </message>
    <message>
        <source>The local time is not available.</source>
        <translation>Yerel saat kullanılamıyor.</translation>
    </message>
    <message>
        <source>The format holds a NUL byte.</source>
        <translation>Biçim bir NUL baytı içeriyor.</translation>
    </message>
    <message>
        <source>%1 is no conversion of a date.</source>
        <translation>%1 bir tarih dönüşümü değil.</translation>
    </message>
    <message>
        <source>%1 is wider than %2 characters.</source>
        <translation>%1, %2 karakterden daha geniş.</translation>
    </message>
    <message>
        <source>The date could not be written in that format.</source>
        <translation>Tarih bu biçimde yazılamadı.</translation>
    </message>
</context>
<context>
    <name>DisplayLossWatch</name>
    <message>
        <source>the connection to the X server was lost.</source>
        <translation>X sunucusuyla bağlantı koptu.</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost.</source>
        <translation>Wayland birleştiricisiyle bağlantı koptu.</translation>
    </message>
</context>
<context>
    <name>DoneButton</name>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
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
        <translation>Bugünün tarihi, takvimin gösterebildiği tarihlerin dışında: 1 Ocak 1000 ile 31 Aralık 9999 arası.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Seçilen: %1</translation>
    </message>
    <message>
        <source>The calendar could not be opened: %1</source>
        <translation>Takvim açılamadı: %1</translation>
    </message>
</context>
<context>
    <name>Invocation</name>
    <message>
        <source>Show only the calendar; print the chosen day and exit</source>
        <translation>Yalnızca takvimi göster; seçilen günü yazdır ve çık</translation>
    </message>
    <message>
        <source>With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today</source>
        <translation>--pick ile: bugün yerine DATE (YYYY-MM-DD ya da YYYYMMDD) tarihinde aç</translation>
    </message>
    <message>
        <source>With --pick: print the day as this strftime pattern (default %Y%m%d)</source>
        <translation>--pick ile: günü bu strftime kalıbıyla yazdır (varsayılan %Y%m%d)</translation>
    </message>
    <message>
        <source>With --pick: the first day that can be chosen</source>
        <translation>--pick ile: seçilebilecek ilk gün</translation>
    </message>
    <message>
        <source>With --pick: the last day that can be chosen</source>
        <translation>--pick ile: seçilebilecek son gün</translation>
    </message>
    <message>
        <source>The calendar&apos;s language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or LANG and the main window keeps its English calendar</source>
        <translation>Takvimin dili ve haftası (de_DE, he_IL, C); bu seçenek olmadan --pick, LC_ALL, LC_TIME ya da LANG değişkenini izler ve ana pencere İngilizce takvimini korur</translation>
    </message>
    <message>
        <source>Print this help and exit</source>
        <translation>Bu yardımı yazdır ve çık</translation>
    </message>
    <message>
        <source>Print the name and version and exit</source>
        <translation>Adı ve sürümü yazdır ve çık</translation>
    </message>
    <message>
        <source>--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>--%1 %2, 1000-01-01 ile 9999-12-31 arasında bir tarih değil; YYYY-MM-DD ya da YYYYMMDD olarak yazın.</translation>
    </message>
    <message>
        <source>--%1 goes with --pick.</source>
        <translation>--%1 yalnızca --pick ile kullanılır.</translation>
    </message>
    <message>
        <source>--min %1 lies after --max %2.</source>
        <translation>--min %1, --max %2 tarihinden sonra.</translation>
    </message>
    <message>
        <source>--date %1 lies outside --min and --max.</source>
        <translation>--date %1, --min ve --max aralığının dışında.</translation>
    </message>
    <message>
        <source>--locale %1 is not installed in the C library; generate it with &apos;sudo dpkg-reconfigure locales&apos; or &apos;sudo localedef -i %2 -f %3 %4&apos;.</source>
        <translation>--locale %1 C kitaplığında kurulu değil; &apos;sudo dpkg-reconfigure locales&apos; ya da &apos;sudo localedef -i %2 -f %3 %4&apos; ile oluşturun.</translation>
    </message>
    <message>
        <source>--locale %1 names no locale that both Qt and the C library have.</source>
        <translation>--locale %1, hem Qt&apos;nin hem de C kitaplığının sahip olduğu bir yerel ayar değil.</translation>
    </message>
    <message>
        <source>the locale %1 is missing from the C library or from Qt; the calendar and the printed day use %2.</source>
        <translation>%1 yerel ayarı C kitaplığında ya da Qt&apos;de yok; takvim ve yazdırılan gün %2 kullanıyor.</translation>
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
Qt&apos;nin kendi seçenekleri, örneğin -platform offscreen ya da -display :1, her Qt programında olduğu gibi çalışır.
Çıkış durumu:
  0  tamam; --pick ile seçilen gün yazıldı
  1  --pick gün seçilmeden bitti (Escape ya da pencere kapatıldı)
  2  yanlış bir seçenek ya da değer, hiçbir pencere gösterilemedi ya da pencere sistemiyle bağlantı koptu
  3  çıktı yazılamadı (--pick ile: bir gün seçildi ama kayboldu)
</translation>
    </message>
    <message>
        <source>--format %1: %2</source>
        <translation>--format %1: %2</translation>
    </message>
    <message>
        <source>The window&apos;s title: the main window&apos;s, or with --pick the calendar&apos;s</source>
        <translation>Pencere başlığı: ana pencerenin ya da --pick ile takvim penceresinin başlığı</translation>
    </message>
    <message>
        <source>With --pick: show the ISO 8601 week number of each row</source>
        <translation>--pick ile: her satırın ISO 8601 hafta numarasını göster</translation>
    </message>
    <message>
        <source>With --pick: show TEXT as a prompt above the calendar</source>
        <translation>--pick ile: TEXT metnini takvimin üstünde yönerge olarak göster</translation>
    </message>
    <message>
        <source>Usage: dorvex [OPTION]...
A date picker: without options it opens its main window; &quot;Select Date&quot; opens a calendar.

Options:
</source>
        <translation>Kullanım: dorvex [OPTION]...
Bir tarih seçici: seçeneksiz çalıştırılınca ana penceresini açar; &quot;Select Date&quot; bir takvim açar.

Seçenekler:
</translation>
    </message>
    <message>
        <source>With --pick: choose two days, the ends of a range; print both, the earlier first</source>
        <translation>--pick ile: bir aralığın iki ucu olan iki gün seç; ikisini de yazdır, önce erken olanı</translation>
    </message>
    <message>
        <source>With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order</source>
        <translation>--pick ile: istediğin günleri seç, sonra Tamam (Ctrl+Enter); her birini tarih sırasıyla yazdır</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 ve --%2 birlikte kullanılamaz.</translation>
    </message>
    <message>
        <source>
Examples: the first and last day of a trip, then the days of a rota:
</source>
        <translation>
Örnekler: bir yolculuğun ilk ve son günü, ardından bir nöbet çizelgesinin günleri:
</translation>
    </message>
    <message>
        <source>Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - reads standard input. A line whose date has a &apos;!&apos; before it, or an event in the category CLOSED, closes its day</source>
        <translation>FILE dosyasının andığı günleri notlarıyla işaretle: bir tarih ve bir nottan oluşan satırlar ya da bir iCalendar dosyası; - standart girdiyi okur. Tarihinden önce &apos;!&apos; olan bir satır ya da CLOSED kategorisindeki bir etkinlik kendi gününü kapatır</translation>
    </message>
    <message>
        <source>Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas</source>
        <translation>Seçilemeyen haftanın günleri: mon, tue, wed, thu, fri, sat, sun, virgülle ayrılmış</translation>
    </message>
    <message>
        <source>Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line</source>
        <translation>Seçilemeyen tarihler: YYYY-MM-DD, virgülle ayrılmış, ya da her satırda bir tarih olan @FILE</translation>
    </message>
    <message>
        <source>With --pick: open on day N of the month (1 to 31), today&apos;s or --date&apos;s when none</source>
        <translation>--pick ile: ayın N. gününde aç (1-31); verilmezse bugünün ya da --date&apos;in günü</translation>
    </message>
    <message>
        <source>With --pick: open on month N (1 to 12), today&apos;s or --date&apos;s when none</source>
        <translation>--pick ile: N. ayda aç (1-12); verilmezse bugünün ya da --date&apos;in ayı</translation>
    </message>
    <message>
        <source>With --pick: open on the year N, today&apos;s or --date&apos;s when none</source>
        <translation>--pick ile: N yılında aç; verilmezse bugünün ya da --date&apos;in yılı</translation>
    </message>
    <message>
        <source>With --pick: close the calendar after SECONDS without printing anything (status 5)</source>
        <translation>--pick ile: takvimi SECONDS saniye sonra hiçbir şey yazdırmadan kapat (durum 5)</translation>
    </message>
    <message>
        <source>--%1 %2 is no whole number from %3 to %4.</source>
        <translation>--%1 %2, %3 ile %4 arasında bir tam sayı değil.</translation>
    </message>
    <message>
        <source>--day %1 lies past the end of %2.</source>
        <translation>--day %1, %2 ayının sonundan sonra.</translation>
    </message>
    <message>
        <source>  5  --timeout&apos;s time ran out before a day was chosen; nothing was written
</source>
        <translation>  5  bir gün seçilmeden --timeout süresi doldu; hiçbir şey yazılmadı
</translation>
    </message>
    <message>
        <source>With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, by default as %Y%m%dT%H%M</source>
        <translation>--pick ile: günün saatini de seç, HH:MM&apos;den başlayarak (verilmezse şimdiden); FORMAT bu durumda yerel saati yazar, varsayılan %Y%m%dT%H%M</translation>
    </message>
    <message>
        <source>With --time: Up and Down step the time by N minutes (default 1)</source>
        <translation>--time ile: yukarı ve aşağı ok tuşları saati N dakikalık adımlarla değiştirir (varsayılan 1)</translation>
    </message>
    <message>
        <source>--minute-step goes with --time.</source>
        <translation>--minute-step, --time ile kullanılır.</translation>
    </message>
    <message>
        <source>--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59.</source>
        <translation>--time %1 bir saat değil; 00:00 ile 23:59 arasında HH:MM olarak yazın.</translation>
    </message>
    <message>
        <source>With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)</source>
        <translation>--range ile: bir aralığın seçilemeyen günlerin üzerinden geçmesine izin ver (uçları yine de böyle günler olamaz)</translation>
    </message>
    <message>
        <source>--range-across-closed goes with --range.</source>
        <translation>--range-across-closed, --range ile kullanılır.</translation>
    </message>
    <message>
        <source>The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese, or locale, the one the locale prefers (--pick&apos;s default; the main window&apos;s is gregorian)</source>
        <translation>Gösterilen takvim sistemi: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese ya da locale, yerel ayarın tercih ettiği (--pick için varsayılan; ana pencerede gregorian)</translation>
    </message>
    <message>
        <source>With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown</source>
        <translation>--pick ile: günü gösterilen takvim sisteminde bu CLDR kalıbıyla (örneğin y/MM/dd) yazdır</translation>
    </message>
    <message>
        <source>--calendar-system %1 names no calendar system; give gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale.</source>
        <translation>--calendar-system %1 bir takvim sistemi adı değil; gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, japanese ya da locale verin.</translation>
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
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Yeniden Dene</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>PickSelection</name>
    <message>
        <source>No day chosen</source>
        <translation>Gün seçilmedi</translation>
    </message>
    <message>
        <source>1 day chosen</source>
        <translation>1 gün seçildi</translation>
    </message>
    <message>
        <source>%1 days chosen</source>
        <translation>%1 gün seçildi</translation>
    </message>
    <message>
        <source>, start of range</source>
        <translation>, aralığın başı</translation>
    </message>
    <message>
        <source>, end of range</source>
        <translation>, aralığın sonu</translation>
    </message>
    <message>
        <source>, in range</source>
        <translation>, aralıkta</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, seçili</translation>
    </message>
    <message>
        <source>%1, one day</source>
        <translation>%1, bir gün</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 days</source>
        <translation>%1 ile %2 arası, %3 gün</translation>
    </message>
    <message>
        <source>A range cannot run across a day that cannot be chosen.</source>
        <translation>Bir aralık seçilemeyen bir günün üzerinden geçemez.</translation>
    </message>
</context>
<context>
    <name>PlatformStartGuard</name>
    <message>
        <source>its plugin, in Debian&apos;s qt6-wayland, is not installed</source>
        <translation>eklentisi (Debian&apos;ın qt6-wayland paketinde) kurulu değil</translation>
    </message>
    <message>
        <source>its plugin is not installed</source>
        <translation>eklentisi kurulu değil</translation>
    </message>
    <message>
        <source>its plugin did not start</source>
        <translation>eklentisi başlamadı</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>başlamadı</translation>
    </message>
    <message>
        <source>the default window-system platform</source>
        <translation>varsayılan pencere sistemi platformu</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>%1 platformu</translation>
    </message>
    <message>
        <source>cannot open a window with %1 (%2)</source>
        <translation>%1 ile pencere açılamıyor (%2)</translation>
    </message>
    <message>
        <source>, nor with %1 (%2)</source>
        <translation>, %1 ile de açılamıyor (%2)</translation>
    </message>
    <message>
        <source>; run it on a desktop, under &apos;xvfb-run -a&apos;, or with &apos;-platform offscreen&apos;</source>
        <translation>; bir masaüstünde, &apos;xvfb-run -a&apos; altında ya da &apos;-platform offscreen&apos; ile çalıştırın</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>%1 is no date. Type it as %2 or %3.</source>
        <translation>%1 bir tarih değil. %2 ya da %3 biçiminde yazın.</translation>
    </message>
    <message>
        <source>%1 is no date. Type it as %2, %3 or %4.</source>
        <translation>%1 tarih değil. %2, %3 ya da %4 olarak yazın.</translation>
    </message>
    <message>
        <source>There is no day %1.</source>
        <translation>%1 diye bir gün yok.</translation>
    </message>
    <message>
        <source>%1: type the year with all four digits.</source>
        <translation>%1: yılı dört basamağıyla yazın.</translation>
    </message>
    <message>
        <source>%1: the calendar&apos;s years run from %2 to %3.</source>
        <translation>%1: takvimin yılları %2 ile %3 arasındadır.</translation>
    </message>
    <message>
        <source>%1 is before the first day allowed, %2.</source>
        <translation>%1, izin verilen ilk günden önce: %2.</translation>
    </message>
    <message>
        <source>%1 is after the last day allowed, %2.</source>
        <translation>%1, izin verilen son günden sonra: %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source> Try &apos;dorvex --help&apos;.</source>
        <translation> &apos;dorvex --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>yardım metni</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>sürüm bilgisi</translation>
    </message>
    <message>
        <source>today&apos;s date cannot be shown (%1); give one with --date.</source>
        <translation>bugünün tarihi gösterilemiyor (%1); --date ile bir tarih verin.</translation>
    </message>
    <message>
        <source>the date</source>
        <translation>tarih</translation>
    </message>
    <message>
        <source>the dates</source>
        <translation>tarihler</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.</source>
        <translation>%1, satır %2: %3, 1000-01-01 ile 9999-12-31 arasında bir tarih değil; YYYY-MM-DD ya da YYYYMMDD olarak yazın.</translation>
    </message>
    <message>
        <source>--disable-weekdays: %1 is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated by commas.</source>
        <translation>--disable-weekdays: %1 bir haftanın günü değil; mon, tue, wed, thu, fri, sat ya da sun yazın, virgülle ayırarak.</translation>
    </message>
    <message>
        <source>%1, event %2 (%3): %4</source>
        <translation>%1, etkinlik %2 (%3): %4</translation>
    </message>
    <message>
        <source>it has no start (DTSTART).</source>
        <translation>başlangıcı yok (DTSTART).</translation>
    </message>
    <message>
        <source>it starts outside 1000-01-01 to 9999-12-31.</source>
        <translation>1000-01-01 ile 9999-12-31 aralığının dışında başlıyor.</translation>
    </message>
    <message>
        <source>%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR).</source>
        <translation>%1: bir iCalendar takvimi içermiyor (BEGIN:VCALENDAR ile END:VCALENDAR arası).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standart girdi</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 okunamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSystem</name>
    <message>
        <source>The calendar %1 is not available.</source>
        <translation>%1 takvimi kullanılamıyor.</translation>
    </message>
    <message>
        <source>%1 is no CLDR date pattern.</source>
        <translation>%1 bir CLDR tarih kalıbı değil.</translation>
    </message>
</context>
</TS>
