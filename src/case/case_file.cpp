/*
 * Reads, checks and writes case files: "Key = value" lines that fill a case's input boxes,
 * optionally followed by "[Name]" sections for heirs who died before the division. Reading runs
 * from ReadCaseFileText (type- and size-checked bytes) through SplitLines (syntax and grouping)
 * and ApplyEntries (per-key rules, then rules across keys) to SectionsFromGroups (the rules
 * linking cases by order of death). The kSlotKeys table is walked both when reading and when
 * writing, so a key listed there is accepted and written alike. Each failure is one message,
 * prefixed with its line, with its section's name inside a section, and with the path by the path
 * readers.
 */
#include "case/case_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "case/numbers.h"

namespace qismora {

namespace {

// The keys of the boxes, in the order of the case window. The spouse box has
// two keys, one for each gender.
struct SlotKey {
    const char* Key;
    // The box index in InputBoxes; Wives and Husband share slot 1.
    int Slot;
};

// SlotKeys builds its lookup map from this table, and WriteBoxes writes keys in this order.
constexpr SlotKey kSlotKeys[] = {
    {"DeceasedName", 24}, {"GrossEstate", 25}, {"FuneralExpenses", 26}, {"Debts", 27}, {"Wills", 28},
    {"Wives", 1}, {"Husband", 1}, {"Sons", 2}, {"Daughters", 3}, {"GrandSons", 4},
    {"GrandDaughters", 5}, {"GreatGrandSons", 6}, {"GreatGrandDaughters", 7}, {"Father", 13},
    {"GrandFather", 14}, {"GreatGrandFather", 15}, {"Mother", 16}, {"MothersMother", 17},
    {"GrandMothersMother", 18}, {"FathersMother", 19}, {"GrandFathersMother", 20},
    {"FathersGrandMother", 21}, {"FullBrothers", 22}, {"FullSisters", 23},
    {"ConsanguineSisters", 30}, {"ConsanguineBrothers", 31}, {"UterineSisters", 32},
    {"UterineBrothers", 33},
};

constexpr const char* kNamesSuffix = "Names";

const std::map<std::string, int>& SlotKeys()
{
    // Built once, on the first call, and shared by every later lookup.
    static const std::map<std::string, int> keys = [] {
        std::map<std::string, int> map;
        for (const SlotKey& k : kSlotKeys) map.emplace(k.Key, k.Slot);
        return map;
    }();
    return keys;
}

// "SonsNames" -> the sons' slot; nothing when the key does not name persons.
std::optional<int> NamesSlot(const std::string& key)
{
    const std::string suffix = kNamesSuffix;
    // The key must be longer than the suffix, so "Names" alone names no slot; "SonsNames" strips
    // to "Sons", slot 2.
    if (key.size() <= suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    const auto found = SlotKeys().find(key.substr(0, key.size() - suffix.size()));
    // A base key that is known but whose slot IsHeirSlot rejects is not a names key either, and
    // falls through to the unknown-key check.
    if (found == SlotKeys().end() || !IsHeirSlot(found->second)) return std::nullopt;
    return found->second;
}

std::string Trim(const std::string& text)
{
    // Only blanks, tabs and carriage returns are trimmed, so a line ending in "\r\n" loses its
    // '\r' here.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string Prefixed(int line, const std::string& message)
{
    // A line of 0 or less means the message has no line, and it is returned bare.
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

CaseFileResult Fail(int line, const std::string& message)
{
    CaseFileResult result;
    result.Error = Prefixed(line, message);
    return result;
}

// The length in bytes of the control character (C0 but the tab, DEL, C1)
// at text[i], 0 where there is none; the text is taken as UTF-8.
std::size_t ControlAt(const std::string& text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    // C0 controls except the tab, and DEL, are one byte; C1 controls U+0080 to U+009F are encoded
    // as C2 80 to C2 9F, two bytes.
    if ((c < 0x20 && c != '\t') || c == 0x7F) return 1;
    if (c == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return 0;
}

// The first control character of a text, as its code point.
std::optional<std::uint32_t> FirstControl(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = ControlAt(text, i);
        // The last byte of the match is the code point: the byte itself for one byte, and for a C1
        // pair the second byte (C2 85 gives U+0085).
        if (length > 0) return static_cast<unsigned char>(text[i + length - 1]);
    }
    return std::nullopt;
}

std::string CodePoint(std::uint32_t c)
{
    char buffer[16];
    // At least four hex digits, so a line feed prints as "U+000A".
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// True for well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        const unsigned char c = byte(i);
        std::size_t length = 0;
        std::uint32_t lowest = 0;
        std::uint32_t value = 0;
        if (c < 0x80) { ++i; continue; }
        // Lead bytes C0 and C1 (always overlong) and F5 upward (beyond U+10FFFF) fall to the final
        // else and are refused.
        if (c >= 0xC2 && c <= 0xDF) { length = 2; lowest = 0x80; value = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { length = 3; lowest = 0x800; value = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { length = 4; lowest = 0x10000; value = c & 0x07; }
        else return false;
        // A sequence cut short by the end of the text is refused before any continuation byte is
        // read.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            value = (value << 6) | (byte(i + k) & 0x3F);
        }
        // The lowest check catches overlong forms the lead byte alone allows: E0 80 80 decodes to
        // 0, below 0x800.
        if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// "0, 3,11" -> ticks; false when an entry is not an index 0-11.
bool ReadTicks(const std::string& value, std::array<bool, ClassTwoBoxCount>& ticks)
{
    ticks.fill(false);
    // A blank value ticks nothing; ticks were already cleared, so no earlier tick survives.
    if (Trim(value).empty()) return true;
    std::stringstream list(value);
    std::string item;
    while (std::getline(list, item, ',')) {
        item = Trim(item);
        // At most two digits, so "03" reads as 3 but "011" is refused; an empty item, as between
        // two adjacent commas, is refused too.
        if (item.empty() || item.size() > 2) return false;
        for (char c : item)
            if (c < '0' || c > '9') return false;
        // stoi cannot throw here, because the item is one or two digits.
        const int index = std::stoi(item);
        if (index >= ClassTwoBoxCount) return false;
        ticks[index] = true;
    }
    return true;
}

// "Ahmed; Bilal ;Karim" -> the names, trimmed; an empty value names no one.
std::vector<std::string> ReadNames(const std::string& value)
{
    std::vector<std::string> names;
    // Only a fully blank value gives no names; "Ahmed;" gives two, the second empty, which the
    // count check counts but NamesOf skips.
    if (Trim(value).empty()) return names;
    std::size_t start = 0;
    while (true) {
        const std::size_t semicolon = value.find(';', start);
        const std::size_t end = semicolon == std::string::npos ? value.size() : semicolon;
        names.push_back(Trim(value.substr(start, end - start)));
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
    }
    return names;
}

// Applies the entries one by one. With finalChecks, also the checks that
// need every entry: the spouse keys against the gender, the names against
// the counts.
CaseFileResult ApplyEntries(const std::vector<CaseFileEntry>& entries, bool finalChecks,
                            const InputBoxes& start = InputBoxes())
{
    CaseFileResult result;
    // Starting from the given boxes lets a section's defaults stand unless one of its entries
    // overrides them.
    result.Boxes = start;
    std::set<std::string> seen;
    const CaseFileEntry* spouse = nullptr;
    const CaseFileEntry* spouseNames = nullptr;
    std::vector<std::pair<const CaseFileEntry*, int>> namesEntries;
    for (const CaseFileEntry& entry : entries) {
        const std::string& key = entry.Key;
        const std::string& value = entry.Value;
        const int line = entry.Line;
        // Per-entry checks run in this order: control characters in the key, an empty key, a
        // repeated key, control characters in the value, then UTF-8 in the value.
        if (const auto control = FirstControl(key))
            return Fail(line, "a key holds a control character (" + CodePoint(*control) + ")");
        if (key.empty()) return Fail(line, "missing key before '='");
        // Only an identical key counts as a repeat; Wives against Husband, and WivesNames against
        // HusbandNames, are caught separately below.
        if (!seen.insert(key).second) return Fail(line, "the key '" + key + "' is repeated");
        if (const auto control = FirstControl(value))
            return Fail(line, "the value of '" + key + "' holds a control character (" + CodePoint(*control) + ")");
        if (!IsUtf8(value)) return Fail(line, "the value of '" + key + "' is not UTF-8 text");

        if (key == "Gender") {
            // Only the exact words are accepted; the value arrives already trimmed by SplitLines.
            if (value == "Male") result.Boxes.GenderIndex = 0;
            else if (value == "Female") result.Boxes.GenderIndex = 1;
            else return Fail(line, "Gender must be Male or Female, found '" + value + "'");
        } else if (key == "ClassTwo") {
            if (!ReadTicks(value, result.Boxes.Ticked))
                return Fail(line, "ClassTwo must list box indexes 0 to 11 separated by commas, found '" + value + "'");
        } else if (const std::optional<int> slot = NamesSlot(key)) {
            if (*slot == HeirSlot::Spouse) {
                if (spouseNames)
                    return Fail(line, "both WivesNames and HusbandNames are given; only one fits the gender");
                spouseNames = &entry;
            }
            // Names are stored without comparing them with the count; that comparison waits for
            // the final checks, when every count is known.
            result.Boxes.Names[*slot] = ReadNames(value);
            namesEntries.emplace_back(&entry, *slot);
        } else {
            const auto found = SlotKeys().find(key);
            if (found == SlotKeys().end()) return Fail(line, "unknown key '" + key + "'");
            if (found->second == HeirSlot::Spouse) {
                if (spouse) return Fail(line, "both Wives and Husband are given; only one spouse key fits the gender");
                spouse = &entry;
            }
            // The value is stored as text; whether it is a valid number is not checked here.
            result.Boxes.Text[found->second] = value;
        }
    }
    // SplitLines uses this path to find errors in lines before a syntax error, where counts or
    // gender may still be missing.
    if (!finalChecks) {
        result.Ok = true;
        return result;
    }

    const bool female = result.Boxes.GenderIndex == 1;
    // Both the spouse count key and its names key must fit the gender, whichever of them appear.
    for (const CaseFileEntry* given : {spouse, spouseNames}) {
        if (!given) continue;
        // A prefix test: "WivesNames" starts with "Wives" as well.
        const bool wives = given->Key.rfind("Wives", 0) == 0;
        // For a names key the suggested key gets the suffix too, so the message points to
        // HusbandNames rather than Husband.
        const std::string names = given == spouseNames ? kNamesSuffix : "";
        if (female && wives)
            return Fail(given->Line, "the key '" + given->Key + "' does not fit a female deceased (use Husband" +
                                         names + ")");
        if (!female && !wives)
            return Fail(given->Line, "the key '" + given->Key + "' does not fit a male deceased (use Wives" + names +
                                         ", or Gender = Female)");
    }
    for (const auto& [entry, slot] : namesEntries) {
        // A count that is not a whole number is refused by validation.
        const std::optional<double> count = ReadCountText(result.Boxes.Text[slot]);
        const auto given = result.Boxes.Names[slot].size();
        // Sons = 2 with SonsNames = Ahmed; Bilal; Karim gives 3 > 2 and the error "gives 3 names,
        // more than Sons = 2"; fewer names than the count are allowed.
        if (count && static_cast<double>(given) > *count) {
            // Dropping the suffix recovers the count key: "SonsNames" gives "Sons".
            const std::string countKey = entry->Key.substr(0, entry->Key.size() - std::strlen(kNamesSuffix));
            return Fail(entry->Line, "'" + entry->Key + "' gives " + std::to_string(given) +
                                         (given == 1 ? " name" : " names") + ", more than " + countKey + " = " +
                                         Trim(result.Boxes.Text[slot]));
        }
    }
    result.Ok = true;
    return result;
}

CaseFileResult WithPath(const std::filesystem::path& path, const std::string& message)
{
    CaseFileResult result;
    result.Error = path.string() + ": " + message;
    return result;
}

}  // namespace

// Public entry: every entry check plus the checks across keys.
CaseFileResult CaseFromEntries(const std::vector<CaseFileEntry>& entries) { return ApplyEntries(entries, true); }

namespace {

// The lines of a case file: the first case's entries, then (when sections
// are read) one group per "[Name]" line.
struct LineGroup {
    std::string Name;  // empty for the first case
    int Line = 0;      // the line of "[Name]"
    // The "Key = value" lines of the group, in file order.
    std::vector<CaseFileEntry> Entries;
};

// Splits the lines into groups; a line that is neither "Key = value" nor
// (with sections) "[Name]" is a syntax error, reported after any error of
// the lines before it.
std::optional<std::string> SplitLines(std::istream& in, bool sections, std::vector<LineGroup>& groups)
{
    // Group 0 always exists for the first case, even when the file opens with a section.
    groups.assign(1, LineGroup{});
    std::string rawLine;
    int number = 0;
    std::optional<CaseFileResult> syntaxError;
    while (std::getline(in, rawLine)) {
        ++number;
        // A byte-order mark is stripped only from the first line.
        if (number == 1 && rawLine.rfind("\xEF\xBB\xBF", 0) == 0) rawLine.erase(0, 3);  // UTF-8 mark
        // The raw line is checked before trimming, so invalid bytes anywhere in it fail.
        if (!IsUtf8(rawLine)) {
            syntaxError = Fail(number, "not UTF-8 text");
            break;
        }
        const std::string line = Trim(rawLine);
        // A '#' counts as a comment only as the first character after trimming.
        if (line.empty() || line[0] == '#') continue;
        // Without sections, a line starting with '[' is read like any other line.
        if (sections && line[0] == '[') {
            // A lone "[" also fails here, since it ends in '[' rather than ']'.
            if (line.back() != ']') {  // "[" alone ends in '[' too
                syntaxError = Fail(number, "a section starts with a line '[Name]', found '" + line + "'");
                break;
            }
            // The name between the brackets is trimmed, so "[ Bilal ]" names Bilal.
            const std::string name = Trim(line.substr(1, line.size() - 2));
            if (const auto control = FirstControl(name)) {
                syntaxError = Fail(number, "a section's name holds a control character (" + CodePoint(*control) + ")");
                break;
            }
            if (name.empty()) {
                syntaxError = Fail(number, "a section needs the name of the heir who died, found '" + line + "'");
                break;
            }
            groups.push_back({name, number, {}});
            continue;
        }
        // The first '=' splits the line, so a value may contain further '=' characters.
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            if (const auto control = FirstControl(line))
                syntaxError = Fail(number, "a control character (" + CodePoint(*control) + ") in a line without '='");
            else
                syntaxError = Fail(number, "expected 'Key = value', found '" + line + "'");
            break;
        }
        // Entries go to the latest group, which is the first case until a section line appears.
        groups.back().Entries.push_back({Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), number});
    }
    // Groups are in file order and each stops at its first bad entry, so the earliest entry error
    // before the syntax error wins.
    if (syntaxError) {
        // An error of an earlier line comes first.
        for (const LineGroup& group : groups) {
            CaseFileResult before = ApplyEntries(group.Entries, false);
            if (!before.Ok) return before.Error;
        }
        return syntaxError->Error;
    }
    // bad() after the loop means a read failure, not end of input; it is reported at the line
    // after the last one read.
    if (in.bad()) return Fail(number + 1, "the case file could not be read").Error;
    return std::nullopt;
}

}  // namespace

// Sections are not recognised here, so a "[Name]" line fails as a syntax error.
CaseFileResult ReadCaseFile(std::istream& in)
{
    std::vector<LineGroup> groups;
    if (const auto error = SplitLines(in, false, groups)) {
        CaseFileResult result;
        result.Error = *error;
        return result;
    }
    return CaseFromEntries(groups.front().Entries);
}

namespace {

// A name given through a "<CountKey>Names" key, with its line.
struct GivenName {
    std::string Name;
    int Line = 0;
};

// The names a group's entries give, in the order of the file.
std::vector<GivenName> NamesOf(const LineGroup& group)
{
    std::vector<GivenName> names;
    for (const CaseFileEntry& entry : group.Entries) {
        // Only "<CountKey>Names" entries give names, and empty names are skipped, so "Ahmed;"
        // gives Ahmed alone.
        if (!NamesSlot(entry.Key)) continue;
        for (const std::string& name : ReadNames(entry.Value))
            if (!name.empty()) names.push_back({name, entry.Line});
    }
    return names;
}

const GivenName* FindName(const std::vector<GivenName>& names, const std::string& name)
{
    // The first match in file order, so its line is the earliest occurrence.
    for (const GivenName& given : names)
        if (given.Name == name) return &given;
    return nullptr;
}

std::string SectionText(const LineGroup& group)
{
    return "the section [" + group.Name + "] at line " + std::to_string(group.Line);
}

// "line 12: " + "the section [Bilal]: " + the rest of a message that names
// its line; a message without a line is put after the section.
std::string InSection(const LineGroup& group, const std::string& error)
{
    const std::string where = "the section [" + group.Name + "]: ";
    if (error.rfind("line ", 0) == 0) {
        const auto colon = error.find(": ");
        if (colon != std::string::npos) return error.substr(0, colon + 2) + where + error.substr(colon + 2);
    }
    return Prefixed(group.Line, where + error);
}

CaseFileSections SectionsFailure(const std::string& error)
{
    CaseFileSections result;
    result.Error = error;
    return result;
}

// The boxes a section starts from: the case window's heir boxes (0), no
// property of his own, and the deceased's name from the section's line.
InputBoxes SectionStart(const std::string& name)
{
    // These defaults are only a start: a section that gives GrossEstate or another money key
    // overrides them through ApplyEntries.
    InputBoxes boxes;
    for (int slot : {HeirSlot::GrossEstate, HeirSlot::FuneralExpenses, HeirSlot::Debts, HeirSlot::Wills})
        boxes.Text[slot] = "0";
    boxes.Text[HeirSlot::DeceasedName] = name;
    return boxes;
}

CaseFileSections SectionsFromGroups(const std::vector<LineGroup>& groups)
{
    CaseFileSections out;
    // The first case is checked completely before any section, and its error is returned
    // unchanged.
    const CaseFileResult first = CaseFromEntries(groups.front().Entries);
    if (!first.Ok) return SectionsFailure(first.Error);
    out.First = first.Boxes;
    // Section names are trimmed when read, so both sides of the comparison are trimmed.
    const std::string firstDeceased = Trim(out.First.Text[HeirSlot::DeceasedName]);

    std::vector<std::vector<GivenName>> names;
    // One list per group, indexed like groups, computed once and reused by every check below.
    for (const LineGroup& group : groups) names.push_back(NamesOf(group));

    for (std::size_t k = 0; k < groups.size(); ++k) {
        const LineGroup& group = groups[k];
        // Inside a section, InSection adds the section's name after the line prefix.
        const auto fail = [&](int line, const std::string& message) {
            const std::string error = Prefixed(line, message);
            return SectionsFailure(k == 0 ? error : InSection(group, error));
        };

        // Each person of one case has a name of his own.
        for (std::size_t i = 0; i < names[k].size(); ++i) {
            const GivenName& given = names[k][i];
            // Reports the later of two equal names and cites the line of the earlier one.
            for (std::size_t j = 0; j < i; ++j)
                if (names[k][j].Name == given.Name)
                    return fail(given.Line, "the name '" + given.Name + "' is given twice in " +
                                                (k == 0 ? "the first case" : "this case") + " (also line " +
                                                std::to_string(names[k][j].Line) + "); each person needs a name of his own");
        }
        // The first case is bound only by the unique-name rule.
        if (k == 0) continue;

        // Checked before ApplyEntries, because SectionStart has already filled the DeceasedName
        // box from the section line and an entry would override it.
        for (const CaseFileEntry& entry : group.Entries)
            if (entry.Key == "DeceasedName")
                return fail(entry.Line, "'DeceasedName' does not belong in a section; the section's line names its deceased");
        const CaseFileResult later = ApplyEntries(group.Entries, true, SectionStart(group.Name));
        if (!later.Ok) return SectionsFailure(InSection(group, later.Error));

        // The name on the section's line: an heir of an earlier case, once.
        if (group.Name == firstDeceased)
            return fail(group.Line, "'" + group.Name + "' is the first deceased, whose estate the first case divides");
        // Index 0 is the first case, so only groups 1 to k-1 are earlier sections.
        for (std::size_t j = 1; j < k; ++j)
            if (groups[j].Name == group.Name)
                return fail(group.Line, "'" + group.Name + "' already has " + SectionText(groups[j]) +
                                            "; a person dies once");
        bool named = false;
        // Any earlier case counts, the first case or an earlier section.
        for (std::size_t j = 0; j < k && !named; ++j) named = FindName(names[j], group.Name) != nullptr;
        if (!named) {
            // A name found only in a later case means the sections are out of order; a name found
            // nowhere gets the generic error.
            for (std::size_t j = k + 1; j < groups.size(); ++j)
                if (const GivenName* given = FindName(names[j], group.Name))
                    return fail(group.Line, "the section for '" + group.Name + "' comes before the case that names " +
                                                "him as an heir (line " + std::to_string(given->Line) + ", in " +
                                                SectionText(groups[j]) + "); sections go in the order of death");
            return fail(group.Line, "no earlier case names '" + group.Name +
                                        "'; name the heirs through <CountKey>Names keys, as SonsNames = Ahmed; Bilal");
        }

        // His heirs outlived him: neither he nor anyone who died before him.
        for (const GivenName& given : names[k]) {
            if (given.Name == group.Name)
                return fail(given.Line, "'" + given.Name + "' is the deceased of this section and cannot be his own heir");
            if (given.Name == firstDeceased)
                return fail(given.Line, "'" + given.Name + "' is the first deceased, who died before " + group.Name);
            for (std::size_t j = 1; j < k; ++j)
                if (groups[j].Name == given.Name)
                    return fail(given.Line, "'" + given.Name + "' died before " + group.Name + " (" +
                                                SectionText(groups[j]) + ") and cannot be his heir");
        }
        // Only a section that passed every check is kept, with its name, line and boxes.
        out.Later.push_back({group.Name, group.Line, later.Boxes});
    }
    out.Ok = true;
    return out;
}

}  // namespace

CaseFileSections ReadCaseFileSections(std::istream& in)
{
    std::vector<LineGroup> groups;
    if (const auto error = SplitLines(in, true, groups)) return SectionsFailure(*error);
    return SectionsFromGroups(groups);
}

namespace {

// The text of the case file at path, or the error (without the path).
std::optional<std::string> ReadCaseFileText(const std::filesystem::path& path, std::string& content)
{
    // Not blocking on a FIFO's writer; the type is checked right after.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // The errno text is taken before any other call can change errno.
    if (fd < 0) return std::string("cannot be opened: ") + std::strerror(errno);
    // The descriptor is closed on every return, error or not.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0) return std::string("cannot be read: ") + std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return std::string("is a folder, not a case file");
    // Only regular files are read; a device or FIFO was opened without blocking and is refused
    // here, before any read.
    if (!S_ISREG(status.st_mode))
        return std::string("is not a regular file (a device, a FIFO or a socket), not a case file");
    // A file already too large by its reported size is refused without reading.
    if (static_cast<std::uintmax_t>(status.st_size) > MaxCaseFileBytes)
        return std::string("is larger than 1 MiB, too large for a case file");

    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A read interrupted by a signal is retried, not reported.
            if (errno == EINTR) continue;
            return std::string("cannot be read: ") + std::strerror(errno);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
        // The size is checked again as data arrives, because fstat's size can be outdated or the
        // file may grow.
        if (content.size() > MaxCaseFileBytes)  // grown while being read
            return std::string("is larger than 1 MiB, too large for a case file");
    }
    return std::nullopt;
}

}  // namespace

CaseFileResult ReadCaseFilePath(const std::filesystem::path& path)
{
    std::string content;
    // Reading errors carry no path, so the path is added here.
    if (const auto error = ReadCaseFileText(path, content)) return WithPath(path, *error);
    std::istringstream in(content);
    CaseFileResult result = ReadCaseFile(in);
    // Parse errors get the same path prefix as reading errors.
    if (!result.Ok) result.Error = path.string() + ": " + result.Error;
    return result;
}

CaseFileSections ReadCaseFileSectionsPath(const std::filesystem::path& path)
{
    std::string content;
    if (const auto error = ReadCaseFileText(path, content)) return SectionsFailure(path.string() + ": " + *error);
    std::istringstream in(content);
    CaseFileSections result = ReadCaseFileSections(in);
    if (!result.Ok) result.Error = path.string() + ": " + result.Error;
    return result;
}

namespace {

// Line breaks and the other control characters the reader refuses (C0 but
// the tab, DEL, C1) cannot stand in a line: each becomes a blank.
std::string WithoutControls(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = ControlAt(text, i);
        if (length == 0) {
            out += text[i];
        } else {
            out += ' ';
            // The second byte of a C1 pair is skipped, so each control character becomes exactly
            // one blank.
            i += length - 1;
        }
    }
    return out;
}

// The lines of a case's boxes; a section's leave out the deceased's name,
// which its "[Name]" line gives.
std::string WriteBoxes(const InputBoxes& boxes, bool withDeceasedName)
{
    // Trims first, then blanks out controls, so the text fits on its line and ReadCaseFile accepts
    // it.
    const auto clean = [](const std::string& text) { return WithoutControls(Trim(text)); };
    const bool female = boxes.GenderIndex == 1;
    std::string out = std::string("Gender = ") + (female ? "Female" : "Male") + "\n";
    for (const SlotKey& k : kSlotKeys) {
        const std::string key = k.Key;
        // A female deceased skips "Wives" and a male one skips "Husband", so only the spouse key
        // that fits the gender is written.
        if (k.Slot == HeirSlot::Spouse && (key == "Wives") == female) continue;  // the other gender's key
        if (k.Slot == HeirSlot::DeceasedName && !withDeceasedName) continue;
        // Each remaining key is written, even with an empty value, so the file lists every box.
        out += key + " = " + clean(boxes.Text[k.Slot]) + "\n";
        const std::vector<std::string>& names = boxes.Names[k.Slot];
        // Names lines are written only for heir slots, and only when at least one name is stored.
        if (!IsHeirSlot(k.Slot) || names.empty()) continue;
        out += key + kNamesSuffix + " =";
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string name = clean(names[i]);
            for (char& c : name)
                if (c == ';') c = ',';
            // Names {"Ahmed", "Bilal"} for Sons give "SonsNames = Ahmed; Bilal".
            out += (i == 0 ? " " : "; ") + name;
        }
        out += "\n";
    }
    std::string ticks;
    for (int k = 0; k < ClassTwoBoxCount; ++k)
        if (boxes.Ticked[k]) ticks += (ticks.empty() ? "" : ", ") + std::to_string(k);
    // Written even with no ticks; "ClassTwo = " reads back as an empty value and ticks nothing.
    out += "ClassTwo = " + ticks + "\n";
    return out;
}

}  // namespace

std::string WriteCaseFile(const InputBoxes& boxes) { return WriteBoxes(boxes, true); }

std::string WriteCaseFileSections(const CaseFileSections& file)
{
    std::string out = WriteBoxes(file.First, true);
    for (const LaterCase& later : file.Later) {
        // Control characters are blanked in the section name as well; the section's boxes omit
        // DeceasedName because this line gives it.
        out += "\n[" + WithoutControls(later.Name) + "]\n" + WriteBoxes(later.Boxes, false);
    }
    return out;
}

}  // namespace qismora
