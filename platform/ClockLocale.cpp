#include "platform/ClockLocale.h"

#include <QLocale>
#include <QTime>

namespace {

// The toolkit's data put narrow and plain no-break spaces between a time and its half of
// the day; a user types a space.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

// The text with every decimal digit the locale may write (Arabic-Indic ones, say) in ASCII,
// as a time is read.
QString asciiDigits(QString text)
{
    for (QChar& c : text) {
        if (c.isDigit() && c.digitValue() >= 0)
            c = QLatin1Char(static_cast<char>('0' + c.digitValue()));
    }
    return text;
}

// Whether a time format writes a half of the day ("h:mm AP", "AP h:mm"): A or a outside quotes.
bool writesHalfOfDay(const QString& format)
{
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('A') || c == QLatin1Char('a')))
            return true;
    }
    return false;
}

} // namespace

ClockLocale::ClockLocale(const DateLocale& locale)
    : m_name(locale.name())
{
    if (m_name.empty())
        return;
    const QLocale toolkit(QString::fromStdString(m_name));
    m_twelveHour = writesHalfOfDay(toolkit.timeFormat(QLocale::ShortFormat));
    if (m_twelveHour) {
        m_beforeNoon = plainSpaces(toolkit.amText()).trimmed().toStdString();
        m_afterNoon = plainSpaces(toolkit.pmText()).trimmed().toStdString();
    }
}

std::string ClockLocale::written(TimeOfDay time) const
{
    if (!m_twelveHour)
        return time.asString();
    const QLocale toolkit(QString::fromStdString(m_name));
    return plainSpaces(toolkit.toString(QTime(time.hour(), time.minute()), QLocale::ShortFormat)).toStdString();
}

std::optional<TimeOfDay> ClockLocale::read(const std::string& text) const
{
    return TimeOfDay::fromClockText(
        asciiDigits(plainSpaces(QString::fromStdString(text))).toStdString(), m_beforeNoon, m_afterNoon);
}
