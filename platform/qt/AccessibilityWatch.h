#pragma once

#include <QAccessible>

#include <functional>
#include <utility>

// Knows whether an assistive technology (a screen reader, say) is listening, and tells when
// one starts. Qt reports both through its activation observers; its own isActive() answers
// only for the platform's bridge.
class AccessibilityWatch final : public QAccessible::ActivationObserver {
public:
    explicit AccessibilityWatch(std::function<void()> started)
        : m_listening(QAccessible::isActive())
        , m_started(std::move(started))
    {
        QAccessible::installActivationObserver(this);
    }
    ~AccessibilityWatch() override { QAccessible::removeActivationObserver(this); }
    AccessibilityWatch(const AccessibilityWatch&) = delete;
    AccessibilityWatch& operator=(const AccessibilityWatch&) = delete;

    // The bridge to the desktop's accessibility bus may come up without telling observers.
    bool listening() const { return m_listening || QAccessible::isActive(); }

private:
    void accessibilityActiveChanged(bool active) override
    {
        const bool started = active && !m_listening;
        m_listening = active;
        if (started)
            m_started();
    }

    bool m_listening;
    std::function<void()> m_started;
};
