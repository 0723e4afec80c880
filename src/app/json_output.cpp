/*
 * Builds the JSON results of a finished case session and writes JSON text with its own writer.
 * ResultsAsJson collects the net estate, each group's share with its fraction as the rules left
 * it, the residuary flags, the 'Aul or Radd state and the final distribution. WriteJson prints any
 * value either compactly on one line or indented by four spaces a level. Every floating value
 * passes through JsonNumber, which gives the shortest text that reads back as the same number.
 */
#include "app/json_output.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "distribution/distribution.h"

namespace qismora::app {

namespace {

// A group's fraction before 'Aul or Radd rewrote it: the unit table keeps
// the sharers' fractions as the rules left them; 'Aul and Radd touch no
// other group.
std::pair<int, int> FractionBeforeAulRadd(const CaseSession& s, int group)
{
    const UnitTable& t = s.Dist.Units;
    // Only the first SlotCount slots are filled, and the UnitSlotCount bound keeps the scan inside
    // the arrays; the first slot of the group wins. A group with no slot falls back to the share
    // table's fraction.
    for (int slot = 0; slot < t.SlotCount && slot < UnitSlotCount; ++slot)
        if (t.SlotGroup[slot] == group) return {t.SlotNumerator[slot], t.SlotDenominator[slot]};
    return {s.Shares.ShareNumerator[group], s.Shares.ShareDenominator[group]};
}

void WriteString(const std::string& text, std::string& out)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (u) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void Write(const nlohmann::json& value, bool compact, int indent, std::string& out)
{
    // Four spaces per nesting level; nothing in the compact form.
    const auto pad = [&](int level) {
        if (!compact) out.append(static_cast<std::size_t>(4 * level), ' ');
    };
    switch (value.type()) {
    case nlohmann::json::value_t::object: {
        out += compact ? "{" : "{\n";
        bool first = true;
        // Members come out in the object's own key order, which for nlohmann::json is sorted by
        // key, not the order of insertion.
        for (const auto& [key, member] : value.items()) {
            if (!first) out += compact ? "," : ",\n";
            first = false;
            pad(indent + 1);
            WriteString(key, out);
            out += compact ? ":" : ": ";
            Write(member, compact, indent + 1, out);
        }
        // An empty container gets no inner line: compact gives "{}", and indented at the top level
        // gives "{", a line feed, then "}".
        if (!first && !compact) out += '\n';
        pad(indent);
        out += '}';
        break;
    }
    case nlohmann::json::value_t::array: {
        out += compact ? "[" : "[\n";
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += compact ? "," : ",\n";
            first = false;
            pad(indent + 1);
            Write(element, compact, indent + 1, out);
        }
        if (!first && !compact) out += '\n';
        pad(indent);
        out += ']';
        break;
    }
    case nlohmann::json::value_t::string: WriteString(value.get_ref<const std::string&>(), out); break;
    case nlohmann::json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case nlohmann::json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
    case nlohmann::json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
    case nlohmann::json::value_t::number_float: out += JsonNumber(value.get<double>()); break;
    // null, and any type with no JSON text of its own, prints as null.
    default: out += "null"; break;
    }
}

}  // namespace

std::string JsonNumber(double value)
{
    // NaN and infinities have no JSON form and print as null. Up to 2^53 every whole number is
    // exact, so 13000.0 prints "13000"; -0.0 also passes that test and prints "0".
    if (!std::isfinite(value)) return "null";
    // Whole numbers that a double holds exactly print as integers.
    if (value == std::trunc(value) && std::fabs(value) <= 9007199254740992.0)
        return std::to_string(static_cast<std::int64_t>(value));

    // The shortest digits that read back as the same number, then the
    // shorter of the fixed and exponent forms (fixed on a tie).
    char buffer[64];
    // to_chars without a precision gives the shortest digits that read back the same, for example
    // 1000.5 as "1.0005e+03".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc{}) return "null";
    std::string scientific(buffer, end);
    std::string sign;
    if (scientific[0] == '-') {
        sign = "-";
        scientific.erase(0, 1);
    }
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    // Only a mantissa with more than one digit has a decimal point to remove.
    if (digits.size() > 1) digits.erase(1, 1);  // the decimal point
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    // For 1.0005e+03 the digits are "10005", the exponent 3 and the point 4, so fixed is "1000.5".
    const int point = exponent + 1;  // digits before the decimal point

    std::string fixed;
    if (point <= 0) fixed = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (point < count) fixed = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    else fixed = digits + std::string(static_cast<std::size_t>(point - count), '0');
    // The sign is left out of both lengths. For 0.001, fixed "0.001" and "1e-03" are five
    // characters each, so fixed wins; 1.5e20 keeps "1.5e+20" against 21 digits.
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string WriteJson(const nlohmann::json& value, bool compact)
{
    std::string out;
    out.reserve(2048);
    Write(value, compact, 0, out);
    // Indented output ends with a line feed; compact output does not, so the batch adds one per
    // line.
    if (!compact) out += '\n';
    return out;
}

nlohmann::json ResultsAsJson(const CaseSession& s)
{
    nlohmann::json shares = nlohmann::json::object();
    for (int g = 0; g < HeirGroupCount; ++g) {
        const auto [numerator, denominator] = FractionBeforeAulRadd(s, g);
        // Every group is listed, with its amount from the share table beside its fraction from
        // FractionBeforeAulRadd.
        shares[HeirGroupName(static_cast<HeirGroup>(g))] = {
            {"amount", s.Shares.ShareAmount[g]}, {"numerator", numerator}, {"denominator", denominator}};
    }

    nlohmann::json flags = nlohmann::json::array();
    // Only the flags that are set and that have a non-empty name are listed.
    for (int i = 0; i < ResiduaryFlagCount; ++i)
        if (s.Flags.Values[i] != 0 && *ResiduaryFlagName(i) != '\0') flags.push_back(ResiduaryFlagName(i));

    nlohmann::json distribution = nlohmann::json::array();
    for (const DistributionRow& row : FinalDistribution(s))
        distribution.push_back({{"heir", row.Heir}, {"count", row.Count}, {"each", row.Each}, {"amount", row.Amount}});

    const DistributionState& d = s.Dist;
    nlohmann::json result = nlohmann::json::object();
    // Keys are sorted on output, so the order of assignment here does not change the printed
    // order.
    result["netEstate"] = s.Case.Estate.NetEstate;
    result["shares"] = std::move(shares);
    result["residuaryFlags"] = std::move(flags);
    result["aulRaddState"] = AulRaddStateName(d.State);
    result["totalShares"] = d.TotalSharesAmount;
    result["residue"] = d.ResidueAmount;
    result["residueUnits"] = d.Units.ResidueUnits;
    result["baseUnits"] = d.Units.BaseUnits;
    result["distribution"] = std::move(distribution);
    return result;
}

}  // namespace qismora::app
