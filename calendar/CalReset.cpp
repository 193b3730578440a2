/*
 * A stateless sender: resetBttns() compares nothing, so a repeated call is signalled like the
 * first.
 */
#include "calendar/CalReset.h"

namespace {
constexpr char readyText[] = "CalReset::readyId";
constexpr char resetBttnsText[] = "CalReset::resetBttns";
} // namespace

const NotificationId CalReset::readyId { readyText };
const NotificationId CalReset::resetBttnsId { resetBttnsText };

int CalReset::resetBttns()
{
    signal(resetBttnsId);
    return 0;
}
