#pragma once

#include <memory>
#include <string>
#include <vector>

class Canvas;
class IWindow;

// Controls of one canvas that a screen reader presents as one named group (a calendar's
// grid of days, say). They keep their places, parent and owner; a change of name is
// announced. The group goes with the canvas at the latest.
class ControlGroup {
public:
    ControlGroup(Canvas& canvas, const std::vector<IWindow*>& members);
    ~ControlGroup();
    ControlGroup(const ControlGroup&) = delete;
    ControlGroup& operator=(const ControlGroup&) = delete;

    ControlGroup& setName(const std::string& name);
    std::string name() const;
    // What a screen reader adds after the name: how to use the group.
    ControlGroup& setDescription(const std::string& description);

private:
    class Handle;
    std::unique_ptr<Handle> m_handle;
};
