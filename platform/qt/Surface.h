#pragma once

#include "core/IRectangle.h"

#include <QPointer>
#include <QWidget>

#include <vector>

// A widget whose children are placed from its bottom-left corner, y growing upward, and
// stay there when it is resized.
class Surface : public QWidget {
public:
    using QWidget::QWidget;

    void place(QWidget* child, const IRectangle& rect)
    {
        m_children.push_back({ child, rect });
        // Controls keep the size they were given; a fixed size also spares Qt a layout
        // request on every text change.
        child->setFixedSize(rect.width(), rect.height());
        child->setGeometry(toQt(rect));
    }

    QRect toQt(const IRectangle& rect) const
    {
        return { rect.minimum().x, height() - rect.maximum().y, rect.width(), rect.height() };
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        for (const Placed& placed : m_children) {
            if (placed.widget)
                placed.widget->setGeometry(toQt(placed.rect));
        }
    }

private:
    struct Placed {
        QPointer<QWidget> widget;
        IRectangle rect;
    };
    std::vector<Placed> m_children;
};
