// The selected report: the case inputs, the shares of every heir group
// present (numbered in the order they are computed, the latest first), the
// summary and the footer.
#include <locale>

#include "case/case_record.h"
#include "case/flow.h"
#include "case/footer.h"
#include "case/reset.h"
#include "case/validation.h"
#include "distribution/distribution.h"
#include "reports/report_support.h"
#include "reports/reports.h"
#include "rules/notation.h"
#include "rules/rules.h"

namespace qismora {

namespace {

const std::locale& CaseMappingLocale()
{
    // Built once, on the first call. The std::locale constructor throws std::runtime_error when
    // the system lacks "C.UTF-8", and then only ASCII letters change case.
    static const std::locale locale = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();  // ASCII letters only
        }
    }();
    return locale;
}

// The name in capitals. The text is UTF-8; bytes that do not form a valid
// character are kept as they are.
std::string UpperCase(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length is read from the lead byte: 0xxxxxxx gives 1, 110xxxxx gives 2,
        // 1110xxxx gives 3 and 11110xxx gives 4. A continuation byte or anything higher gives 0,
        // which marks the byte invalid.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        // The lead's payload bits seed the code point. For example, "é" is C3 A9: C3 has length 2,
        // so the code starts at 0x03, and the loop shifts in 0x29 to reach 0xE9.
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // One bad byte is copied unchanged, and decoding resumes at the next byte, so a broken
        // sequence does not swallow the good characters after it.
        if (!valid) {
            out += text[i++];
            continue;
        }
        // A character with no capital form comes back unchanged.
        const auto upper = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(code), CaseMappingLocale()));
        // The capital is encoded again by its range, because it may take a different number of
        // bytes than the original. For example, 0xC9 becomes C3 89.
        if (upper < 0x80) {
            out += static_cast<char>(upper);
        } else if (upper < 0x800) {
            out += static_cast<char>(0xC0 | (upper >> 6));
            out += static_cast<char>(0x80 | (upper & 0x3F));
        } else if (upper < 0x10000) {
            out += static_cast<char>(0xE0 | (upper >> 12));
            out += static_cast<char>(0x80 | ((upper >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (upper & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (upper >> 18));
            out += static_cast<char>(0x80 | ((upper >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((upper >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (upper & 0x3F));
        }
        i += length;
    }
    return out;
}

// "caption = text" + CRLF for a box; empty when the line cannot be built.
std::string InputLine(const CaseSession& s, int slot)
{
    // The caption depends on the deceased's gender. A slot with no caption yields no line at all.
    const std::string caption = SlotCaption(slot, s.Gender());
    if (caption.empty()) return "";
    return caption + " = " + s.Boxes.Text[slot] + CRLF;
}

// These are the boxes that can appear under SHARE CLAIMANTS, in the order they are printed. A slot
// missing from this list is never shown there.
constexpr int kClaimantSlots[] = {1,  2,  3,  4,  5,  6,  7,  13, 14, 15, 16, 17,
                                  18, 19, 20, 21, 22, 23, 30, 31, 32, 33};

// The sections after the spouse, in the order their rules are computed.
struct Section {
    // Because the heading begins with ")", "(" + count(3) + heading reads "(3). MOTHER'S SHARE".
    const char* Heading;  // begins with the closing parenthesis of the number
    bool (*Present)(const HeirCounts&);
    void (*Run)(CaseSession&);
};

// Each RuleWrapper value is turned into a plain function so it fits Section::Run. DaughtersRule
// already fits and is used directly.
template <RuleWrapper W>
void Wrapped(CaseSession& s)
{
    RunHeirGroup(s, W);
}

// The table order is the order the rules run and numbers are given. Because BuildSections puts
// each new section in front, the last group present is printed first.
const Section kSections[] = {
    {"). DAUGHTER'S SHARE", [](const HeirCounts& h) { return h.Daughters > 0; }, DaughtersRule},
    {"). ULTIMATE FATHER'S SHARE",
     [](const HeirCounts& h) { return h.Father > 0 || h.GrandFather > 0 || h.GreatGrandFather > 0; },
     Wrapped<RuleWrapper::Father>},
    {"). MOTHER'S SHARE", [](const HeirCounts& h) { return h.Mother > 0; }, Wrapped<RuleWrapper::Mother>},
    {"). TRUE GRAND MOTHER'S SHARE",
     [](const HeirCounts& h) {
         // Any one of the five grandmother kinds brings in the single combined section.
         return h.FathersMother > 0 || h.GrandFathersMother > 0 || h.FathersGrandMother > 0 ||
                h.MothersMother > 0 || h.GrandMothersMother > 0;
     },
     Wrapped<RuleWrapper::TrueGrandmothers>},
    {"). SON'S DAUGHTER'S SHARE", [](const HeirCounts& h) { return h.GrandDaughters > 0; },
     Wrapped<RuleWrapper::SonsDaughters>},
    {"). GRANDSON'S DAUGHTER'S SHARE", [](const HeirCounts& h) { return h.GreatGrandDaughters > 0; },
     Wrapped<RuleWrapper::SonsSonsDaughters>},
    {"). FULL BROTHER'S SHARE", [](const HeirCounts& h) { return h.FullBrothers > 0; },
     Wrapped<RuleWrapper::FullBrothers>},
    {"). FULL SISTER'S SHARE", [](const HeirCounts& h) { return h.FullSisters > 0; },
     Wrapped<RuleWrapper::FullSisters>},
    {"). CONSANGUINE SISTER'S SHARE", [](const HeirCounts& h) { return h.ConsanguineSisters > 0; },
     Wrapped<RuleWrapper::ConsanguineSisters>},
    {"). CONSANGUINE BROTHER'S SHARE", [](const HeirCounts& h) { return h.ConsanguineBrothers > 0; },
     Wrapped<RuleWrapper::ConsanguineBrothers>},
    {"). UTERINE SISTER'S SHARE", [](const HeirCounts& h) { return h.UterineSisters > 0; },
     Wrapped<RuleWrapper::UterineSisters>},
    {"). UTERINE BROTHER'S SHARE", [](const HeirCounts& h) { return h.UterineBrothers > 0; },
     Wrapped<RuleWrapper::UterineBrothers>},
};

// Runs the share rule of every group present and gathers the explanation
// panes, each new section in front of the ones before it.
std::string BuildSections(CaseSession& s)
{
    // Each rule leaves its explanation in s.View.Text2, which is read right after that rule runs
    // and before the next rule overwrites it. For example, with a wife and a mother, the result is
    // "(2). MOTHER'S SHARE…" followed by "(1). WIFE'S SHARE…".
    std::string sections;
    int n = 1;
    if (s.Heirs().Wives >= 1) {
        RunHeirGroup(s, RuleWrapper::Wife);
        sections = std::string("(1). WIFE'S SHARE") + CRLF + s.View.Text2;
        ++n;
    }
    if (s.Heirs().Husband >= 1) {
        RunHeirGroup(s, RuleWrapper::Husband);
        // The husband's heading runs on into his explanation.
        sections = "(" + count(n) + "). HUSBAND'S SHARE" + s.View.Text2 + CRLF + CRLF + sections;
        ++n;
    }
    for (const Section& section : kSections) {
        if (!section.Present(s.Heirs())) continue;
        section.Run(s);
        sections = "(" + count(n) + section.Heading + CRLF + s.View.Text2 + CRLF + CRLF + sections;
        ++n;
    }
    return sections;
}

}  // namespace

// The header is stored in s.Reports.ReportHeader, and SelectedReport reads it from there.
void BuildReportHeader(CaseSession& s)
{
    std::string header = "DISTRIBUTION OF PROPERTY LEFT BY DECEASED " +
                         UpperCase(s.Boxes.Text[HeirSlot::DeceasedName]) + CRLF + CRLF + "INPUTS:" + CRLF;
    // Every slot from GrossEstate through NetEstate is listed, whatever its value.
    for (int slot = HeirSlot::GrossEstate; slot <= HeirSlot::NetEstate; ++slot) header += InputLine(s, slot);
    header += std::string(CRLF) + "SHARE CLAIMANTS:" + CRLF;

    std::string claimants;
    // Only boxes holding a number above 0 are listed. Empty boxes and unreadable boxes are left
    // out.
    for (int slot : kClaimantSlots)
        if (BoxAboveZero(s.Boxes.Text[slot])) claimants += InputLine(s, slot);
    header += claimants.empty() ? "- NO SELECTION IS FOUND" : claimants;
    header += std::string(CRLF) + CRLF + "DISTRIBUTION FOLLOWS LIKE THIS:";
    // With no claimant at all, both notices appear, and the report still goes on to the sections
    // and the summary.
    if (claimants.empty()) header += std::string(CRLF) + CRLF + "- NO SHARER FOR DISTRIBUTION";
    s.Reports.ReportHeader = header;
}

void SelectedReport(CaseSession& s)
{
    // BatchRunFlag stays set only while the report is being built. It is cleared on both exits.
    s.BatchRunFlag = True16;
    s.View.Text3Visible = true;
    s.View.Text3.clear();
    s.View.Text2.clear();
    ResetResults(s);
    ValidateCase(s);
    // On invalid input, the flags are cleared and the command returns with Text3 and Text2 left
    // empty.
    if (s.InputErrorFlag == True16) {
        s.InputErrorFlag = False16;
        s.BatchRunFlag = False16;
        return;
    }

    // The order of steps matters. The section rules fill the shares, DecideDistribution works from
    // those shares, and the summary reads the results of both.
    BuildReportHeader(s);
    const std::string sections = BuildSections(s);
    DecideDistribution(s);
    BuildSummarizedShares(s);

    // No line break between the sections and the summary: the summary
    // begins with its own.
    s.View.Text3 = s.Reports.ReportHeader + CRLF + CRLF + sections + s.Reports.SummarizedShares + CRLF + CRLF +
                   FooterText(s.Now());
    s.View.StatusPanel1 = "Shares of SELECTED QURANIC Sharers";
    // SaveResults writes Label2 as the first line of a saved result.
    s.View.Label2 = "SELECTED DISTRIBUTION";
    s.BatchRunFlag = False16;
}

}  // namespace qismora
