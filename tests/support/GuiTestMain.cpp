#include "platform/Application.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    // Headless, on a 1024 x 768 desktop, in UTC unless a test sets another zone for a scope.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" DORVEX_TEST_SCREEN, 1);
    setenv("TZ", "UTC", 1);
    tzset();
    testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv);
    // As if a screen reader listened, so the windows name what they name only for one.
    QAccessible::setActive(true);
    return RUN_ALL_TESTS();
}
