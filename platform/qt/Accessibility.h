#pragma once

#include "platform/qt/FrameWidget.h"
#include "platform/qt/Surface.h"

#include <QAccessible>
#include <QAccessibleWidget>

// What a screen reader is told about the platform's own widgets: a frame is a window named
// by its title, a group of controls is a group named by its accessible name. Qt would call
// both plain fillers.
inline QAccessibleInterface* platformAccessible(const QString& /*className*/, QObject* object)
{
    if (auto* frame = dynamic_cast<FrameWidget*>(object))
        return new QAccessibleWidget(frame, QAccessible::Window);
    if (auto* group = dynamic_cast<GroupWidget*>(object))
        return new QAccessibleWidget(group, QAccessible::Grouping);
    return nullptr;
}
