/*
 * Builds a footer: generated-by text, date, time, then a blank line.
 */
#include "case/footer.h"

namespace qismora {

std::string FooterText(const ClockReading& now)
{
    return std::string(GeneratedByText) + FormatDate(now) + ", " + FormatTime(now) + "\r\n\r\n";
}

}  // namespace qismora
