#include "calendar/CalReset.h"

namespace {
constexpr char readyText[] = "CalReset::readyId";
constexpr char resetBttnsText[] = "CalReset::resetBttns";
} // namespace

const NotificationId CalReset::readyId { readyText };
const NotificationId CalReset::resetBttnsId { resetBttnsText };

CalReset& CalReset::initializePart()
{
    makeConnections();
    signal(readyId);
    return *this;
}

bool CalReset::makeConnections()
{
    enableNotification();
    return true;
}

int CalReset::resetBttns()
{
    signal(resetBttnsId);
    return 0;
}
