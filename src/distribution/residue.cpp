// The residue after the Quranic sharers: to the male line and the women who
// take with them, to the ultimate father, to the siblings, to the nearest
// class-II residuary, or back to the sharers and the distant kindred.
#include <array>

#include "case/footer.h"
#include "case/numbers.h"
#include "distribution/distribution.h"
#include "rules/notation.h"

namespace qismora {

namespace {

// The labels of the class-II residuaries, in their order of succession.
constexpr std::array<const char*, ClassTwoBoxCount> kClassTwoLabels = {
    "BROTHER's SON", "C.B. SON",    "F.B.S SON",  "C.B.S SON",    "FULL UNCLE",  "CON. UNCLE",
    "UNCLE's SON",   "C.UN. SON",   "F.UN. SON",  "C.UN.S SON",   "F.UN.S.S SON", "C.UN.S.S SON",
};

// The per-head fraction of the estate: " (a/b)".
std::string Unit(std::int64_t a, std::int64_t b) { return " (" + count(a) + "/" + count(b) + ")"; }

// One line of the residuaries: label + count + ") = " + per-head amount + per-head units.
std::string Line(const char* label, std::int64_t shown, double each, std::int64_t unitN, std::int64_t unitD)
{
    return label + count(shown) + ") = " + money(each) + Unit(unitN, unitD);
}

// The residue divided 2:1 between a class of men and the women beside them.
struct TwoToOne {
    std::string MaleLine;
    std::string FemaleLine;
    double MaleEach = 0.0;
};

class ResidueDivision {
public:
    explicit ResidueDivision(CaseSession& s)
        : s_(s), d_(s.Dist), h_(s.Heirs()), r_(s.Dist.ResidueAmount), ru_(s.Dist.Units.ResidueUnits),
          bu_(s.Dist.Units.BaseUnits)
    {
    }

