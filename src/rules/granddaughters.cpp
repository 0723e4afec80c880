// The female descendants through a son: the son's daughters and the son's
// son's daughters. A son shuts out both; a son's son shuts out the son's
// son's daughters and takes the son's daughters with him as residuaries;
// two or more daughters shut out the son's daughters unless a male of equal
// or lower degree makes them residuaries; one daughter leaves them one
// sixth, completing two thirds; without nearer females they take one half
// (one) or two thirds (two or more).
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"
#include "rules/share_outcome.h"

namespace qismora {

using namespace std::string_literals;

namespace {

// The closing line of the residuary entries of both rules.
const std::string kResiduaryLine = TAB + "RESIDUARY (Asaba')"s;

}  // namespace

void AddGranddaughterEntries(ExplanationCatalogue& catalogue)
{
    // The son's daughters.
    catalogue.Add("SD0",
                  "In the case under consideration, the deceased has left Son and/ or Son's of Son. In presence of "
                  "son or Son's Son, the grand daughter (son's daughter) can not succeed and her share in the net "
                  "estate wealth will be Zero."s +
                      CRLF + CRLF);
    catalogue.Add("SD1",
                  "In the case under consideration, the deceased has left NO son or equal son's son but daughter(s) "
                  "only."s +
                      CRLF + CRLF +
                      "Under the above situation, the son's daughter will receive share as sharer in the net estate "
                      "wealth equal to one sixth (1/6) i.e. " +
                      CRLF);
    catalogue.Add("SD2",
                  "In the case under consideration, the deceased has left NO son, son's son, or son's son's son BUT "
                  "two or more daughters & son's daughter."s +
                      CRLF + CRLF +
                      "Under the above situation, the son's daughter can not inherit and thus her share in the net "
                      "estate wealth will be Zero. " +
                      CRLF);
    catalogue.Add("SD3",
                  "In the case under consideration, the deceased has left NO sons, daughters, son's son or lower "
                  "son's son. The Son's daughter is only ONE and has NO other effective Quranic Sharer "
                  "(Zawil-Farooz) present in this case."s +
                      CRLF + CRLF +
                      "Under the above situation, Son's daughter will receive share in the net estate wealth equal "
                      "to one half (1/2). i.e.:" +
                      CRLF);
    catalogue.Add("SD4",
                  "In the case under consideration, the deceased has left NO sons, daughters, son's son or lower "
                  "son's son BUT has left two or more Son's daughters and NO other effective Quranic Sharer "
                  "(Zawil-Farooz) is present in this case."s +
                      CRLF + CRLF +
                      "Under the above situation, Son's daughters will receive shares in the net estate wealth equal "
                      "to two third (2/3). i.e.:" +
                      CRLF);
    catalogue.Add("SD5",
                  "In the case under examination, the deceased has left NO Son's daughter, So the share of Son's "
                  "daughter in the net estate wealth is zero."s +
                      CRLF + CRLF + TAB + "NIL");
    catalogue.Add("SD6",
                  "In the case under consideration, the deceased has left NO son or son's son but daughter(s) and "
                  "lower son's son (son's son's son) only."s +
                      CRLF + CRLF +
                      "Under the above situation, the son's daughter will receive share as Residuary (Asaba'), with "
                      "lower son's son, in the net estate wealth." +
                      CRLF + CRLF + kResiduaryLine);
    catalogue.Add("SD7",
                  "In the case under consideration, the deceased has left NO sons BUT has left daughter(s), equal "
                  "son's son ALIVE."s +
                      CRLF + CRLF +
                      "Under the above situation, Son's daughter will be a Residuary (Asaba') with equal son's son. "
                      "Her share in the net estate wealth will be:" +
                      CRLF + CRLF + kResiduaryLine);

    // One daughter beside a lower son's son: the son's daughter keeps her
    // sixth and he takes what is left after it.
    catalogue.Add("SD8",
                  "In the case under consideration, the deceased has left NO son or son's son but ONE daughter and "
                  "lower son's son (son's son's son)."s +
                      CRLF + CRLF +
                      "Under the above situation, the son's daughter will receive share as sharer in the net estate "
                      "wealth equal to one sixth (1/6), completing two third (2/3) with the daughter; the lower son's "
                      "son will receive the residue as Residuary (Asaba'). i.e. " +
                      CRLF);
    // No daughter, a lower son's son: the son's daughters keep their half
    // or two thirds, he takes what is left after it.
    catalogue.Add("SD9",
                  "In the case under consideration, the deceased has left NO sons, daughters or son's son BUT has "
                  "left lower son's son (son's son's son). The Son's daughter is only ONE."s +
                      CRLF + CRLF +
                      "Under the above situation, Son's daughter will receive share in the net estate wealth equal "
                      "to one half (1/2) as sharer; the lower son's son will receive the residue as Residuary "
                      "(Asaba'). i.e.:" +
                      CRLF);
    catalogue.Add("SD10",
                  "In the case under consideration, the deceased has left NO sons, daughters or son's son BUT has "
                  "left two or more Son's daughters and lower son's son (son's son's son)."s +
                      CRLF + CRLF +
                      "Under the above situation, Son's daughters will receive shares in the net estate wealth equal "
                      "to two third (2/3) as sharers; the lower son's son will receive the residue as Residuary "
                      "(Asaba'). i.e.:" +
                      CRLF);

    // The son's son's daughters.
    catalogue.Add("SSD0",
                  "In the case under examination, it is to be noted that the son's son's daughter(s) can not "
                  "succeed as sharer in presence of son or son's son."s +
                      CRLF + CRLF +
                      "Under the above situation, the Son's son's daughter(s) share in the net estate wealth will be "
                      "Zero." +
                      CRLF + CRLF + TAB + "NIL");
    catalogue.Add("SSD1",
                  "In the case under examination, the deceased has NOT left any son, son's son, son's daughter or "
                  "son's son's son But has left daughter(s) and son's son's daughter(s) only."s +
                      CRLF + CRLF +
                      "Under the above situation, the Son's son's daughter will receive one sixth (1/6) as Quranic "
                      "Sharer (Zawil-Farooz)." +
                      CRLF + CRLF);
    catalogue.Add("SSD2",
                  "In the case under examination, the deceased has NOT left any son, daughter, son's son. But has "
                  "left one son's daughter and son's son's son(s). Under the above situation, the Son's son's "
                  "daughter(s) become Residuary (Asaba') with Son's son's son(s). Son's daughter will take as "
                  "sharer."s +
                      CRLF + CRLF +
                      "Thus, son's son's daughter will receive as Residuary (Asaba') with Son's son's son." + CRLF +
                      CRLF + kResiduaryLine);
    catalogue.Add("SSD3",
                  "In the case under examination, the deceased has NOT left any son, daughter, son's son or son's "
                  "son's son(s). But has left son's daughter(s). Under the above situation, the Son's son's "
                  "daughter will receive one sixth (1/6) as Sharer. "s +
                      CRLF + CRLF + "Thus, son's son's daughter share in the net estate wealth will be:" + CRLF +
                      CRLF + TAB);
    catalogue.Add("SSD4",
                  "In the case under examination, the deceased has left no son, daughter or son's son but two or "
                  "more son's daughters. In such a condition, the share of Son's son's daughter in the net estate "
                  "wealth will be zero."s +
                      CRLF + CRLF + TAB + "0");
    catalogue.Add("SSD5",
                  "In the case under examination, the deceased has NOT left any son, daughter, son's son or son's "
                  "daughter. But has left only son's son's son(s). Under the above situation, the Son's son's "
                  "daughter(s) become Residuary (Asaba') with Son's son's son(s) i.e. equal son's son."s +
                      CRLF + CRLF +
                      "Thus, son's son's daughter will receive as Residuary (Asaba') with Son's son's son." + CRLF +
                      CRLF + kResiduaryLine);
    catalogue.Add("SSD6",
                  "In the case under examination, the deceased has NOT left any son, daughter, son's son, son's "
                  "daughter or son's son's son. But has left only one son's son's daughter. Under the above "
                  "situation, the Son's son's daughter will receive one half (1/2) as sharer."s +
                      CRLF + CRLF + "Thus, son's son's daughter share in the net estate wealth will be:" + CRLF +
                      CRLF + TAB);
    catalogue.Add("SSD7",
                  "In the case under examination, the deceased has NOT left any son, daughter, son's son, son's "
                  "daughter or son's son's son. But has left more than one son's son's daughters. Under the above "
                  "situation, the Son's son's daughters will receive two third (2/3) as sharer."s +
                      CRLF + CRLF + "Thus, son's son's daughters share in the net estate wealth will be:" + CRLF +
                      CRLF + TAB);
    catalogue.Add("SSD8",
                  "In the case under examination, the deceased has left no Son's son's daughter, So the share of "
                  "Son's son's daughter in the net estate wealth is Zero."s +
                      CRLF + CRLF + TAB + "NIL");
    catalogue.Add("SSD9",
                  "In the case under examination, the deceased has left no son or son's son but daughter(s) and "
                  "son's daughter(s). In such a condition, the share of Son's son's daughter in the net estate "
                  "wealth is Zero."s +
                      CRLF + CRLF + TAB + "NIL");
    // Daughters beside a son's son's son and no son's daughter between them:
    // the daughters take their fixed share and she inherits with her equal.
    catalogue.Add("SSD10",
                  "In the case under examination, the deceased has NOT left any son, son's son or son's daughter. "
                  "But has left daughter(s) and son's son's son(s). Under the above situation, the daughter(s) "
                  "will take their share as Quranic Sharer (Zawil-Farooz) and the Son's son's daughter(s) become "
                  "Residuary (Asaba') with Son's son's son(s) i.e. equal son's son."s +
                      CRLF + CRLF +
                      "Thus, son's son's daughter will receive as Residuary (Asaba') with Son's son's son." + CRLF +
                      CRLF + kResiduaryLine);
    // Two or more son's daughters take their two thirds; their brother's
    // daughters are not shut out while a son's son's son takes them with him.
    catalogue.Add("SSD11",
                  "In the case under examination, the deceased has NOT left any son, daughter or son's son. But has "
                  "left two or more son's daughters and son's son's son(s). Under the above situation, the son's "
                  "daughters take two third (2/3) as Quranic Sharer (Zawil-Farooz) and the Son's son's daughter(s) "
                  "become Residuary (Asaba') with Son's son's son(s) i.e. equal son's son."s +
                      CRLF + CRLF +
                      "Thus, son's son's daughter will receive as Residuary (Asaba') with Son's son's son." + CRLF +
                      CRLF + kResiduaryLine);
    // Daughters and son's daughters beside a son's son's son: he always
    // takes his equal, the son's son's daughter, with him as a residuary.
    catalogue.Add("SSD12",
                  "In the case under examination, the deceased has NOT left any son or son's son. But has left "
                  "daughter(s), son's daughter(s) and son's son's son(s). Under the above situation, the "
                  "daughter(s) and son's daughter(s) take as the law gives them and the Son's son's daughter(s) "
                  "become Residuary (Asaba') with Son's son's son(s) i.e. equal son's son."s +
                      CRLF + CRLF +
                      "Thus, son's son's daughter will receive as Residuary (Asaba') with Son's son's son." + CRLF +
                      CRLF + kResiduaryLine);
    // Two or more daughters take the whole two thirds of the female
    // descendants; without a son's son's son nothing is left for her.
    catalogue.Add("SSD13",
                  "In the case under examination, the deceased has NOT left any son, son's son, son's daughter or "
                  "son's son's son But has left two or more daughters and son's son's daughter(s). The daughters "
                  "take two third (2/3), the whole share of the female descendants."s +
                      CRLF + CRLF +
                      "Under the above situation, the share of Son's son's daughter in the net estate wealth is "
                      "Zero." +
                      CRLF + CRLF + TAB + "NIL");
}

namespace {

ShareOutcome DecideSonsDaughters(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const ExplanationCatalogue& c = s.Catalogue;

    if (h.GrandDaughters == 0) return NilShare(c.Get("SD5"));
    if (h.Sons > 0) return NilShare(c.Get("SD0") + TAB + "NIL");

    if (h.Daughters >= 2) {
        if (h.GrandSons > 0) {
            s.Flags.Set(ResiduaryFlag::SonsDaughterWithEqualSonsSon);
            return ResiduaryShare(c.Get("SD7") + CRLF + "Res(15)");
        }
        if (h.GreatGrandSons == 0) return NilShare(c.Get("SD2") + CRLF + TAB + "0" + frac(0, 1));
        s.Flags.Set(ResiduaryFlag::SonsSonsSonWithSonsDaughter);
        return ResiduaryShare(c.Get("SD6") + CRLF + "True");
    }

    if (h.Daughters == 1) {
        if (h.GrandSons > 0) {
            s.Flags.Set(ResiduaryFlag::SonsDaughterWithEqualSonsSon);
            return ResiduaryShare(c.Get("SD7") + CRLF + "Res(15)");
        }
        // One daughter takes one half; the son's daughters complete two
        // thirds. A lower son's son does not take them with him: they have
        // their sixth, and he takes what is left after it.
        const double amount = DivisibleEstate(s) / 6;
        const char* text = h.GreatGrandSons > 0 ? "SD8" : "SD1";
        return FixedShare(c.Get(text) + CRLF + TAB + money(amount) + frac(1, 6), 1, 6, amount);
    }

    // No daughter.
    if (h.GrandSons > 0) {
        s.Flags.Set(ResiduaryFlag::SonsDaughterWithLowerSonsSon);
        return ResiduaryShare(c.Get("SD7"));
    }
    // Without daughters the son's daughters keep their fixed half or two
    // thirds beside a lower son's son, who takes what is left; a son's son's
    // daughter inherits with him as his equal.
    if (h.GreatGrandSons > 0 && h.GreatGrandDaughters > 0)
        s.Flags.Set(ResiduaryFlag::SonsSonsDaughterWithEqualSonsSon);
    const bool lowerSonsSon = h.GreatGrandSons > 0;
    if (h.GrandDaughters == 1) {
        const double amount = DivisibleEstate(s) / 2;
        return FixedShare(c.Get(lowerSonsSon ? "SD9" : "SD3") + CRLF + TAB + money(amount) + frac(1, 2), 1, 2,
                          amount);
    }
    const double amount = 2 * DivisibleEstate(s) / 3;
    return FixedShare(c.Get(lowerSonsSon ? "SD10" : "SD4") + CRLF + TAB + money(amount) + frac(2, 3) + CRLF + CRLF +
                          "Since, number of Son's daughters is " + count(h.GrandDaughters) + ", so each will get:" +
                          CRLF + CRLF + TAB + money(amount / h.GrandDaughters) + CRLF + CRLF +
                          " as their own individual shares.",
                      2, 3, amount);
}

// The son's son's daughters' share and what each of them receives.
std::string EachGreatGranddaughter(const HeirCounts& h, double amount, const char* each)
{
    return std::string(CRLF) + CRLF + "Number of Son's son's daughter being " + count(h.GreatGrandDaughters) +
           ", Share of " + each + " Son's son's daughter will be:" + CRLF + CRLF + TAB +
           money(amount / h.GreatGrandDaughters);
}

// The son's son's daughters inherit with their equal, the son's son's son.
// This rule writes the amount 0 in its residuary cases as well.
ShareOutcome WithEqualSonsSon(CaseSession& s, const std::string& text)
{
    s.Flags.Set(ResiduaryFlag::SonsSonsDaughterWithEqualSonsSon);
    return NilShare(text);
}

ShareOutcome DecideSonsSonsDaughters(CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const ExplanationCatalogue& c = s.Catalogue;

    if (h.GreatGrandDaughters == 0) return NilShare(c.Get("SSD8"));
    if (h.Sons > 0 || h.GrandSons > 0) return NilShare(c.Get("SSD0"));

    if (h.Daughters > 0) {
        // A son's son's son takes her with him whatever the daughters and
        // son's daughters above her take.
        if (h.GreatGrandSons > 0) return WithEqualSonsSon(s, c.Get(h.GrandDaughters > 0 ? "SSD12" : "SSD10"));
        // Otherwise the female descendants' two thirds leave her nothing
        // once two daughters, or a daughter and a son's daughter, take it.
        if (h.GrandDaughters > 0) return NilShare(c.Get("SSD9"));
        if (h.Daughters >= 2) return NilShare(c.Get("SSD13"));
        const double amount = DivisibleEstate(s) / 6;
        return FixedShare(c.Get("SSD1") + TAB + money(amount) + frac(1, 6) + EachGreatGranddaughter(h, amount, "each"),
                          1, 6, amount);
    }

    if (h.GrandDaughters >= 2) {
        if (h.GreatGrandSons > 0) return WithEqualSonsSon(s, c.Get("SSD11"));
        return NilShare(c.Get("SSD4") + frac(0, 1));
    }
    if (h.GrandDaughters == 1) {
        if (h.GreatGrandSons > 0) return WithEqualSonsSon(s, c.Get("SSD2"));
        const double amount = DivisibleEstate(s) / 6;
        return FixedShare("Share of Son's son's daughter is 1/6 in presence of son's daughter. " + c.Get("SSD3") +
                              TAB + money(amount) + frac(1, 6),
                          1, 6, amount);
    }

    if (h.GreatGrandSons > 0) return WithEqualSonsSon(s, c.Get("SSD5"));
    if (h.GreatGrandDaughters == 1) {
        const double amount = DivisibleEstate(s) / 2;
        return FixedShare(c.Get("SSD6") + money(amount) + frac(1, 2), 1, 2, amount);
    }
    const double amount = 2 * DivisibleEstate(s) / 3;
    return FixedShare(c.Get("SSD7") + money(amount) + frac(2, 3) + EachGreatGranddaughter(h, amount, "EACH"), 2, 3,
                      amount);
}

}  // namespace

void SonsDaughtersRule(CaseSession& s)
{
    s.View.Label2 = "SON'S DAUGHTERS SHARE";
    RecordOutcome(s, HeirGroup::SonsDaughters, DecideSonsDaughters(s));
}

void SonsSonsDaughtersRule(CaseSession& s)
{
    s.View.Label2 = "GRANDSON'S DAUGHTER SHARE";
    RecordOutcome(s, HeirGroup::SonsSonsDaughters, DecideSonsSonsDaughters(s));
}

}  // namespace qismora
