#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

#include <array>
#include <vector>

// The application's style, with one difference: it draws every control with one shared
// palette per look.
//
// Why: a widget that inherits or sets a palette gets a copy of its own, with a cache key of
// its own, and the style keys its cached button bevels with that key. Qt 6.4's pixmap cache
// never frees the text key of an evicted entry, so every window opened would leave a few
// hundred keys behind for good. Drawing with the first palette seen of each look makes the
// keys of one look repeat, however many windows come and go; the colours are the same.
class SharedPaletteStyle final : public QProxyStyle {
public:
    // Draws through `base`, the application's own style when none is given; takes it.
    explicit SharedPaletteStyle(QStyle* base = nullptr)
        : QProxyStyle(base)
    {
        m_looks.reserve(maximumLooks);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override
    {
        const SharedLook look(*this, option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override
    {
        const SharedLook look(*this, option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override
    {
        const SharedLook look(*this, option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // More looks than this means palettes that never repeat; those are drawn as they come.
    static constexpr std::size_t maximumLooks = 64;

    // Swaps the shared palette into the caller's option for one call and puts the original
    // back afterwards. Every option reaches the style as a caller's own object, passed as
    // const only by convention, so the caller never sees the swap.
    class SharedLook {
    public:
        SharedLook(const SharedPaletteStyle& style, const QStyleOption* option)
            : m_option(const_cast<QStyleOption*>(option))
        {
            if (!m_option)
                return;
            const QPalette* shared = style.sharedLook(m_option->palette);
            if (!shared || (shared->isCopyOf(m_option->palette) && shared->currentColorGroup() == m_option->palette.currentColorGroup())) {
                m_option = nullptr;
                return;
            }
            m_original = m_option->palette;
            m_option->palette = *shared;
            // Which group (active, inactive, disabled) to draw with is the control's own.
            m_option->palette.setCurrentColorGroup(m_original.currentColorGroup());
        }
        ~SharedLook()
        {
            if (m_option)
                m_option->palette = m_original;
        }
        SharedLook(const SharedLook&) = delete;
        SharedLook& operator=(const SharedLook&) = delete;

    private:
        QStyleOption* m_option;
        QPalette m_original;
    };

    const QPalette* sharedLook(const QPalette& palette) const
    {
        // One paint asks many times with one palette: its cache key (never reused) finds the
        // look again without comparing colours.
        const qint64 key = palette.cacheKey();
        for (const Recent& recent : m_recent) {
            if (recent.look && recent.key == key)
                return recent.look;
        }
        const QPalette* look = findLook(palette);
        m_recent[m_nextRecent] = { key, look };
        m_nextRecent = (m_nextRecent + 1) % m_recent.size();
        return look;
    }

    const QPalette* findLook(const QPalette& palette) const
    {
        for (const QPalette& look : m_looks) {
            if (look.isCopyOf(palette) || look == palette)
                return &look;
        }
        if (m_looks.size() == maximumLooks)
            return nullptr;
        m_looks.push_back(palette);
        return &m_looks.back();
    }

    struct Recent {
        qint64 key;
        const QPalette* look;
    };

    // Reserved in full, so a pointer handed out above stays valid.
    mutable std::vector<QPalette> m_looks;
    mutable std::array<Recent, 16> m_recent {};
    mutable std::size_t m_nextRecent { 0 };
};
