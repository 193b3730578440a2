#include "platform/DateLocale.h"

#include <QDate>
#include <QLocale>

#include <locale.h>

namespace {

QLocale toolkitLocale(const std::string& name) { return QLocale(QString::fromStdString(name)); }

QDate toQtDate(DateValue day) { return QDate(day.year(), day.month(), day.day()); }

// The names the C library may know a locale by: as given, or in UTF-8.
std::array<std::string, 2> cLibraryNames(const std::string& name) { return { name, name + ".UTF-8" }; }

bool cLibraryKnows(const std::string& name)
{
    for (const std::string& candidate : cLibraryNames(name)) {
        // newlocale() only tries whether the locale loads; unlike setlocale() it leaves the
        // program's own locale alone.
        if (const locale_t known = newlocale(LC_ALL_MASK, candidate.c_str(), locale_t(nullptr))) {
            freelocale(known);
            return true;
        }
    }
    return false;
}

// Qt counts weekdays from Monday (1) to Sunday (7), as ISO 8601 does; chrono reads and
// writes that count too.
std::chrono::weekday fromQtWeekday(Qt::DayOfWeek day) { return std::chrono::weekday(static_cast<unsigned>(day)); }
Qt::DayOfWeek toQtWeekday(std::chrono::weekday day) { return static_cast<Qt::DayOfWeek>(day.iso_encoding()); }

DateLocale& currentLocale()
{
    static DateLocale locale;
    return locale;
}

} // namespace

std::optional<DateLocale> DateLocale::named(const std::string& name)
{
    // A name, never a path: the C library would load locale files from a directory named so.
    if (name.find('/') != std::string::npos)
        return std::nullopt;
    const std::string base = name.substr(0, name.find_first_of(".@"));
    if (base == "C" || base == "POSIX")
        return DateLocale();
    const QLocale known = toolkitLocale(base);
    if (known.language() == QLocale::C) {
        if (!name.empty() && cLibraryKnows(name))
            return DateLocale();
        return std::nullopt;
    }
    // The script too, where it is not the one the language has in that territory by default:
    // "sr_Latn_RS", while Serbian in Serbia is Cyrillic.
    if (QLocale(known.language(), known.territory()).script() != known.script()) {
        return DateLocale((QLocale::languageToCode(known.language()) + '_' + QLocale::scriptToCode(known.script()) + '_'
            + QLocale::territoryToCode(known.territory()))
                              .toStdString());
    }
    return DateLocale(known.name().toStdString());
}

const DateLocale& DateLocale::current() { return currentLocale(); }

void DateLocale::setCurrent(const DateLocale& locale) { currentLocale() = locale; }

std::string DateLocale::language() const
{
    return m_name.empty() ? std::string() : m_name.substr(0, m_name.find('_'));
}

std::chrono::weekday DateLocale::firstDayOfWeek() const
{
    return m_name.empty() ? std::chrono::Sunday : fromQtWeekday(toolkitLocale(m_name).firstDayOfWeek());
}

std::array<std::string, 12> DateLocale::monthNames() const
{
    std::array<std::string, 12> names;
    const QLocale locale = toolkitLocale(m_name);
    for (int month = 1; month <= 12; ++month) {
        names.at(static_cast<std::size_t>(month - 1))
            = m_name.empty() ? DateValue::monthName(month) : locale.standaloneMonthName(month).toStdString();
    }
    return names;
}

std::string DateLocale::weekdayHead(std::chrono::weekday day) const
{
    if (m_name.empty()) // the initial: "S" for Sunday
        return DateValue::weekdayName(day).substr(0, 1);
    return toolkitLocale(m_name).standaloneDayName(toQtWeekday(day), QLocale::NarrowFormat).toStdString();
}

bool DateLocale::isRightToLeft() const
{
    return !m_name.empty() && toolkitLocale(m_name).textDirection() == Qt::RightToLeft;
}

std::string DateLocale::dayName(DateValue day) const
{
    if (m_name.empty())
        return day.fullName();
    return toolkitLocale(m_name).toString(toQtDate(day), QLocale::LongFormat).toStdString();
}

std::string DateLocale::monthAndYear(DateValue day) const
{
    if (m_name.empty())
        return day.monthName() + " " + std::to_string(day.year());
    QLocale locale = toolkitLocale(m_name);
    locale.setNumberOptions(QLocale::OmitGroupSeparator); // a year, not an amount: "2016"
    return (locale.standaloneMonthName(day.month()) + QLatin1Char(' ') + locale.toString(day.year())).toStdString();
}

std::string DateLocale::numericDatePattern() const
{
    return m_name.empty() ? std::string("MM-dd-yy") : toolkitLocale(m_name).dateFormat(QLocale::ShortFormat).toStdString();
}

std::string DateLocale::shortDate(DateValue day) const
{
    return m_name.empty() ? day.asString() : toolkitLocale(m_name).toString(toQtDate(day), QLocale::ShortFormat).toStdString();
}
