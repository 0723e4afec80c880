#include "case/validation.h"

#include "case/numbers.h"

namespace qismora {

namespace {

// A box whose text is not numeric leaves the field as it is.
template <typename Field, typename Convert>
void ReadBox(const CaseSession& s, int slot, Field& field, Convert convert)
{
    const std::string& text = s.Boxes.Text[slot];
    if (!IsNumericText(text)) return;
    field = convert(ReadValue(text));
}

void ReadCount(const CaseSession& s, int slot, std::int16_t& field) { ReadBox(s, slot, field, RoundToInt16); }
void ReadWhole(const CaseSession& s, int slot, std::int32_t& field) { ReadBox(s, slot, field, RoundToInt32); }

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

// Shows a rejection and sets the error flag; the caller returns.
void Reject(CaseSession& s, const std::string& message, MessageIcon icon = MessageIcon::Exclamation)
{
    s.Message(message, icon);
    s.InputErrorFlag = True16;
}

// Reads and checks one count; false when it was rejected.
bool CheckCount(CaseSession& s, const CountCheck& check)
{
    std::int16_t& field = s.Case.Heirs.*check.field;
    ReadCount(s, check.slot, field);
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
        ReadCount(s, HeirSlot::Spouse, heirs.Husband);
        if (heirs.Husband < 0 || heirs.Husband > 1) {
            Reject(s, "Enter 1 or 0 against Husband's Status.");
            s.View.FocusSlot = HeirSlot::Spouse;
            return false;
        }
    } else {
        ReadCount(s, HeirSlot::Spouse, heirs.Wives);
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
    ReadBox(s, HeirSlot::GrossEstate, estate.GrossEstate, [](double v) { return v; });
    if (!(estate.GrossEstate >= 0)) {
        Reject(s, "No estate wealth for inheritance.", MessageIcon::Information);
        return false;
    }
    ReadWhole(s, HeirSlot::FuneralExpenses, estate.FuneralExpenses);
    if (estate.FuneralExpenses > estate.GrossEstate || estate.FuneralExpenses < 0) {
        Reject(s, "No estate wealth left for inheritance, after funerals.", MessageIcon::Information);
        return false;
    }
    ReadWhole(s, HeirSlot::Debts, estate.Debts);
    if (estate.Debts > estate.GrossEstate || estate.Debts < 0) {
        Reject(s, "No estate wealth left for inheritance, after payment of debts.", MessageIcon::Information);
        return false;
    }

    // 8. The wills, at most one third unless the heirs agree to more.
    ReadWhole(s, HeirSlot::Wills, estate.Wills);
    const double oneThird = 1.0 / 3.0;
    if (estate.Wills > estate.GrossEstate * oneThird || estate.Wills < 0) {
        const MessageAnswer answer =
            s.Message(WillsQuestionText(estate.GrossEstate), MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            estate.Wills = RoundToInt32(estate.GrossEstate * oneThird);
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
        s.Message("NET ESTATE IS NEGATIVE, THE PROGRAM WILL GIVE PROPRTIONATE\r\n"
                  "NEGATIVE SHARES TO COMPENSATE FOR THE DEFICIT.",
                  MessageIcon::Critical);
        s.View.Colour = PaneColour::Red;
    }
    return true;
}

}  // namespace

std::string WillsQuestionText(double grossEstate)
{
    return "Check for the sum of Will(s), it must be positive but NOT more than one third of\r\n"
           "the gross estate (" +
           FormatGeneral(grossEstate) +
           "). Wills (Wasiyyat) more than 33\u00B9/ \u00B3% is not valid.\r\n\r\n"
           "HOWEVER, if sum of Will(s) is more than one third, then state whether all the\r\n"
           "claimants agree to disburse the excess WILL?\r\n\r\n"
           "If you respond in NO, the program will take WILL equal to 1/3 of gross estate.";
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
