#pragma once

#include "core/NotificationId.h"

#include <string>
#include <string_view>
#include <vector>

// A family of ids that differ only in a trailing number ("CalCtrl::bttnTxt1" to
// "CalCtrl::bttnTxt37"). The texts live as long as the family, so keep it static.
class NumberedIds {
public:
    NumberedIds(std::string_view prefix, int first, int last);
    // A copy would mint new ids that never match these.
    NumberedIds(const NumberedIds&) = delete;
    NumberedIds& operator=(const NumberedIds&) = delete;

    // The id for `number`; the null id when the family has no such number.
    NotificationId operator[](int number) const;
    bool contains(int number) const { return number >= m_first && number <= m_last; }

private:
    int m_first;
    int m_last;
    std::vector<std::string> m_texts;
};
