/*
 * Sets a frame window's title from an object text and a view text, joined by " - ", or from the
 * object text alone when the view text is empty.
 */
#include "platform/FrameTitle.h"

#include "platform/IFrameWindow.h"

namespace {
constexpr char viewTextChangedText[] = "FrameTitle::viewTextChanged";
} // namespace

const NotificationId FrameTitle::viewTextChangedId { viewTextChangedText };

FrameTitle::FrameTitle(IFrameWindow* frame, const std::string& objectText, const std::string& viewText)
    : m_frame(frame)
    , m_objectText(objectText)
    , m_viewText(viewText)
{
    update();
}

FrameTitle& FrameTitle::setViewText(const char* viewText)
{
    m_viewText = viewText;
    update();
    // Sent after the title is set, even if the text is unchanged.
    signal(viewTextChangedId);
    return *this;
}

void FrameTitle::update()
{
    if (m_frame)
        m_frame->setTitle(m_viewText.empty() ? m_objectText : m_objectText + " - " + m_viewText);
}
