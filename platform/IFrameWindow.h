#pragma once

#include "platform/IWindow.h"

#include <string>
#include <vector>

// A top-level window with a title bar. Its rectangle is the outer frame, title bar and
// borders included, in desktop coordinates; the client area is what lies inside the
// nominal decorations below.
//
// Closing destroys the window at once: it disappears and `windowDestroyedId` is signalled
// before close() returns. Frames it owns close first, and an owned frame that had the focus
// gives it back to its owner. The widgets themselves, and the object when it deletes itself,
// go only after the current event has been handled.
class IFrameWindow : public IWindow {
public:
    // Taken by the constructor so a frame is built from its class's defaults; every frame
    // here looks alike, so no bit selects anything yet.
    struct Style {
        unsigned bits { 0 };
        friend constexpr bool operator==(Style, Style) = default;
    };
    struct Decorations {
        int left, right, top, bottom;
    };
    static constexpr Decorations nominalDecorations { 4, 4, 26, 4 };

    // A key pressed in the frame that none of its controls took.
    struct KeyPress {
        enum class Key {
            left,
            right,
            up,
            down,
            pageUp,
            pageDown,
            home,
            end,
            enter,
            escape,
            quit,
            other
        };
        Key key;
        bool shift;
        bool control { false };
        bool alt { false };
        // The key's digit or lower-case Latin letter, whatever the layout writes; 0 for others.
        char character { 0 };
    };

    IFrameWindow(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& frameRect, Style style,
        const std::string& title);
    ~IFrameWindow() override;

    static Style defaultStyle() { return {}; }

    // The pixels a client may take on the screen a frame designed at `frameRect` opens on:
    // the screen's available area less the decorations.
    static ISize clientRoom(const IRectangle& frameRect);
    // The designed frame around a client of `client` instead, its top-left corner kept.
    static IRectangle withClient(const IRectangle& frameRect, ISize client);

    // A frame class's window id: the first frame built fixes it in the class's `classId`
    // (0 until then), and every later frame takes that, whatever it asks for.
    static constexpr unsigned long classWindowId(unsigned long classId, unsigned long requested)
    {
        return classId ? classId : requested;
    }

    IFrameWindow& setClient(IWindow* client);
    // Grows or shrinks the client area to `size`, as designed; the controls keep their
    // distance from its bottom-left corner.
    IFrameWindow& setClientSize(ISize size);
    IWindow* client() const { return m_client; }

    IFrameWindow& close();
    // Closes the frame once the current event has been handled, never inside it.
    IFrameWindow& closeLater();
    bool isClosed() const { return m_closed; }

    // Owned frames stay top-level windows; they are kept above their owner and close
    // when the owner's frame closes. An owned frame opens on its owner's screen, at its
    // designed offset from the owner, and wholly inside the screen's available area.
    IFrameWindow& setOwner(IWindow* owner);
    // For a frame without an owner: the middle of the screen under the pointer.
    IFrameWindow& centreOnPointerScreen();
    // The largest client, as designed, whose frame (with the nominal decorations) lies wholly
    // in the available area of the screen the frame was last placed on.
    ISize clientRoom() const;

    // Tells assistive technologies `text` as a notification, which a screen reader speaks
    // whatever has the focus.
    IFrameWindow& announce(const std::string& text);
    std::string lastAnnouncement() const { return m_lastAnnouncement; }

    // Delete this object once its window has been destroyed and the current event handled.
    IFrameWindow& setAutoDeleteObject(bool autoDelete = true);

    std::string title() const;
    IFrameWindow& setTitle(const std::string& title);
    // Where the frame lies now, in desktop coordinates: its outer corner as placed, and the
    // client's size plus the nominal decorations.
    IRectangle frameRect() const;

    IFrameWindow* frame() override { return this; }

    // An assistive technology has started listening while this frame is open; a frame that
    // names its controls only for one does so now.
    virtual void assistiveTechnologyStarted() { }

protected:
    // Returns whether the frame used the key; the default uses none.
    virtual bool keyPressed(const KeyPress& /*key*/) { return false; }
    // The mouse wheel turned over the frame by whole notches, down (towards the user)
    // positive, with Shift held or not; the default ignores it.
    virtual void wheelTurned(int /*notches*/, bool /*shift*/) { }
    // The frame is about to be placed on a screen that leaves another clientRoom(): a frame
    // whose size depends on it sets its client's size now. The default keeps it.
    virtual void clientRoomChanged() { }

private:
    void forgetOwned(IFrameWindow* owned);
    void moveFrameTo(const IRectangle& frame);
    // The frame goes into `area` next: the room it leaves becomes clientRoom().
    void placeIn(const IRectangle& area);

    IWindow* m_client { nullptr };
    IFrameWindow* m_ownerFrame { nullptr };
    std::vector<IFrameWindow*> m_ownedFrames;
    bool m_closed { false };
    bool m_autoDelete { false };
    std::string m_lastAnnouncement;
    // The available area of the screen the frame was last placed on, in desktop coordinates.
    IRectangle m_area;
};
