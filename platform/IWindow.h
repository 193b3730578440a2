#pragma once

#include "core/Color.h"
#include "core/IRectangle.h"
#include "core/NotificationId.h"
#include "core/NotifierBase.h"
#include "core/SizeScale.h"

#include <memory>
#include <string>

class IFrameWindow;
class QWidget;

// A window on screen, and a notifier. Rectangles are in the parent's coordinates: origin at
// its bottom-left corner, y growing upward; a control keeps its distance from that corner
// when the parent is resized. They are the design's, at the font it was made for: on screen
// every size and offset grows by sizeScale().
//
// The object may outlive its window: when a parent window is destroyed, its children's
// windows go with it, but the child objects stay valid (their operations then do nothing
// visible) until their owner deletes them.
class IWindow : public NotifierBase {
public:
    // Signalled by every set-text, and by a text field when the user edits it.
    static const NotificationId textChangedId;
    // Signalled by a frame when its window is destroyed.
    static const NotificationId windowDestroyedId;

    // The reserved id of a frame's client window.
    static constexpr unsigned long clientWindowId = 0x8008;

    ~IWindow() override;

    // The scale of every window made from now on; set once at start-up, from the font.
    static void setSizeScale(SizeScale scale);
    static SizeScale sizeScale();

    unsigned long id() const { return m_id; }
    IWindow* parent() const { return m_parent; }
    IWindow* owner() const { return m_owner; }
    IRectangle rect() const { return m_rect; }
    // Moves and resizes a control within its parent.
    IWindow& setRect(const IRectangle& rect);

    IWindow& enable(bool enable = true);
    IWindow& disable() { return enable(false); }
    bool isEnabled() const;
    IWindow& show(bool visible = true);
    bool isVisible() const;
    IWindow& setFocus();
    // Right to left, controls are placed from the right edge and pictures of arrows point the
    // other way; the children made later take it over.
    IWindow& setRightToLeft(bool rightToLeft);
    IWindow& setForegroundColor(Color color);
    IWindow& setBackgroundColor(Color color);
    // Set as designed; read as on screen.
    IWindow& setMinimumSize(ISize size);
    ISize minimumSize() const;
    bool hasFocus() const;

    // What a screen reader says for this window, and the hint shown when the pointer rests.
    IWindow& setAccessibleName(const std::string& name);
    std::string accessibleName() const;
    // What a screen reader adds after the name when the window takes the focus.
    IWindow& setAccessibleDescription(const std::string& description);
    std::string accessibleDescription() const;
    // Plain text, lines split at newlines; never read as markup.
    IWindow& setToolTip(const std::string& tip);
    std::string toolTip() const;
    // Tab moves from `first` to `second`, Shift+Tab back.
    static void setTabOrder(IWindow& first, IWindow& second);

    // Controls that show a text override these; plain windows have none.
    virtual IWindow& setText(const char* text);
    virtual std::string text() const;

    // Lets the desktop be the parent of frame windows.
    static IWindow* desktopWindow();
    ISize size() const;

    // The frame whose window this one lies in (itself for a frame), or null.
    virtual IFrameWindow* frame();

    // The Qt widget behind this window; only the platform and tests look at it.
    QWidget* widget() const;

protected:
    IWindow(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect, QWidget* widget);
    void setOwnerWindow(IWindow* owner) { m_owner = owner; }
    // The window is gone from now on: its widget is hidden at once and deleted after the
    // current event, or with this object if that comes first.
    void retireWidget();

private:
    class Handle;

    unsigned long m_id;
    IWindow* m_parent;
    IWindow* m_owner;
    IRectangle m_rect;
    std::shared_ptr<Handle> m_handle; // shared with a frame's show that waits for a delivery
};
