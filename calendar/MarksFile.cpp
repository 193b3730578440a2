/*
 * Loads a marks file in two steps: contents takes in the whole text, then parse picks a reader by
 * how the text begins. Both readers fill the same DayMarks, which parse finishes before returning
 * it. The name from nameOf goes along so that messages can tell the user which input failed.
 */
#include "calendar/MarksFile.h"

#include "calendar/DateLines.h"
#include "calendar/ICalendarMarks.h"
#include "core/IException.h"
#include "core/MessageText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A byte order mark and leading blanks are passed over, and case is ignored, so "begin:vcalendar"
// counts too.
bool isICalendar(std::string_view text)
{
    constexpr std::string_view begin = "BEGIN:VCALENDAR";
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text.size() - first < begin.size())
        return false;
    const std::string_view head = text.substr(first, begin.size());
    return std::equal(head.begin(), head.end(), begin.begin(),
        [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

} // namespace

std::string MarksFile::nameOf(const std::string& path)
{
    return path == "-" ? translated("Marks", "standard input") : quotedForMessage(path);
}

std::string MarksFile::contents(const std::string& path)
{
    // Stays null for standard input, so that the deleter closes only a file opened here.
    const std::unique_ptr<std::FILE, FileClose> owned(path == "-" ? nullptr : std::fopen(path.c_str(), "rb"));
    std::FILE* const file = path == "-" ? stdin : owned.get();
    auto failed = [&](int error) {
        return IException(
            filled(translated("Marks", "%1 cannot be read: %2."), { nameOf(path), std::strerror(error) }));
    };
    if (!file)
        throw failed(errno);
    std::string text;
    char buffer[1 << 16];
    // fread gives 0 at the end and on an error alike, hence the ferror test after the loop.
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, got);
    // errno may be 0 although the stream failed; EIO then gives the message a reason.
    if (std::ferror(file))
        throw failed(errno ? errno : EIO);
    return text;
}

DayMarks MarksFile::parse(std::string_view text, const std::string& name)
{
    DayMarks marks;
    if (isICalendar(text))
        ICalendarMarks::read(text, name, marks);
    else
        DateLines::read(text, name, marks);
    marks.finish();
    return marks;
}

DayMarks MarksFile::read(const std::string& path) { return parse(contents(path), nameOf(path)); }
