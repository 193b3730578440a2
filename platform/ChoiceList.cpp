/*
 * Pops up a QMenu under the anchor control and reports the entry taken. setChoices() fills the
 * menu and comes before enableChoice() and open(), which address entries by 0-based index. A
 * triggered action stores its index and then signals choiceMadeId, so a listener can read it from
 * chosen().
 */
#include "platform/ChoiceList.h"

#include "platform/IWindow.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace {
constexpr char choiceMadeText[] = "ChoiceList::choiceMade";
} // namespace

const NotificationId ChoiceList::choiceMadeId { choiceMadeText };

// The QPointers turn null when Qt destroys the widgets, as the window may go before the list. The
// actions are plain pointers to entries the menu owns.
class ChoiceList::Handle {
public:
    QPointer<QWidget> anchor;
    QPointer<QMenu> menu;
    std::vector<QAction*> actions;
};

ChoiceList::ChoiceList(IWindow& anchor)
    : m_handle(std::make_unique<Handle>())
{
    m_handle->anchor = anchor.widget();
    if (!m_handle->anchor)
        return;
    // A child of the anchor's window, so it goes with it; a popup all the same.
    QWidget* const window = m_handle->anchor->window();
    m_handle->menu = new QMenu(window);
    // The keyboard goes back to the window the list popped up over, whatever the platform
    // makes of a closing popup.
    QObject::connect(
        m_handle->menu, &QMenu::aboutToHide, window, [window = QPointer<QWidget>(window)] {
            if (window && window->isVisible())
                window->activateWindow();
        },
        Qt::QueuedConnection);
}

ChoiceList::~ChoiceList()
{
    // Null when the window has already taken the menu with it; the delete then does nothing.
    delete m_handle->menu.data();
}

ChoiceList& ChoiceList::setChoices(const std::vector<std::string>& texts)
{
    QMenu* menu = m_handle->menu;
    if (!menu)
        return *this;
    // Clearing the menu deletes its actions, so the stored pointers have to go as well.
    menu->clear();
    m_handle->actions.clear();
    // The group is exclusive by default: checking one entry unchecks the one before.
    auto* group = new QActionGroup(menu);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        QAction* action = menu->addAction(QString::fromStdString(texts[index]));
        action->setCheckable(true);
        group->addAction(action);
        // Queued: the choice is told once the menu has closed and its event is done.
        QObject::connect(
            action, &QAction::triggered, menu, [this, index] {
                // Stored before the signal, for listeners that ask chosen(). The menu is the
                // connection's context, so deleting it in the destructor also drops a queued call
                // that would use `this`.
                m_chosen = static_cast<int>(index);
                signal(choiceMadeId);
            },
            Qt::QueuedConnection);
        m_handle->actions.push_back(action);
    }
    return *this;
}

ChoiceList& ChoiceList::enableChoice(int index, bool enabled)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_handle->actions.size())
        m_handle->actions[static_cast<std::size_t>(index)]->setEnabled(enabled);
    return *this;
}

ChoiceList& ChoiceList::setAccessibleName(const std::string& name)
{
    if (QMenu* menu = m_handle->menu)
        menu->setAccessibleName(QString::fromStdString(name));
    return *this;
}

ChoiceList& ChoiceList::open(int current)
{
    QMenu* menu = m_handle->menu;
    QWidget* anchor = m_handle->anchor;
    if (!menu || !anchor)
        return *this;
    QAction* marked = nullptr;
    // An index out of range, such as -1, opens the list without marking an entry.
    if (current >= 0 && static_cast<std::size_t>(current) < m_handle->actions.size()) {
        marked = m_handle->actions[static_cast<std::size_t>(current)];
        marked->setChecked(true);
    }
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    // A disabled entry keeps its check mark but is not highlighted.
    if (marked && marked->isEnabled())
        menu->setActiveAction(marked);
    return *this;
}

bool ChoiceList::isOpen() const
{
    return m_handle->menu && m_handle->menu->isVisible();
}

QWidget* ChoiceList::widget() const
{
    return m_handle->menu.data();
}
