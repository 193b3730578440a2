#pragma once

#include <string_view>

// Names one attribute or event of one class. An id is identified by the address of its
// text, never by the characters: two ids with equal texts are still different ids. The
// null id means "any attribute of the notifier may have changed".
class NotificationId {
public:
    constexpr NotificationId() = default;
    // `uniqueText` must outlive every use of the id; give each id its own array.
    constexpr explicit NotificationId(const char* uniqueText)
        : m_text(uniqueText)
    {
    }

    constexpr bool isNull() const { return m_text == nullptr; }
    std::string_view text() const { return m_text ? std::string_view(m_text) : std::string_view(); }
    // What makes the id itself: usable as a key, never to be read.
    const void* identity() const { return m_text; }

    friend constexpr bool operator==(NotificationId, NotificationId) = default;

private:
    const char* m_text { nullptr };
};
