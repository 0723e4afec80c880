#include "case/validation.h"

#include "case/numbers.h"

#include <cmath>
#include <optional>

namespace qismora {

namespace {

// What was typed, as a message shows it: at most 40 characters.
std::string AsTyped(const std::string& text)
{
    constexpr std::size_t kShown = 40;
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < text.size() && characters < kShown) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    return end < text.size() ? text.substr(0, end) + "..." : text;
}

// Shows a rejection and sets the error flag; the caller returns.
void Reject(CaseSession& s, const std::string& message, MessageIcon icon = MessageIcon::Exclamation)
{
    s.Message(message, icon);
    s.InputErrorFlag = True16;
}

// A heir count from its box; false (after the message, with the focus on
// the box) when the box does not hold a whole number. A count outside the
// 16-bit range is an overflow.
bool ReadCount(CaseSession& s, int slot, std::int16_t& field)
{
    const std::string& text = s.Boxes.Text[slot];
    const std::optional<double> value = ReadCountText(text);
    if (!value) {
        Reject(s, NotAWholeNumberMessage(SlotCaption(slot, s.Boxes.Gender()), text));
        s.View.FocusSlot = slot;
        return false;
    }
    field = RoundToInt16(*value);
    return true;
}

// An estate figure from its box; false (after the message, with the focus
// on the box) when the box does not hold an amount. A value that is not
// finite is an overflow.
bool ReadAmount(CaseSession& s, int slot, double& field)
{
    const std::string& text = s.Boxes.Text[slot];
    const std::optional<double> value = ReadAmountText(text);
    if (!value) {
        Reject(s, NotAnAmountMessage(SlotCaption(slot, s.Boxes.Gender()), text), MessageIcon::Information);
        s.View.FocusSlot = slot;
        return false;
    }
    if (!std::isfinite(*value)) RaiseFailure(FailureNumber::Overflow);
    field = *value;
    return true;
}

// Funeral expenses, debts and wills: whole amounts, rounded half to even.
bool ReadWhole(CaseSession& s, int slot, std::int32_t& field)
{
    double value = 0;
    if (!ReadAmount(s, slot, value)) return false;
    field = RoundToInt32(value);
    return true;
}

struct CountCheck {
    int slot;
    std::int16_t HeirCounts::*field;
    int maximum;
    const char* message;
};

// The heir boxes after the spouse, in the order they are checked.
const CountCheck kDescendantChecks[] = {
    {2, &HeirCounts::Sons, 100, "Check number of Sons, should be limited reasonably."},
    {3, &HeirCounts::Daughters, 100, "Check number of Daughters, should be limited reasonably."},
    {4, &HeirCounts::GrandSons, 100, "Check number of grand Sons, should be limited reasonably."},
    {5, &HeirCounts::GrandDaughters, 100, "Check number of grand daughters, should be limited reasonably."},
    {6, &HeirCounts::GreatGrandSons, 100, "Check number of great grand Sons, should be limited reasonably."},
    {7, &HeirCounts::GreatGrandDaughters, 100, "Check number of great grand daughters, should be limited reasonably."},
};

const CountCheck kOtherChecks[] = {
    {13, &HeirCounts::Father, 1, "For Father write 1 if alive, or 0 if dead."},
    {14, &HeirCounts::GrandFather, 20, "Check number of grand Fathers, should be limited reasonably."},
    {15, &HeirCounts::GreatGrandFather, 20, "Check number of great grand Fathers, should be limited reasonably."},
    {16, &HeirCounts::Mother, 20, "Check number of Mothers, should be limited reasonably."},
    {17, &HeirCounts::MothersMother, 20, "Check number of grandmothers, should be limited reasonably."},
    {18, &HeirCounts::GrandMothersMother, 20, "Check number of great grandmothers, should be limited reasonably."},
    {19, &HeirCounts::FathersMother, 20, "Check number of Father's mothers, should be limited reasonably."},
    {20, &HeirCounts::GrandFathersMother, 20, "Check number of grand Father's mothers, should be limited reasonably."},
    {21, &HeirCounts::FathersGrandMother, 20, "Check number of Father's grandmothers, should be limited reasonably."},
    {22, &HeirCounts::FullBrothers, 100, "Check number of full brothers, should be limited reasonably."},
    {23, &HeirCounts::FullSisters, 100, "Check number of full sisters, should be limited reasonably."},
    {30, &HeirCounts::ConsanguineSisters, 100,
     "Check number of consanguine sisters (Souteli/ Alati), should be limited reasonably."},
    {31, &HeirCounts::ConsanguineBrothers, 100,
     "Check number of consanguine brothers (Soutela/ Alati Bhai), should be limited reasonably."},
    {32, &HeirCounts::UterineSisters, 100,
     "Check number of Uterine sisters (Maa Shareek/ Akhyafi Bahan), should be limited reasonably."},
    {33, &HeirCounts::UterineBrothers, 100,
     "Check number of Uterine Brothers (From same mother but different father), should be limited reasonably."},
};

// Reads and checks one count; false when it was rejected.
bool CheckCount(CaseSession& s, const CountCheck& check)
{
    std::int16_t& field = s.Case.Heirs.*check.field;
    if (!ReadCount(s, check.slot, field)) return false;
    if (field >= 0 && field <= check.maximum) return true;
    Reject(s, check.message);
    if (check.slot == HeirSlot::Sons) s.View.FocusSlot = HeirSlot::Sons;
    return false;
}

// The steps of validation; false when the input was rejected.
bool RunChecks(CaseSession& s)
{
    // 1. Count this validation.
    s.ExecutionCount = Add32(s.ExecutionCount, 1);
    s.View.ExecutionCountCaption = FormatCount(s.ExecutionCount);

    HeirCounts& heirs = s.Case.Heirs;
    s.Case.Gender = s.Boxes.Gender();

    // 2. The spouse box.
    if (s.Case.Gender == DeceasedGender::Female) {
        if (!ReadCount(s, HeirSlot::Spouse, heirs.Husband)) return false;
        if (heirs.Husband < 0 || heirs.Husband > 1) {
            Reject(s, "Enter 1 or 0 against Husband's Status.");
            s.View.FocusSlot = HeirSlot::Spouse;
            return false;
        }
    } else {
        if (!ReadCount(s, HeirSlot::Spouse, heirs.Wives)) return false;
        if (heirs.Wives < 0 || heirs.Wives > 4) {
            Reject(s, "Check number of Wives.");
            s.View.FocusSlot = HeirSlot::Spouse;
            return false;
        }
    }

    // 3. The other heir boxes.
    for (const CountCheck& check : kDescendantChecks)
        if (!CheckCount(s, check)) return false;
    if (heirs.GrandDaughters > 0 || heirs.GreatGrandDaughters > 0) {
        s.EqualSonsSons = heirs.GrandSons;
        s.LowerSonsSons = heirs.GreatGrandSons;
    }
    for (const CountCheck& check : kOtherChecks)
        if (!CheckCount(s, check)) return false;

    // 4. The class-II residuaries.
    ReadClassTwoTicks(s);

    // 5-7. The gross estate, the funeral expenses and the debts.
    EstateFigures& estate = s.Case.Estate;
    if (!ReadAmount(s, HeirSlot::GrossEstate, estate.GrossEstate)) return false;
    if (!(estate.GrossEstate >= 0)) {
        Reject(s, "No estate wealth for inheritance.", MessageIcon::Information);
        return false;
    }
    if (!ReadWhole(s, HeirSlot::FuneralExpenses, estate.FuneralExpenses)) return false;
    if (estate.FuneralExpenses > estate.GrossEstate || estate.FuneralExpenses < 0) {
        Reject(s, "No estate wealth left for inheritance, after funerals.", MessageIcon::Information);
        return false;
    }
    if (!ReadWhole(s, HeirSlot::Debts, estate.Debts)) return false;
    if (estate.Debts > estate.GrossEstate || estate.Debts < 0) {
        Reject(s, "No estate wealth left for inheritance, after payment of debts.", MessageIcon::Information);
        return false;
    }

    // 8. The wills, at most one third of what remains after the funeral
    // expenses and the debts, unless the heirs agree to more. Nothing
    // remains of an estate that does not cover them, and no third either.
    if (!ReadWhole(s, HeirSlot::Wills, estate.Wills)) return false;
    const double surplus = SurplusAfterFuneralAndDebts(estate);
    const double oneThird = surplus / 3.0;
    if (estate.Wills > oneThird || estate.Wills < 0) {
        const MessageAnswer answer =
            s.Message(WillsQuestionText(surplus), MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            estate.Wills = RoundToInt32(oneThird);
            s.Boxes.Text[HeirSlot::Wills] = FormatWhole(estate.Wills);
        }
    }

    // 9. The net estate.
    const std::int32_t deductions = Add32(Add32(estate.Debts, estate.FuneralExpenses), estate.Wills);
    estate.NetEstate = estate.GrossEstate - static_cast<double>(deductions);
    s.Boxes.Text[HeirSlot::NetEstate] = FormatWhole(estate.NetEstate);

    // 10-11. The panes, red when the estate cannot cover the deductions.
    s.View.Colour = PaneColour::Black;
    if (estate.NetEstate < 0) {
        s.Message(NegativeEstateNotice(estate.NetEstate), MessageIcon::Critical);
        s.View.Colour = PaneColour::Red;
    }
    return true;
}

}  // namespace

