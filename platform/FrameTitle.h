#pragma once

#include "core/NotificationId.h"
#include "core/NotifierBase.h"

#include <string>

class IFrameWindow;

// Governs one frame's title bar: shows "object - view", or the object text alone while
// the view text is empty.
class FrameTitle : public NotifierBase {
public:
    static const NotificationId viewTextChangedId;

    FrameTitle(IFrameWindow* frame, const std::string& objectText, const std::string& viewText = {});

    FrameTitle& setViewText(const char* viewText);
    std::string viewText() const { return m_viewText; }
    std::string objectText() const { return m_objectText; }

private:
    void update();

    IFrameWindow* m_frame;
    std::string m_objectText;
    std::string m_viewText;
};
