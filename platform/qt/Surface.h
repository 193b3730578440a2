#pragma once

#include "core/IRectangle.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

// Several children of a surface that belong together (the days of a calendar, say): the
// widget is what a screen reader sees as the group, named by its accessible name.
class GroupWidget final : public QWidget {
public:
    using QWidget::QWidget;
};

// A widget whose children are placed from its bottom-left corner, y growing upward, and
// stay there when it is resized. Right to left, x runs from the right edge instead.
class Surface : public QWidget {
public:
    using QWidget::QWidget;

    // Places a child, or moves one placed before.
    void place(QWidget* child, const IRectangle& rect)
    {
        const auto placed = std::find_if(m_children.begin(), m_children.end(),
            [child](const Placed& p) { return p.widget.data() == child; });
        if (placed == m_children.end())
            m_children.push_back({ child, rect, nullptr });
        else
            placed->rect = rect;
        // Controls keep the size they were given; a fixed size also spares Qt a layout
        // request on every text change.
        child->setFixedSize(rect.width(), rect.height());
        if (placed == m_children.end())
            child->setGeometry(toQt(rect));
        else
            relayout();
    }

    // Moves placed children into one group widget that just covers them; they keep their
    // places on the surface.
    GroupWidget* group(const std::vector<QWidget*>& members)
    {
        auto* box = new GroupWidget(this);
        // In the members' order, which becomes the order a screen reader finds them in.
        for (QWidget* member : members) {
            for (Placed& placed : m_children) {
                if (placed.widget.data() != member)
                    continue;
                placed.group = box;
                const bool shown = !placed.widget->isHidden();
                placed.widget->setParent(box); // which hides it
                placed.widget->setVisible(shown);
            }
        }
        box->show();
        relayout();
        return box;
    }

    QRect toQt(const IRectangle& rect) const
    {
        const int x = isRightToLeft() ? width() - rect.maximum().x : rect.minimum().x;
        return { x, height() - rect.maximum().y, rect.width(), rect.height() };
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            relayout();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        relayout();
    }

private:
    struct Placed {
        QPointer<QWidget> widget;
        IRectangle rect;
        QPointer<GroupWidget> group;
    };

    void relayout()
    {
        std::vector<std::pair<GroupWidget*, QRect>> bounds;
        for (const Placed& placed : m_children) {
            if (!placed.widget || !placed.group)
                continue;
            auto found = std::find_if(bounds.begin(), bounds.end(), [&](const auto& b) { return b.first == placed.group; });
            if (found == bounds.end())
                bounds.push_back({ placed.group, toQt(placed.rect) });
            else
                found->second |= toQt(placed.rect);
        }
        for (const auto& [box, area] : bounds)
            box->setGeometry(area);
        for (const Placed& placed : m_children) {
            if (!placed.widget)
                continue;
            const QPoint origin = placed.group ? placed.group->pos() : QPoint();
            placed.widget->setGeometry(toQt(placed.rect).translated(-origin));
        }
    }

    std::vector<Placed> m_children;
};
