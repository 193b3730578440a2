#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

// Sets the local zone (TZ) for one scope, and puts back the one before.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
        : m_zone(zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

    // Whether the zone's rules are on this machine: the C library quietly takes a zone it
    // cannot find for UTC, and every test of it would then fail for the wrong reason.
    bool installed() const
    {
        const char* folder = std::getenv("TZDIR");
        return std::filesystem::is_regular_file(std::filesystem::path(folder ? folder : "/usr/share/zoneinfo") / m_zone);
    }

private:
    std::string m_zone;
    std::optional<std::string> m_old;
};
