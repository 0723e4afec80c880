// Today's date in the two calendars of the main window's status bar: the
// Hijri date line (Islamic civil calendar) and the Gregorian date.
#pragma once

#include <QDate>
#include <QString>

namespace qismora::ui {

// The name of Hijri month 1 (Muharram) to 12 (Dhul-Hijjah), spelt as the
// program has always shown them.
QString HijriMonthName(int month);

// "st" for days 1 and 21, "nd" for 2 and 22, "rd" for 3 and 23, else "th".
QString HijriDaySuffix(int day);

// Two blanks, the day with its suffix, the month name, the year and
// "Hijri" followed by two blanks: "  9th Safar 1438 Hijri  ". A date the
// calendar cannot convert is a type-mismatch failure; a year beyond the
// 16-bit range an overflow (RuntimeFailure).
QString HijriDateText(const QDate& gregorian);

// "ddd, dd MMM - yyyy" with English names: "Mon, 09 Jan - 2017".
QString GregorianDateText(const QDate& gregorian);

}  // namespace qismora::ui
