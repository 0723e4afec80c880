#include "case/case_file.h"

#include <map>
#include <set>
#include <sstream>

namespace qismora {

namespace {

const std::map<std::string, int>& SlotKeys()
{
    static const std::map<std::string, int> keys = {
        {"DeceasedName", 24}, {"GrossEstate", 25}, {"FuneralExpenses", 26}, {"Debts", 27}, {"Wills", 28},
        {"Wives", 1}, {"Husband", 1}, {"Sons", 2}, {"Daughters", 3}, {"GrandSons", 4},
        {"GrandDaughters", 5}, {"GreatGrandSons", 6}, {"GreatGrandDaughters", 7}, {"Father", 13},
        {"GrandFather", 14}, {"GreatGrandFather", 15}, {"Mother", 16}, {"MothersMother", 17},
        {"GrandMothersMother", 18}, {"FathersMother", 19}, {"GrandFathersMother", 20},
        {"FathersGrandMother", 21}, {"FullBrothers", 22}, {"FullSisters", 23},
        {"ConsanguineSisters", 30}, {"ConsanguineBrothers", 31}, {"UterineSisters", 32},
        {"UterineBrothers", 33},
    };
    return keys;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

CaseFileResult Fail(int line, const std::string& message)
{
    CaseFileResult result;
    result.Error = "line " + std::to_string(line) + ": " + message;
    return result;
}

// "0, 3,11" -> ticks; false when an entry is not an index 0-11.
bool ReadTicks(const std::string& value, std::array<bool, ClassTwoBoxCount>& ticks)
{
    ticks.fill(false);
    if (Trim(value).empty()) return true;
    std::stringstream list(value);
    std::string item;
    while (std::getline(list, item, ',')) {
        item = Trim(item);
        if (item.empty() || item.size() > 2) return false;
        for (char c : item)
            if (c < '0' || c > '9') return false;
        const int index = std::stoi(item);
        if (index >= ClassTwoBoxCount) return false;
        ticks[index] = true;
    }
    return true;
}

}  // namespace

CaseFileResult ReadCaseFile(std::istream& in)
{
    CaseFileResult result;
    std::set<std::string> seen;
    int spouseLine = 0;
    std::string spouseKey;
    std::string rawLine;
    int number = 0;
    while (std::getline(in, rawLine)) {
        ++number;
        if (number == 1 && rawLine.rfind("\xEF\xBB\xBF", 0) == 0) rawLine.erase(0, 3);  // UTF-8 mark
        const std::string line = Trim(rawLine);
        if (line.empty() || line[0] == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) return Fail(number, "expected 'Key = value', found '" + line + "'");
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        if (key.empty()) return Fail(number, "missing key before '='");
        if (!seen.insert(key).second) return Fail(number, "the key '" + key + "' is repeated");

        if (key == "Gender") {
            if (value == "Male") result.Boxes.GenderIndex = 0;
            else if (value == "Female") result.Boxes.GenderIndex = 1;
            else return Fail(number, "Gender must be Male or Female, found '" + value + "'");
        } else if (key == "ClassTwo") {
            if (!ReadTicks(value, result.Boxes.Ticked))
                return Fail(number, "ClassTwo must list box indexes 0 to 11 separated by commas, found '" +
                                        value + "'");
        } else {
            const auto found = SlotKeys().find(key);
            if (found == SlotKeys().end()) return Fail(number, "unknown key '" + key + "'");
            if (found->second == HeirSlot::Spouse) {
                if (!spouseKey.empty())
                    return Fail(number, "both Wives and Husband are given; only one spouse key fits the gender");
                spouseKey = key;
                spouseLine = number;
            }
            result.Boxes.Text[found->second] = value;
        }
    }
    if (!spouseKey.empty()) {
        const bool female = result.Boxes.GenderIndex == 1;
        if (female && spouseKey == "Wives")
            return Fail(spouseLine, "the key 'Wives' does not fit a female deceased (use Husband)");
        if (!female && spouseKey == "Husband")
            return Fail(spouseLine, "the key 'Husband' does not fit a male deceased (use Wives, or Gender = Female)");
    }
    result.Ok = true;
    return result;
}

}  // namespace qismora
