/*
 * Builds every text in the constructor, because an id is the address of its text: growing the
 * vector later could move texts and change ids.
 */
#include "core/NumberedIds.h"

NumberedIds::NumberedIds(std::string_view prefix, int first, int last)
    : m_first(first)
    , m_last(last)
{
    m_texts.reserve(static_cast<std::size_t>(last - first + 1));
    for (int n = first; n <= last; ++n)
        m_texts.push_back(std::string(prefix) + std::to_string(n));
}

NotificationId NumberedIds::operator[](int number) const
{
    if (!contains(number))
        return {};
    // With a first number of 3, number 5 reads index 2.
    return NotificationId(m_texts[static_cast<std::size_t>(number - m_first)].c_str());
}
