#include "core/Placement.h"

#include <algorithm>

namespace {

// The least move along one axis that puts [low, low + length) inside [from, to); a length
// larger than the span keeps its high end (the top, for y) at `to`.
int fitted(int low, int length, int from, int to, bool keepHighEnd)
{
    if (length > to - from)
        return keepHighEnd ? to - length : from;
    return std::clamp(low, from, to - length);
}

} // namespace

IRectangle Placement::nextToOwner(const IRectangle& ownedDesigned, const IRectangle& ownerDesigned,
    const IRectangle& ownerNow)
{
    if (ownerNow == ownerDesigned)
        return ownedDesigned;
    const IPoint moved { ownerNow.minimum().x - ownerDesigned.minimum().x,
        ownerNow.minimum().y - ownerDesigned.minimum().y };
    return IRectangle(IPoint { ownedDesigned.minimum().x + moved.x, ownedDesigned.minimum().y + moved.y },
        ISize { ownedDesigned.width(), ownedDesigned.height() });
}

IRectangle Placement::inside(const IRectangle& frame, const IRectangle& area)
{
    const int x = fitted(frame.minimum().x, frame.width(), area.minimum().x, area.maximum().x, false);
    const int y = fitted(frame.minimum().y, frame.height(), area.minimum().y, area.maximum().y, true);
    return IRectangle(IPoint { x, y }, ISize { frame.width(), frame.height() });
}

IRectangle Placement::centred(ISize size, const IRectangle& area)
{
    const IPoint corner { area.minimum().x + (area.width() - size.width) / 2,
        area.minimum().y + (area.height() - size.height) / 2 };
    return inside(IRectangle(corner, size), area);
}
