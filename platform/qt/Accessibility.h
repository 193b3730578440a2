#pragma once

#include "platform/qt/Announcement.h"
#include "platform/qt/FrameWidget.h"
#include "platform/qt/Surface.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

// A group of controls offers its members in the order they were given, and leaves out
// blank buttons: a cell that shows no day is no button to a screen reader.
class GroupAccessible final : public QAccessibleWidget {
public:
    explicit GroupAccessible(GroupWidget* group)
        : QAccessibleWidget(group, QAccessible::Grouping)
    {
    }

    int childCount() const override { return static_cast<int>(offered().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> members = offered();
        return index >= 0 && index < members.size() ? QAccessible::queryAccessibleInterface(members.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(offered().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> offered() const
    {
        QList<QWidget*> members;
        for (QWidget* member : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* button = qobject_cast<const QAbstractButton*>(member);
            if (!member->isHidden() && !(button && button->text().isEmpty() && button->icon().isNull()))
                members.append(member);
        }
        return members;
    }
};

// What a screen reader is told about the platform's own widgets: a frame is a window named
// by its title, a group of controls is a group named by its accessible name, a frame's
// announcement is a notification. Qt would call them all plain fillers.
inline QAccessibleInterface* platformAccessible(const QString& /*className*/, QObject* object)
{
    if (auto* frame = dynamic_cast<FrameWidget*>(object))
        return new QAccessibleWidget(frame, QAccessible::Window);
    if (auto* group = dynamic_cast<GroupWidget*>(object))
        return new GroupAccessible(group);
    if (auto* announcement = dynamic_cast<Announcement*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}
