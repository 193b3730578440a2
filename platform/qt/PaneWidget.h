#pragma once

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

// The widget of a scroll pane: a frameless view on one child, over its parent's background.
// The child takes the view's width and the height it needs there; a child that fits fills the
// view, one that does not scrolls beside a scroll bar. While it scrolls, the wheel over it
// is the view's alone, at either end too, and Home and End reach the ends; while it fits,
// the view takes neither the keyboard nor the wheel. The view asks the child only for its
// height at a width: a long text's other measures take as long again each.
class PaneWidget final : public QAbstractScrollArea {
public:
    explicit PaneWidget(QWidget* parent)
        : QAbstractScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The view's own roles (a text field's) would give the child another background and
        // text colour than it would have on the parent.
        viewport()->setBackgroundRole(QPalette::NoRole);
        viewport()->setAutoFillBackground(false);
        setFocusPolicy(Qt::NoFocus);
    }

    void setChild(QWidget* child)
    {
        m_child = child;
        m_measured.clear();
        child->setParent(viewport());
        child->move(0, 0);
        child->show();
        fit();
    }

    bool scrolls() const { return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }

    // The height the child needs at the view's whole width, in pixels.
    int heightNeeded() const { return childHeight(width()); }

    // The child has changed: what it was measured at counts no more.
    void childChanged() { m_measured.clear(); }

    // Lays the child out again at the view's size.
    void fit()
    {
        if (!m_child)
            return;
        const bool scrolling = childHeight(width()) > height();
        setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Only Tab brings the keyboard here: a click leaves it where it was, in the grid.
        setFocusPolicy(scrolling ? Qt::TabFocus : Qt::NoFocus);
        const int childWidth = scrolling ? std::max(1, width() - barExtent()) : width();
        const int childHeight = scrolling ? this->childHeight(childWidth) : height();
        if (m_child->size() != QSize(childWidth, childHeight))
            m_child->resize(childWidth, childHeight);
        // A line a step, the view less a line a page: what was last in view stays in view.
        QScrollBar& bar = *verticalScrollBar();
        const int line = m_child->fontMetrics().lineSpacing();
        bar.setRange(0, std::max(0, childHeight - height()));
        bar.setSingleStep(line);
        bar.setPageStep(std::max(line, height() - line));
        m_child->move(0, -bar.value());
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        fit();
    }

    void scrollContentsBy(int /*dx*/, int /*dy*/) override
    {
        if (m_child)
            m_child->move(0, -verticalScrollBar()->value());
    }

    void wheelEvent(QWheelEvent* event) override
    {
        if (!scrolls()) {
            event->ignore();
            return;
        }
        QAbstractScrollArea::wheelEvent(event);
        event->accept(); // past an end the turn does nothing rather than step the month
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (scrolls() && event->modifiers() == Qt::NoModifier
            && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
            verticalScrollBar()->triggerAction(
                event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
    }

private:
    // Kept by width: a long text takes a while to lay out, and the view asks again on every
    // resize.
    int childHeight(int width) const
    {
        if (!m_child)
            return 0;
        const auto known
            = std::find_if(m_measured.begin(), m_measured.end(), [width](QSize m) { return m.width() == width; });
        if (known != m_measured.end())
            return known->height();
        const int height = m_child->hasHeightForWidth() ? m_child->heightForWidth(width) : m_child->sizeHint().height();
        m_measured.push_back(QSize(width, height));
        return height;
    }

    // The room the scroll bar takes from the child, as the view lays them out.
    int barExtent() const
    {
        const QStyle* const look = style();
        const int spacing = look->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this)
            ? look->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this)
            : 0;
        return verticalScrollBar()->sizeHint().width() + spacing;
    }

    QPointer<QWidget> m_child;
    mutable std::vector<QSize> m_measured;
};
