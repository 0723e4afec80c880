// The local date and time, behind a function so that footers and session
// lines can be tested.
#pragma once

#include <functional>
#include <string>

namespace qismora {

struct ClockReading {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

using Clock = std::function<ClockReading()>;

// The machine's local time.
ClockReading SystemClockNow();

// "dd/mm/yyyy" and "hh:mm:ss" (24-hour).
std::string FormatDate(const ClockReading& reading);
std::string FormatTime(const ClockReading& reading);

}  // namespace qismora
