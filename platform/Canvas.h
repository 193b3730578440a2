#pragma once

#include "platform/IWindow.h"

// A plain surface that holds controls; a frame's client window is one.
class Canvas : public IWindow {
public:
    Canvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect = {});
};