    // A residue is left and a male descendant is present: the nearest male
    // line takes it, with the women of its degree where they share.
    std::string MaleLine()
    {
        const ResiduaryFlags& f = s_.Flags;
        const std::string& head = d_.ResidueReportHead;
        if (f.IsSet(ResiduaryFlag::DaughterWithSon)) {
            const TwoToOne p = Pair("SONS (", h_.Sons, h_.Sons, ResidueTaker::Sons, "DAUGHTERS (", h_.Daughters,
                                    ResidueTaker::Daughters, true);
            return head + p.MaleLine + CRLF + p.FemaleLine + CRLF + CRLF;
        }
        if (h_.Sons >= 1) {
            s_.Flags.Set(ResiduaryFlag::Son);
            return head + Alone("SON(", h_.Sons, ResidueTaker::Sons, true) + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::SonsDaughterWithEqualSonsSon) || f.IsSet(ResiduaryFlag::SonsDaughterWithLowerSonsSon)) {
            const TwoToOne p = Pair("Son's son(", h_.GrandSons, s_.EqualSonsSons, ResidueTaker::GrandSons,
                                    "Son's Daughter (", h_.GrandDaughters, ResidueTaker::GrandDaughters, true);
            return head + p.MaleLine + CRLF + p.FemaleLine + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::SonsSonsSonWithSonsDaughter) &&
            f.IsSet(ResiduaryFlag::SonsSonsDaughterWithEqualSonsSon)) {
            // Two or more daughters shut out the son's daughter, but the son's
            // son's son takes along both her and his equal, the son's son's
            // daughter: the residue goes 2:1:1 per head of man and women.
            const std::int16_t n =
                Add16(Add16(Mul16(2, s_.LowerSonsSons), h_.GrandDaughters), h_.GreatGrandDaughters);
            const double maleEach = DivideChecked(2 * r_, n);
            const double femaleEach = DivideChecked(r_, n);
            Give(ResidueTaker::GreatGrandSons, s_.LowerSonsSons * maleEach);
            Give(ResidueTaker::GrandDaughters, h_.GrandDaughters * femaleEach);
            Give(ResidueTaker::GreatGrandDaughters, h_.GreatGrandDaughters * femaleEach);
            d_.EachSonAmount = maleEach;
            const std::int16_t perHeadBase = Mul16(n, bu_);
            return head + Line("Son's Daughter (", h_.GrandDaughters, femaleEach, ru_, perHeadBase) + CRLF +
                   Line("Son_son daughter(", h_.GreatGrandDaughters, femaleEach, ru_, perHeadBase) + CRLF +
                   Line("Son's Son's son(", h_.GreatGrandSons, maleEach, Mul16(2, ru_), perHeadBase) + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::SonsSonsSonWithSonsDaughter)) {
            const TwoToOne p = Pair("Son's Son's son(", h_.GreatGrandSons, s_.LowerSonsSons,
                                    ResidueTaker::GreatGrandSons, "Son's Daughter (", h_.GrandDaughters,
                                    ResidueTaker::GrandDaughters, true);
            return head + p.FemaleLine + CRLF + p.MaleLine + CRLF + CRLF;
        }
        if (h_.GrandSons >= 1) {
            s_.Flags.Set(ResiduaryFlag::SonsSon);
            return head + Alone("SON'S SON(", h_.GrandSons, ResidueTaker::GrandSons, true) + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::SonsSonsDaughterWithEqualSonsSon)) {
            const TwoToOne p = Pair("Son's son's son(", h_.GreatGrandSons, h_.GreatGrandSons,
                                    ResidueTaker::GreatGrandSons, "Son_son daughter(", h_.GreatGrandDaughters,
                                    ResidueTaker::GreatGrandDaughters, true);
            return head + p.MaleLine + CRLF + p.FemaleLine + CRLF;
        }
        if (!f.IsSet(ResiduaryFlag::SonsSonsDaughterWithSonsDaughter) && h_.GreatGrandSons > 0) {
            s_.Flags.Set(ResiduaryFlag::SonsSonsSon);
            return head + Alone("Son's son's son(", h_.GreatGrandSons, ResidueTaker::GreatGrandSons, true) + CRLF +
                   CRLF;
        }
        return {};
    }

    // No residue, or no male descendant: the ultimate father, the son's
    // daughters with their son's sons, the siblings, or the class-II residuary.
    std::string Others()
    {
        const ResiduaryFlags& f = s_.Flags;
        const std::string& head = d_.ResidueReportHead;
        const std::int16_t dg = h_.Daughters, sd = h_.GrandDaughters, ssd = h_.GreatGrandDaughters;
        const std::int16_t fb = h_.FullBrothers, fs = h_.FullSisters;
        const std::int16_t cb = h_.ConsanguineBrothers, cs = h_.ConsanguineSisters;
        const bool noDaughters = dg == 0 && sd == 0 && ssd == 0;

        // The fixed shares already exceed the estate: 'Aul reduces them and
        // the residuaries take nothing, so no (negative) residue is divided
        // among them (the father keeps only his reduced sixth). The report
        // says so in one line.
        if (d_.State == AulRaddState::AulWithResiduaries) return head + AulLeavesNothing + CRLF + CRLF;

        if (f.IsSet(ResiduaryFlag::UltimateFather)) {
            Give(ResidueTaker::UltimateFather, r_);
            return head + FatherCounts() + money(r_) + Unit(ru_, bu_) + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::UltimateFatherWithSixth)) return FatherSixthAndResidue();
        if (f.IsSet(ResiduaryFlag::SonsDaughterWithLowerSonsSon) && sd > 0) {
            if (s_.EqualSonsSons >= 1) return SonsDaughterWith("Equal Son's Son (", s_.EqualSonsSons, ResidueTaker::GrandSons);
            if (s_.LowerSonsSons >= 1)
                return SonsDaughterWith("Lower Son's Son (", s_.LowerSonsSons, ResidueTaker::GreatGrandSons);
            return {};
        }
        if (f.IsSet(ResiduaryFlag::SonsDaughterWithEqualSonsSon) && sd >= 1)
            return SonsDaughterWith("Equal Son's Son (", s_.EqualSonsSons, ResidueTaker::GrandSons);
        if (f.IsSet(ResiduaryFlag::FullSiblingsWithDaughters) && (fs > 0 || fb > 0)) {
            const TwoToOne p = FullSiblings();
            if (fb > 0 && fs > 0) return head + p.MaleLine + CRLF + p.FemaleLine + CRLF + CRLF;
            return head + (fb > 0 ? p.MaleLine : p.FemaleLine) + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::FullSisterWithDaughters) && fs >= 1 && fb == 0)
            return head + Alone("Full Sister (", fs, ResidueTaker::FullSisters) + CRLF + CRLF;
        if (f.IsSet(ResiduaryFlag::FullBrotherAndSister) && fs >= 1 && fb >= 1 && noDaughters) {
            const TwoToOne p = FullSiblings();
            return head + p.MaleLine + CRLF + p.FemaleLine + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::FullBrother) && fs == 0 && fb >= 1 && noDaughters)
            return head + Alone("Full Brother (", fb, ResidueTaker::FullBrothers) + CRLF;
        if (f.IsSet(ResiduaryFlag::ConsanguineSiblingsWithDaughters) && cs > 0 && cb > 0) {
            const TwoToOne p = ConsanguineSiblings();
            return head + p.MaleLine + CRLF + p.FemaleLine + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::ConsanguineSisterWithDaughters) && cs >= 1 && cb == 0)
            return head + Alone("Cons. Sister (", cs, ResidueTaker::ConsanguineSisters) + CRLF + CRLF;
        if (f.IsSet(ResiduaryFlag::ConsanguineBrotherAndSister) && cs >= 1 && cb >= 1 && noDaughters) {
            const TwoToOne p = ConsanguineSiblings();
            return head + p.MaleLine + CRLF + p.FemaleLine + CRLF + CRLF;
        }
        if (f.IsSet(ResiduaryFlag::ConsanguineBrother) && cs == 0 && cb >= 1)
            return head + Alone("Cons. Brother (", cb, ResidueTaker::ConsanguineBrothers) + CRLF;
        if (f.IsSet(ResiduaryFlag::ClassTwoResiduary)) {
            ResolveClassTwoResiduary(s_);
            if (!d_.ClassTwoLabel.empty()) Give(ResidueTaker::ClassTwo, r_);
            return head + d_.ClassTwoLabel + " = " + money(r_) + " (" + count(ru_) + "/" + count(bu_) + ") (For all)" +
                   CRLF;
        }
        return std::string(CRLF) +
               "EITHER NO RESIDUARY (ASABA') FOUND IN THE SET CONDITIONS OR RESIDUE IS ZERO."
               " IN ABSENCE OF ANY RESIDUARY (ASABA'), THE RESIDUE (IF ANY) SHALL BE DISTRIBUTED PROPORTIONATELY"
               " AMONG SHARERS EXCEPTING WIFE AND HUSBAND, USING RADD DOCTRINE. IF ONLY WIFE OR HUSBAND"
               " IS SHARER THEN THE RESIDUE (IF ANY) WILL GO TO DISTANT KINDRED (ZAWIL-ARHAM).";
    }

