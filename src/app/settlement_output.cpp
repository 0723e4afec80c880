/*
 * Turns a settlement, or a chain of successive settlements, into the JSON members and aligned text
 * tables the command line prints. SettlementAsJson builds the per-case object that both
 * WithSettlement and WithSuccession attach to a results object the caller already holds.
 * SettlementTable and SuccessionTables lay their rows out through AlignedTable, which sizes each
 * column by its widest cell counted in characters. Amounts stay decimal text throughout; the table
 * total is summed exactly in hundredths by AddAmounts, never as floating point.
 */
#include "app/settlement_output.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qismora::app {

nlohmann::json SettlementAsJson(const settlement::Settlement& s)
{
    nlohmann::json heirs = nlohmann::json::array();
    for (const settlement::Row& row : s.Rows) {
        nlohmann::json persons = nlohmann::json::array();
        for (const settlement::Person& p : row.Persons)
            persons.push_back({{"name", p.Name}, {"share", p.Share}, {"amount", p.Amount}});
        nlohmann::json heir = {{"heir", row.Heir},
                               {"count", row.Count},
                               {"share", row.Share},
                               {"amount", row.Amount},
                               {"persons", std::move(persons)}};
        // The member is present only for an excluded row, so readers of the JSON must treat it as
        // optional.
        if (!row.ExcludedBy.empty()) heir["excludedBy"] = row.ExcludedBy;
        heirs.push_back(std::move(heir));
    }
    return {{"netEstate", s.NetEstate}, {"heirs", std::move(heirs)}};
}

nlohmann::json WithSettlement(nlohmann::json results, const settlement::Settlement& s,
                              const std::string& narrativeFailure)
{
    // On a narrative failure the results object is rebuilt from scratch, keeping only netEstate
    // (when there is one) and the failure text; every other member the report produced is dropped
    // before the settlement goes in.
    if (!narrativeFailure.empty()) {
        nlohmann::json kept = nlohmann::json::object();
        // The is_object check keeps contains and operator[] off a null or non-object value.
        if (results.is_object() && results.contains("netEstate")) kept["netEstate"] = results["netEstate"];
        kept["narrativeFailure"] = narrativeFailure;
        results = std::move(kept);
    }
    results["settlement"] = SettlementAsJson(s);
    return results;
}

namespace {

// Characters, not bytes: a UTF-8 continuation byte adds no width.
std::size_t Width(const std::string& text)
{
    // Counts every byte whose top two bits are not 10, so "Aïsha" (6 bytes, since ï takes two) has
    // width 5.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// "1234.56" + "0.44" exactly, in paise, as text with two decimals.
std::string AddAmounts(const std::string& a, const std::string& b)
{
    // Reads the digits before the point and at most two after it; "1234.56" gives whole 1234 and
    // cents 56, so 123456.
    const auto paise = [](const std::string& text) {
        long long whole = 0, cents = 0;
        const auto point = text.find('.');
        for (std::size_t i = 0; i < std::min(point, text.size()); ++i) whole = whole * 10 + (text[i] - '0');
        if (point != std::string::npos)
            for (std::size_t i = point + 1; i < text.size() && i < point + 3; ++i) cents = cents * 10 + (text[i] - '0');
        return whole * 100 + cents;
    };
    // "1234.56" + "0.44": 123456 + 44 = 123500, written as "1235" and "00", giving "1235.00".
    const long long sum = paise(a) + paise(b);
    std::string cents = std::to_string(sum % 100);
    // A remainder under 10 is padded, so 1205 becomes "12.05" rather than "12.5".
    if (cents.size() < 2) cents = "0" + cents;
    return std::to_string(sum / 100) + "." + cents;
}

// Lines of cells as an aligned text table: the header, a rule, the body, a
// rule and the total line; the first column left-aligned, the others right.
std::string AlignedTable(const std::vector<std::vector<std::string>>& lines)
{
    // Column count comes from the header; every line must have at least that many cells, and lines
    // must not be empty.
    std::vector<std::size_t> widths(lines.front().size(), 0);
    for (const auto& line : lines)
        for (std::size_t c = 0; c < widths.size(); ++c) widths[c] = std::max(widths[c], Width(line[c]));

    std::string out;
    const auto emit = [&](const std::vector<std::string>& line) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            // Cannot underflow, since each width is the maximum over all lines, this one included.
            const std::string padding(widths[c] - Width(line[c]), ' ');
            if (c > 0) text += "  ";
            text += c == 0 ? line[c] + padding : padding + line[c];  // names left, figures right
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out += text + "\n";
    };
    std::size_t ruleWidth = 0;
    for (std::size_t w : widths) ruleWidth += w;
    // Widths plus two blanks between neighbouring columns; widths 5, 5, 7, 4, 6 give 27 + 8 = 35
    // dashes.
    ruleWidth += 2 * (widths.size() - 1);
    emit(lines.front());
    out += std::string(ruleWidth, '-') + "\n";
    // The body is every line strictly between the header and the last (total) line; with two lines
    // it is empty.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) emit(lines[i]);
    out += std::string(ruleWidth, '-') + "\n";
    emit(lines.back());
    return out;
}

}  // namespace

