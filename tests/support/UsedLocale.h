#pragma once

#include "platform/DateLocale.h"
#include "platform/IWindow.h"
#include "platform/Translation.h"
#include "shell/Startup.h"

#include <string>

// The calendar's locale and the program's language, as --locale sets them, and optionally the
// windows' scale as start-up then works it out; the defaults come back afterwards.
class UsedLocale {
public:
    enum class Scale {
        design,
        startUp
    };

    explicit UsedLocale(const std::string& locale, Scale scale = Scale::design)
        : m_scaled(scale == Scale::startUp)
    {
        DateLocale::setCurrent(DateLocale::named(locale).value());
        Translation::useLanguage(DateLocale::current().language());
        if (m_scaled)
            IWindow::setSizeScale(windowScale(true));
    }
    ~UsedLocale()
    {
        if (m_scaled)
            IWindow::setSizeScale(SizeScale());
        Translation::useLanguage({});
        DateLocale::setCurrent(DateLocale());
    }
    UsedLocale(const UsedLocale&) = delete;
    UsedLocale& operator=(const UsedLocale&) = delete;

private:
    bool m_scaled;
};