private:
    void Give(ResidueTaker taker, double amount)
    {
        d_.GivenTo(taker) += amount;
        d_.ResidueAssigned = true;
    }

    // The whole residue to one class of c heirs, per head R / c.
    std::string Alone(const char* label, std::int16_t c, ResidueTaker taker, bool maleLine = false)
    {
        const double each = DivideChecked(r_, c);
        Give(taker, r_);
        if (maleLine) d_.EachSonAmount = each;
        return Line(label, c, each, ru_, Mul16(c, bu_));
    }

    // The residue shared 2:1 between `males` men (shown as `maleShown`) and
    // `females` women: N = 2 x males + females. A man of the male line has
    // his amount kept as the amount of each son.
    TwoToOne Pair(const char* maleLabel, std::int16_t maleShown, std::int16_t males, ResidueTaker maleTaker,
                  const char* femaleLabel, std::int16_t females, ResidueTaker femaleTaker, bool maleLine = false)
    {
        const std::int16_t n = Add16(Mul16(2, males), females);
        TwoToOne p;
        p.MaleEach = DivideChecked(2 * r_, n);
        const double femaleEach = DivideChecked(r_, n);
        Give(maleTaker, males * p.MaleEach);
        Give(femaleTaker, females * femaleEach);
        if (maleLine) d_.EachSonAmount = p.MaleEach;
        const std::int16_t perHeadBase = Mul16(n, bu_);
        p.MaleLine = Line(maleLabel, maleShown, p.MaleEach, Mul16(2, ru_), perHeadBase);
        p.FemaleLine = Line(femaleLabel, females, femaleEach, ru_, perHeadBase);
        return p;
    }

    TwoToOne FullSiblings()
    {
        return Pair("Full Brother (", h_.FullBrothers, h_.FullBrothers, ResidueTaker::FullBrothers, "Full Sister (",
                    h_.FullSisters, ResidueTaker::FullSisters);
    }

    TwoToOne ConsanguineSiblings()
    {
        return Pair("Cons. Brother (", h_.ConsanguineBrothers, h_.ConsanguineBrothers,
                    ResidueTaker::ConsanguineBrothers, "Cons. Sister (", h_.ConsanguineSisters,
                    ResidueTaker::ConsanguineSisters);
    }

    // The son's daughters with an equal or a lower son's son, the daughters first.
    std::string SonsDaughterWith(const char* maleLabel, std::int16_t males, ResidueTaker maleTaker)
    {
        const TwoToOne p = Pair(maleLabel, males, males, maleTaker, "Sons Daughter (", h_.GrandDaughters,
                                ResidueTaker::GrandDaughters);
        return d_.ResidueReportHead + p.FemaleLine + CRLF + p.MaleLine + CRLF + CRLF;
    }

    std::string FatherCounts() const
    {
        return "FATHER(" + count(h_.Father) + "/" + count(h_.GrandFather) + "/" + count(h_.GreatGrandFather) + ") = ";
    }

    // The ultimate father's sixth and the residue besides it, in units over
    // the common denominator of 6 and the base units.
    std::string FatherSixthAndResidue()
    {
        Give(ResidueTaker::UltimateFather, r_);
        DenominatorStore& lcm = s_.Lcm;
        lcm.DenominatorWork[0] = 6;
        lcm.DenominatorWork[1] = bu_;
        lcm.WorkCount = 2;
        FindLCM(lcm);
        const std::int32_t c = lcm.CommonDenominator;
        const std::int16_t u = RoundToInt16(c / 6.0 + ru_);
        const std::int16_t d = To16(c);
        const double sixth = s_.Shares.Amount(HeirGroup::Father);
        return d_.ResidueReportHead + FatherCounts() + money(r_) + CRLF + CRLF +
               "Father's Total = 1/6 + Residuary (Asaba') share" + CRLF + TAB + "  = " + money(sixth) + " + " +
               money(r_) + CRLF + TAB + "  = " + money(sixth + r_) + Unit(u, d) + CRLF;
    }

    CaseSession& s_;
    DistributionState& d_;
    const HeirCounts& h_;
    const double r_;
    const std::int16_t ru_;
    const std::int16_t bu_;
};

}  // namespace