std::string NegativeEstateNotice(double netEstate)
{
    return "NET ESTATE IS NEGATIVE, THE PROGRAM WILL GIVE PROPRTIONATE\r\n"
           "NEGATIVE SHARES TO COMPENSATE FOR THE DEFICIT.\r\n\r\n"
           "The estate falls short by " +
           FormatGeneral(-netEstate) +
           ". The heirs inherit nothing; the creditors share what there is in proportion to their debts.";
}

double SurplusAfterFuneralAndDebts(const EstateFigures& estate)
{
    const double surplus =
        estate.GrossEstate - static_cast<double>(estate.FuneralExpenses) - static_cast<double>(estate.Debts);
    return surplus > 0 ? surplus : 0.0;
}

std::string WillsQuestionText(double surplus)
{
    const std::string third = FormatGeneral(std::nearbyint(surplus / 3.0));
    return "Check for the sum of Will(s), it must be positive but NOT more than one third of\r\n"
           "what remains after funeral expenses and debts (" +
           FormatGeneral(surplus) + "), that is " + third +
           ". Wills (Wasiyyat) more than 33\u00B9/ \u00B3% is not valid.\r\n\r\n"
           "HOWEVER, if sum of Will(s) is more than one third, then state whether all the\r\n"
           "claimants agree to disburse the excess WILL?\r\n\r\n"
           "If you respond in NO, the program will take WILL equal to 1/3 of what remains, " +
           third + ".";
}

