#pragma once

#include <string_view>

// The strftime patterns the program writes dates in, named by what each is for. A user's own
// --format goes to DateValue::formatted as given; these are the program's.
namespace DateFormats {
// ISO 8601, "2015-02-09": the form --date, --min and --max take, and a message repeats a date in.
inline constexpr std::string_view isoDate = "%Y-%m-%d";
// Eight digits, "20150209": --pick's output unless --format says otherwise, and the main
// window's YYYYMMDD field.
inline constexpr std::string_view eightDigits = "%Y%m%d";
// A day and its time of day, "20150209T1430": --pick's output with --time unless --format says otherwise.
inline constexpr std::string_view dayAndTime = "%Y%m%dT%H%M";
// The calendar's own short date, "02-09-15": the main window's MM-DD-YY field and the title.
inline constexpr std::string_view shortDate = "%m-%d-%y";
// A month as a message names it, "2015-02".
inline constexpr std::string_view isoMonth = "%Y-%m";
} // namespace DateFormats
