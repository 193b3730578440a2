#include "shell/Dorvex.h"

#include "platform/Canvas.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"

namespace {
constexpr char readyText[] = "Dorvex::readyId";

// Where the frame sits: 30 pixels from the desktop's top and left edges.
constexpr int frameInset = 30;
constexpr ISize frameSize { 381, 239 };

unsigned long effectiveId(unsigned long requested)
{
    return Dorvex::partWindowId ? Dorvex::partWindowId : requested;
}
} // namespace

const NotificationId Dorvex::readyId { readyText };

IRectangle Dorvex::defaultFramingSpec()
{
    const int desktopHeight = desktopWindow()->size().height;
    return IRectangle(IPoint { frameInset, desktopHeight - frameInset - frameSize.height }, frameSize);
}

Dorvex::Dorvex(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, Style style,
    const std::string& title)
    : IFrameWindow(effectiveId(windowId), parent, owner, rect, style, title)
{
    partWindowId = effectiveId(windowId);
    m_clientCanvas = std::make_unique<Canvas>(clientWindowId, this, this);
    Canvas* const canvas = m_clientCanvas.get();
    m_dateField = std::make_unique<TextField>(partWindowId + 1, canvas, canvas, IRectangle(13, 77, 166, 82));
    m_yyyymmddField = std::make_unique<TextField>(partWindowId + 2, canvas, canvas, IRectangle(192, 77, 166, 82));
    m_selectDateButton = std::make_unique<PushButton>(partWindowId + 3, canvas, canvas, IRectangle(139, 17, 95, 30));
    m_dateLabel = std::make_unique<StaticText>(partWindowId + 4, canvas, canvas, IRectangle(18, 159, 77, 21));
    m_yyyymmddLabel = std::make_unique<StaticText>(partWindowId + 5, canvas, canvas, IRectangle(197, 159, 79, 21));

    setFocus();
    setClient(canvas);
    m_selectDateButton->setText("Select Date");
    m_dateLabel->setText("MM-DD-YY");
    m_yyyymmddLabel->setText("YYYYMMDD");
}

Dorvex::~Dorvex()
{
    // The canvas goes before the controls it parents; the control objects stay valid
    // until their own turn.
    m_clientCanvas.reset();
    m_dateField.reset();
    m_yyyymmddField.reset();
    m_selectDateButton.reset();
    m_dateLabel.reset();
    m_yyyymmddLabel.reset();
}

Dorvex& Dorvex::initializePart()
{
    makeConnections();
    signal(readyId);
    return *this;
}

bool Dorvex::makeConnections()
{
    for (NotifierBase* part : std::initializer_list<NotifierBase*> { this, m_clientCanvas.get(), m_dateField.get(),
             m_yyyymmddField.get(), m_selectDateButton.get(), m_dateLabel.get(), m_yyyymmddLabel.get() })
        part->enableNotification();
    return true;
}
