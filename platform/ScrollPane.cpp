/*
 * Passes each call on to the PaneWidget made in the constructor, which holds the content; without
 * that widget, calls change nothing and queries give 0 or false.
 */
#include "platform/ScrollPane.h"

#include "platform/qt/PaneWidget.h"

#include <cmath>

ScrollPane::ScrollPane(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : IWindow(id, parent, owner, rect, new PaneWidget(parent ? parent->widget() : nullptr))
{
}

ScrollPane& ScrollPane::setContent(IWindow& content)
{
    // The unchecked cast relies on the constructor having given IWindow a PaneWidget.
    auto* pane = static_cast<PaneWidget*>(widget());
    if (!pane || !content.widget())
        return *this;
    pane->setChild(content.widget());
    return *this;
}

int ScrollPane::heightNeeded() const
{
    const auto* pane = static_cast<const PaneWidget*>(widget());
    // Widget pixels become designed units, rounded up so that no part is lost: 101 at factor 1.5
    // gives 68, not 67.
    return pane ? static_cast<int>(std::ceil(pane->heightNeeded() / sizeScale().factor())) : 0;
}

ScrollPane& ScrollPane::contentChanged()
{
    if (auto* pane = static_cast<PaneWidget*>(widget()))
        pane->childChanged();
    return *this;
}

ScrollPane& ScrollPane::fitContent()
{
    if (auto* pane = static_cast<PaneWidget*>(widget()))
        pane->fit();
    return *this;
}

bool ScrollPane::scrolls() const
{
    const auto* pane = static_cast<const PaneWidget*>(widget());
    return pane && pane->scrolls();
}
