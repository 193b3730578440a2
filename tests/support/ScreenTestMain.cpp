#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int argc, char** argv)
{
    // Headless, on the screen the configuration file in DORVEX_TEST_SCREEN_FILE describes, at
    // the font DPI QT_FONT_DPI gives; in UTC (fixed clocks are given in UTC).
    const char* screen = std::getenv("DORVEX_TEST_SCREEN_FILE");
    if (!screen) {
        std::fprintf(stderr, "DORVEX_TEST_SCREEN_FILE names no screen\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + std::string(screen)).c_str(), 1);
    setenv("TZ", "UTC", 1);
    tzset();
    testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv);
    return RUN_ALL_TESTS();
}
