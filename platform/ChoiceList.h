#pragma once

#include "core/NotificationId.h"
#include "core/NotifierBase.h"

#include <memory>
#include <string>
#include <vector>

class IWindow;
class QWidget;

// A list of texts that pops up under a control, as a menu does: Up and Down or the pointer
// move through it, Enter or a click chooses, Escape or a click elsewhere closes it without a
// choice. A choice signals `choiceMadeId` once the list has closed.
class ChoiceList : public NotifierBase {
public:
    static const NotificationId choiceMadeId;

    // The list belongs to `anchor`'s window and goes with it.
    explicit ChoiceList(IWindow& anchor);
    ~ChoiceList() override;
    ChoiceList(const ChoiceList&) = delete;
    ChoiceList& operator=(const ChoiceList&) = delete;

    ChoiceList& setChoices(const std::vector<std::string>& texts);
    // A disabled choice is shown but cannot be taken.
    ChoiceList& enableChoice(int index, bool enabled);
    ChoiceList& setAccessibleName(const std::string& name);

    // Opens under the anchor with `current` (0-based) marked and highlighted.
    ChoiceList& open(int current);
    bool isOpen() const;
    // The index of the last choice; -1 before any.
    int chosen() const { return m_chosen; }

    // The list's widget; only the platform and tests look at it.
    QWidget* widget() const;

private:
    class Handle;
    std::unique_ptr<Handle> m_handle;
    int m_chosen { -1 };
};