std::string NotAnAmountMessage(const std::string& caption, const std::string& typed)
{
    return caption + ": \"" + AsTyped(typed) +
           "\" is not an amount. Write it in digits, for example 12,00,000 or 1,200,000.50.";
}

std::string NotAWholeNumberMessage(const std::string& caption, const std::string& typed)
{
    return caption + ": \"" + AsTyped(typed) +
           "\" is not a whole number. Write the number of heirs in digits, for example 3.";
}

void ReadClassTwoTicks(CaseSession& s)
{
    s.Flags.Set(ResiduaryFlag::ClassTwoResiduary, false);
    for (int k = 0; k < ClassTwoBoxCount; ++k) {
        if (s.Boxes.Ticked[k]) {
            s.Case.ClassTwoResiduaryTicks[k] = 1;
            s.Flags.Set(ResiduaryFlag::ClassTwoResiduary, true);
        } else {
            s.Case.ClassTwoResiduaryTicks[k] = 0;
        }
    }
}

void ValidateCase(CaseSession& s)
{
    try {
        RunChecks(s);
    } catch (const RuntimeFailure& failure) {
        s.InputErrorFlag = True16;
        if (failure.Kind() == FailureNumber::Overflow)
            s.Message(HighValuesMessage, MessageIcon::Exclamation);
        else
            s.Message(FormatCount(failure.Number()) + "\r\n" + failure.Description(), MessageIcon::None);
    }
}

}  // namespace qismora