std::string SettlementTable(const settlement::Settlement& s)
{
    std::vector<std::vector<std::string>> lines;
    lines.push_back({"Heir", "Count", "Share", "Each", "Amount"});
    // Each row's amount is added, excluded rows included, so the total is the sum of the Amount
    // column as printed.
    std::string total = "0.00";
    for (const settlement::Row& row : s.Rows) {
        std::string heir = row.Heir;
        // An excluded heir keeps his row, with what excluded him in parentheses after the name.
        if (!row.ExcludedBy.empty()) heir += " (" + row.ExcludedBy + ")";
        lines.push_back({heir, std::to_string(row.Count), row.Share, settlement::GroupIndian(row.Each),
                         settlement::GroupIndian(row.Amount)});
        total = AddAmounts(total, row.Amount);
    }
    // The total line leaves count, share and each blank, filling only the amount column.
    lines.push_back({"Total", "", "", "", settlement::GroupIndian(total)});
    return AlignedTable(lines);
}

nlohmann::json WithSuccession(nlohmann::json results, const settlement::SuccessionResult& r)
{
    nlohmann::json later = nlohmann::json::array();
    for (const settlement::SuccessionCase& c : r.Later)
        later.push_back({{"deceased", c.Deceased},
                         {"inherited", c.Inherited},
                         {"netEstate", c.NetEstate},
                         {"settlement", SettlementAsJson(c.CaseSettlement)}});
    nlohmann::json final = nlohmann::json::array();
    for (const settlement::FinalShare& share : r.Final) final.push_back({{"name", share.Name}, {"amount", share.Amount}});
    results["later"] = std::move(later);
    results["final"] = std::move(final);
    return results;
}

std::string SuccessionTables(const settlement::SuccessionResult& r)
{
    // An unnamed first deceased gets a generic label so the heading never starts with a blank.
    const std::string first = r.First.Deceased.empty() ? "The first deceased" : r.First.Deceased;
    std::string out = first + ": net estate " + settlement::GroupIndian(r.First.NetEstate) + "\n";
    out += SettlementTable(r.First.CaseSettlement);
    for (const settlement::SuccessionCase& c : r.Later) {
        // Each later deceased gets his own heading with what he inherited and his resulting net
        // estate, then his case's table.
        out += "\n" + c.Deceased + " (died before the division): inherited " + settlement::GroupIndian(c.Inherited) +
               ", net estate " + settlement::GroupIndian(c.NetEstate) + "\n";
        out += SettlementTable(c.CaseSettlement);
    }
    out += "\nFinal: what each living person receives\n";
    std::vector<std::vector<std::string>> lines;
    lines.push_back({"Name", "Amount"});
    for (const settlement::FinalShare& share : r.Final) lines.push_back({share.Name, settlement::GroupIndian(share.Amount)});
    // The final total is r.Total as the succession computed it, not a sum of the listed amounts.
    lines.push_back({"Total", settlement::GroupIndian(r.Total)});
    out += AlignedTable(lines);
    return out;
}

}  // namespace qismora::app
