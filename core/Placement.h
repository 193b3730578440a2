#pragma once

#include "core/IRectangle.h"

// Where a frame goes on the desktop, decided without a window. Rectangles are desktop
// coordinates: origin bottom left, y growing upward; an area is a screen's available part.
class Placement {
public:
    // An owned frame opens where it was designed to while its owner is where it was
    // designed to be; once the owner has moved, it keeps the designed offset from it.
    static IRectangle nextToOwner(const IRectangle& ownedDesigned, const IRectangle& ownerDesigned,
        const IRectangle& ownerNow);
    // `frame` moved the least distance to lie wholly inside `area`. A frame larger than the
    // area keeps its top-left corner, with the title bar, inside it.
    static IRectangle inside(const IRectangle& frame, const IRectangle& area);
    // A frame of `size` in the middle of `area`, then inside it.
    static IRectangle centred(ISize size, const IRectangle& area);
};