const char* const ClassTwoHelpText =
    "WE ARE CLASS II RESIDUARIES [ASABA'T] AND INHERIT IN ABSENCE OF CLASS I\r\n"
    "RESIDUARIES [ASABA'T] (WHO ARE IN THE ABOVE FRAME), MOREOVER, WE\r\n"
    "SUCCEED IN ORDER OF OUR APPEARANCE IN THIS LIST FROM LEFT TO\r\n"
    "RIGHT & FROM TOP TO BOTTOM.";

const char* const AulLeavesNothing =
    "NIL: the fixed shares of the Quranic sharers exhaust the estate, so the residuaries (Asaba't) take nothing.";

const char* const UnitOverflowNotice =
    "The residuary result cannot be shown: the share of each residuary, counted in units of the estate, "
    "needs a number larger than 32767, the largest this calculation can hold.\r\n\r\n"
    "The division of the residue is left out of this report.";

void DistributeResidue(CaseSession& s)
{
    DistributionState& d = s.Dist;
    s.View.Label2 = "FULL REPORT OF SHARE CLAIMANTS";
    s.ResiduaryExplanation.clear();
    d.ResidueGiven.fill(0.0);
    d.ResidueAssigned = false;

    const HeirCounts& h = s.Heirs();
    const bool maleLine = h.Sons > 0 || h.GrandSons > 0 || h.GreatGrandSons > 0;
    try {
        ResidueDivision division(s);
        std::string text = (d.ResidueAmount > 0 && maleLine) ? division.MaleLine() : division.Others();
        s.View.Text3 = text + CRLF + CRLF + FooterText(s.Now());
        s.ResiduaryExplanation = std::move(text);
    } catch (const RuntimeFailure& failure) {
        // A unit value beyond 16 bits: no partial result is written; the
        // full report's step 2 carries the notice the message gives.
        if (failure.Kind() != FailureNumber::Overflow) throw;
        s.ResiduaryExplanation = UnitOverflowNotice;
        s.Message(UnitOverflowNotice, MessageIcon::Exclamation);
    }
}

void ResolveClassTwoResiduary(CaseSession& s)
{
    s.Dist.ClassTwoLabel.clear();
    if (s.Dist.ResidueAmount <= 0) return;
    const auto& ticks = s.Case.ClassTwoResiduaryTicks;
    for (int k = 0; k < ClassTwoBoxCount; ++k) {
        if (ticks[k] >= 1) {
            s.Dist.ClassTwoLabel = kClassTwoLabels[k];
            return;
        }
    }
}

void ShowClassTwoHelp(CaseSession& s)
{
    s.View.Text3Visible = false;
    s.View.Text2 = ClassTwoHelpText;
    s.View.Label2 = "CLASS II RESIDUARY (ASABA')";
    s.View.Label3 = "0(0/1)";
    s.Message(ClassTwoHelpText, MessageIcon::Information);
}

}  // namespace qismora
