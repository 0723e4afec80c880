/*
 * Checks the son rule. For each set of descendants, clicking a male-descendant slot must title the
 * view as the son's residuary share. It must also give one of five fixed explanations, chosen by
 * the nearest generation of sons and by whether a daughter is present. A second test seeds the
 * each-son amount and reruns SonsRule directly. It checks that the amount is kept and rounded in
 * the share label when a son exists, and zeroed when none does.
 */
#include <gtest/gtest.h>

#include <string>

#include "descendant_test_support.h"

namespace qismora {
namespace {

using namespace testing;
using namespace HeirSlot;

// Tail appended to every explanation in which a male descendant inherits; the no-son text ends in
// NIL instead.
const std::string kResiduary = "\r\n\r\n\tRESIDUARY (ASABA')";

TEST(SonsRule, WholeTexts)
{
    const std::string sonPresent =
        "Since, the deceased has left NO daughter BUT son is present. In such case, Son will receive as Residuary "
        "(Asaba')." + kResiduary;
    const std::string sonsSonPresent =
        "Since, the deceased has left NO daughter or son  BUT son's son is present. In such case, Son's Son will "
        "receive as Residuary (Asaba')." + kResiduary;
    const std::string lowestPresent =
        "Since, the deceased has left NO daughter or son's son BUT son's son's son is present. In such case, Son's "
        "Son's Son will receive as Residuary (Asaba')." + kResiduary;
    // Chosen once a daughter is present: the son generations are listed together as S/SS/SSS, here
    // 0/1/0 for one son's son, with the daughter lines below.
    const std::string withDaughter =
        "In the case under examination, the deceased has left the following:\r\n\r\nSon (S/SS/SSS) = 0/1/0\r\n"
        "Daughter = 1\r\nSon's Daughter = 0\r\nSon's Son's Daughter = 2\r\n\r\nThe Son of eligible class will "
        "receive as Residuary (Asaba') with eligible descendant sharers/ residuaries." + kResiduary;
    const std::string none =
        "As the deceased has NO Son, Son's Son or Son's Son's Son so the descending son's share in the net estate "
        "wealth is zero.\r\n\r\n\tNIL";

    // The clicked slot need not hold the heir: with only a daughter, clicking Sons still yields
    // the NIL text, and three great-grandsons beside a grandson leave the grandson's text
    // unchanged.
    const struct {
        const char* name;
        std::vector<HeirCount> heirs;
        int slot;
        std::string explanation;
    } cases[] = {
        {"two sons", {{Sons, 2}}, Sons, sonPresent},
        {"son's daughters are no daughters here", {{Sons, 1}, {GrandDaughters, 2}}, Sons, sonPresent},
        {"son's son", {{GrandSons, 1}, {GreatGrandSons, 3}}, GrandSons, sonsSonPresent},
        {"son's son's son only", {{GreatGrandSons, 1}}, GreatGrandSons, lowestPresent},
        {"son's son and a daughter", {{GrandSons, 1}, {Daughters, 1}, {GreatGrandDaughters, 2}}, GrandSons,
         withDaughter},
        {"no male descendant", {{Daughters, 1}}, Sons, none},
    };
    // Each case must put the same explanation in the session and in the pane, show "0" as the
    // share label and raise no flag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypedCase t(c.heirs);
        t.Click(c.slot);
        EXPECT_EQ(t.Session.View.Label2, "SON'S SHARE (RESIDUARY (ASABA'))");
        EXPECT_EQ(t.Session.ResiduaryExplanation, c.explanation);
        EXPECT_EQ(t.Pane(), c.explanation);
        EXPECT_EQ(t.ShareLabel(), "0");
        EXPECT_TRUE(SetFlags(t.Session.Flags).empty());
    }
}

// The share label shows each son's part as the last residue division left
// it; without a male descendant that part is cleared.
TEST(SonsRule, ShowsEachSonsPartFromTheResidueDivision)
{
    const struct {
        std::vector<HeirCount> heirs;
        double left;
        double after;
        const char* label;
    } cases[] = {
        {{{Sons, 2}}, 2500.5, 2500.5, "2501"},
        {{{Daughters, 2}}, 2500.5, 0.0, "0"},
    };
    for (const auto& c : cases) {
        TypedCase t(c.heirs);
        t.Click(Sons);
        // Seeded after the click so that SonsRule decides its fate: with two sons 2500.5 stays and
        // shows rounded as 2501, with only daughters it becomes 0.
        t.Session.Dist.EachSonAmount = c.left;
        SonsRule(t.Session);
        EXPECT_EQ(t.Session.Dist.EachSonAmount, c.after);
        EXPECT_EQ(t.ShareLabel(), c.label);
    }
}

}  // namespace
}  // namespace qismora
