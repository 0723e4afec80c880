/*
 * Reads the local clock and formats readings as day-first dates and 24-hour times.
 */
#include "case/clock.h"

#include <cstdio>
#include <ctime>

namespace qismora {

ClockReading SystemClockNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets below.
    localtime_r(&now, &local);
    return ClockReading{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour, local.tm_min, local.tm_sec};
}

std::string FormatDate(const ClockReading& r)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", r.Day, r.Month, r.Year);
    return buffer;
}

std::string FormatTime(const ClockReading& r)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", r.Hour, r.Minute, r.Second);
    return buffer;
}

}  // namespace qismora
