/*
 * Turns a Gregorian date into the two date texts of the status bar. HijriDateText converts the
 * date through Qt's Islamic civil calendar, then builds the line from the day, HijriDaySuffix,
 * HijriMonthName and the year. GregorianDateText formats with the C locale, so day and month names
 * stay English whatever the system locale is.
 */
#include "ui/hijri_date.h"

#include <QCalendar>
#include <QLocale>
#include <array>

#include "case/numbers.h"

namespace qismora::ui {

namespace {

// The blank in "Jumadis -Sani" belongs to the name.
constexpr std::array<const char*, 12> HijriMonthNames = {
    "Muharram", "Safar",   "Rabi-ul-Awwal", "Rabi-ul-Aakhir", "Jumadil-Awwal", "Jumadis -Sani",
    "Rajjab",   "Sha'aban", "Ramadhan",     "Shawwal",        "Dhul-aquada",   "Dhul-Hijjah",
};

}  // namespace

QString HijriMonthName(int month)
{
    // A month outside 1 to 12 raises a subscript failure instead of reading past the table; month
    // 1 reads entry 0.
    if (month < 1 || month > 12) RaiseFailure(FailureNumber::SubscriptOutOfRange);
    return QString::fromLatin1(HijriMonthNames[static_cast<std::size_t>(month - 1)]);
}

QString HijriDaySuffix(int day)
{
    switch (day) {
    case 1:
    case 21:
        return QStringLiteral("st");
    case 2:
    case 22:
        return QStringLiteral("nd");
    case 3:
    case 23:
        return QStringLiteral("rd");
    default:
        // Days 11, 12 and 13 also land here, giving "11th", "12th" and "13th".
        return QStringLiteral("th");
    }
}

QString HijriDateText(const QDate& gregorian)
{
    const QCalendar hijri(QCalendar::System::IslamicCivil);
    const QCalendar::YearMonthDay parts = hijri.partsFromDate(gregorian);
    // An invalid Gregorian date yields invalid parts, so it fails here as a type mismatch before
    // any number is used.
    if (!hijri.isValid() || !parts.isValid()) RaiseFailure(FailureNumber::TypeMismatch);

    // To16 narrows the parts, and a year too large for 16 bits raises an overflow failure that
    // passes to the caller. For a day of 9 the line reads "  9th " and continues with the month
    // name.
    const std::int16_t day = To16(parts.day);
    const std::int16_t year = To16(parts.year);
    return QStringLiteral("  ") + QString::number(day) + HijriDaySuffix(day) + QLatin1Char(' ') +
           HijriMonthName(parts.month) + QLatin1Char(' ') + QString::number(year) + QStringLiteral(" Hijri  ");
}

QString GregorianDateText(const QDate& gregorian)
{
    return QLocale::c().toString(gregorian, QStringLiteral("ddd, dd MMM - yyyy"));
}

}  // namespace qismora::ui
