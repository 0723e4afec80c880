/*
 * Tests the true grandmother rule against a table of cases. GrandmotherEntries holds the expected
 * fixed texts under the labels G0 to G12. The catalogue test compares them with the session's
 * catalogue, and G() fetches one to build an expected explanation. Each table case describes a
 * male deceased with 1200 to divide and double-clicks the father's mother label. It then checks
 * the row, the window texts, the combination name, the head count and the per-kind filing, reruns
 * the rule, and refiles to prove nothing else moves. A last test reaches the same rule through the
 * run of all individual rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/rule_test_support.h"

namespace qismora {
namespace {

using testing::Entry;
using testing::RuleFixture;
using testing::Typed;

// Each entry: the case sentence, then the ruling sentence.
std::string CaseAndRuling(const std::string& caseSentence, const std::string& ruling)
{
    // Both sentences end in a CRLF pair, so an amount appended later, such as "\t200", follows a
    // blank line: the ruling text, then "\r\n\r\n\t200".
    return caseSentence + "\r\n\r\n" + ruling + "\r\n\r\n";
}

// A function-local static is built once on first use, so the references that TextOf hands back
// stay valid for the whole test run.
const std::vector<Entry>& GrandmotherEntries()
{
    // Labels must be unique. TextOf returns the first entry whose label matches; an unknown label
    // adds a failure and yields an empty string.
    static const std::vector<Entry> entries = {
        {"G0", CaseAndRuling("In the case under examination, non of the ascendant female members on either side, "
                             "i.e. peternal and maternal, is alive.",
                             "under the above situation, there is non as true grandmother and hence, share of true "
                             "grandmother in the net estate wealth will be zero.")},
        {"G1", CaseAndRuling("In the case under examination, mother of the deceased is NOT alive but father is alive "
                             "and maternal grandmother is alive.",
                             "In presence of father no True grandmother from paternal side, if present, will inherit "
                             "any share. Since mother's mother is alive, only she will be eligible to get share in "
                             "the net estate wealth equal to one sixth (1/6) i.e.")},
        {"G2", CaseAndRuling("In the case under examination, mother and mother's mother of the deceased are NOT alive "
                             "but father is alive and maternal great grandmother is alive.",
                             "In presence of father no True grandmother from paternal side, if present, will inherit "
                             "any share. Since mother's mother's mother (grandmother's mother) is alive, only she "
                             "will be eligible to get share in the net estate wealth equal to one sixth (1/6) i.e.")},
        {"G3", CaseAndRuling("In the case under examination, Mother of the deceased is alive.",
                             "In presence of Mother no True grandmother from either paternal side or maternal side "
                             "can inherit any share. So the share of True grandmother, if any, in  the net estate "
                             "wealth is zero.")},
        {"G4", CaseAndRuling("In the case under examination, both father and mother of the deceased are NOT alive. "
                             "Moreover, both mother's mother and father's mother are alive.",
                             "Under the above situation both types of True grandmothers, paternal and maternal, "
                             "shall inherit. Each true grandmother shall share equally from the one sixth estate. "
                             "Total share of true grandmothers in the net estate wealth will be one sixth (1/6) i.e.")},
        {"G5", CaseAndRuling("In the case under examination, both father and mother of the deceased are NOT alive. "
                             "However, mother's mother is alive.",
                             "Under the above situation maternal True grandmother shall inherit. Total share of true "
                             "grandmother in the net estate wealth will be one sixth (1/6) i.e.")},
        {"G6", CaseAndRuling("In the case under examination, both father and mother of the deceased are NOT alive. "
                             "Moreover, mother's mother and mother's mother's mother are also NOT alive. However, "
                             "father's mother is alive.",
                             "Under the above situation paternal True grandmother (father's mother) only shall "
                             "inherit. Share of true grandmother in the net estate wealth will be one sixth (1/6) "
                             "i.e.")},
        {"G7", CaseAndRuling("In the case under examination, both father and mother of the deceased are NOT alive. "
                             "Moreover, NON of mother's mother or father's mother are alive. However, only great "
                             "grandmother(s) is/are alive.",
                             "Under the above situation True grandmother i.e. great grandmother(s) only shall "
                             "inherit. In case number of great grandmother(s) is more then one then each will get "
                             "equal share. Share of true grandmother in the net estate wealth will be one sixth "
                             "(1/6) i.e.")},
        {"G8", CaseAndRuling("In the case under examination, mother and mother's mother of the deceased are NOT alive "
                             "but father is alive alongwith father's mother and maternal great grandmother.",
                             "In presence of father no True grandmother from paternal side, if present, will inherit "
                             "any share. So, father's mother can not inherit. Further, in presence of nearer one the "
                             "remoter will not inherit, so mother's mother's mother (grandmother's mother) can not "
                             "inherit in presence of father's mother. Under the circumstances, share of true "
                             "grandmother in the  net estate wealth is zero.")},
        // The grandfather alive, the father and mother not, the father's
        // mother alive and the mother's mother not.
        {"G9", CaseAndRuling("In the case under examination, both father and mother of the deceased are NOT alive but "
                             "grand father (father's father) is alive. Moreover, mother's mother is NOT alive. "
                             "However, father's mother is alive.",
                             "In presence of grand father only his own mother (father's father's mother) can not "
                             "inherit; father's mother is not excluded by him. Further, in presence of nearer one the "
                             "remoter will not inherit, so no great grandmother can inherit in presence of father's "
                             "mother. Under the above situation paternal True grandmother (father's mother) only "
                             "shall inherit. Share of true grandmother in the net estate wealth will be one sixth "
                             "(1/6) i.e.")},
        // The grandfather alive, the father and mother not: he shuts out
        // only his own mother (al-Sirajiyya, on the true grandmothers), so
        // the father's mother's mother is not excluded.
        {"G10", CaseAndRuling("In the case under examination, both father and mother of the deceased are NOT alive "
                              "but grand father (father's father) is alive. Moreover, father's mother is NOT alive. "
                              "However, mother's mother is alive.",
                              "In presence of grand father only his own mother (father's father's mother) can not "
                              "inherit. Further, in presence of nearer one the remoter will not inherit. Since "
                              "mother's mother is alive, only she will be eligible to get share in the net estate "
                              "wealth equal to one sixth (1/6) i.e.")},
        {"G11", CaseAndRuling("In the case under examination, both father and mother of the deceased are NOT alive "
                              "but grand father (father's father) is alive. Moreover, NON of mother's mother or "
                              "father's mother are alive. However, mother's mother's mother and/ or father's "
                              "mother's mother (great grandmother(s)) is/are alive.",
                              "In presence of grand father only his own mother (father's father's mother) can not "
                              "inherit. Under the above situation mother's mother's mother and father's mother's "
                              "mother, whoever of them is alive, shall inherit. In case number of such great "
                              "grandmother(s) is more then one then each will get equal share. Share of true "
                              "grandmother in the net estate wealth will be one sixth (1/6) i.e.")},
        {"G12", CaseAndRuling("In the case under examination, both father and mother of the deceased are NOT alive "
                              "but grand father (father's father) is alive. Moreover, NON of mother's mother, "
                              "father's mother, mother's mother's mother or father's mother's mother is alive. "
                              "However, father's father's mother is alive.",
                              "In presence of grand father only his own mother (father's father's mother) can not "
                              "inherit. So, father's father's mother can not inherit. Under the circumstances, share "
                              "of true grandmother in the net estate wealth is zero.")},
    };
    // The same vector serves both the catalogue test and the expected explanations, so a wording
    // change here affects both at once.
    return entries;
}

// A misspelled label does not throw. It records a test failure and returns an empty string, so the
// case then also fails on its explanation.
std::string G(const char* label) { return testing::TextOf(GrandmotherEntries(), label); }

// Guards the wording. Every text in the table must equal, byte for byte and CRLFs included, what
// the session's catalogue returns for the same label.
TEST(GrandmotherCatalogue, HoldsTheTextsOfTheLaw)
{
    // Only the catalogue is read here: nothing is typed and no rule runs.
    RuleFixture f;
    testing::ExpectCatalogueHolds(f.Session, GrandmotherEntries());
}

// One row of the table test: the heir counts to type, and everything the rule is expected to leave
// for the true grandmother group and in the per-kind filing.
struct GrandmotherCase {
    const char* name;
    std::vector<Typed> counts;
    // The share: a sixth of 1200, an explicit nothing, or no grandmother at all.
    double amount;
    // Zero cases expect 0/1 rather than 0/6, so an empty share carries denominator 1.
    int numerator, denominator;
    // The catalogue text plus "\t200" or "\t0" after the ruling. Cases that expect G0 get no
    // amount suffix at all.
    std::string explanation;
    std::string pane;  // the fraction the pane and the share label add
    // Who takes it.
    const char* combination;
    // The sum of the typed counts of the kinds named. For example, FFM 1 + FMM 2 + MMM 3 gives 6.
    int heads;
    // In the table this is the first kind in the combination. For "FFM+FMM+MMM" the whole 200 is
    // expected under FFM, and the other kinds get nothing.
    int filedUnder;  // -1: nothing filed
};

TEST(TrueGrandmotherRule, NearerAndUnexcludedGrandmothersTakeTheSixth)
{
    // Short names keep each table row to a line or two. They are plain ints because Typed and
    // KindShareAmount index by slot number.
    const int F = HeirSlot::Father, M = HeirSlot::Mother, GF = HeirSlot::GrandFather;
    const int MM = HeirSlot::MothersMother, MMM = HeirSlot::GrandMothersMother, FM = HeirSlot::FathersMother;
    const int FFM = HeirSlot::GrandFathersMother, FMM = HeirSlot::FathersGrandMother;
    // With 1200 to divide, a sixth is 200. These suffixes follow the ruling text in the expected
    // explanation.
    const std::string sixth = "\t200", none = "\t0";
    // Some zero cases still name a kind. "father's mother keeps out the great-grandmother" expects
    // G8 with an explicit "\t0", combination "MMM", one head and 0 filed under MMM. By contrast,
    // "father and father's mother" expects G0, "Non" and nothing filed.
    const std::vector<GrandmotherCase> cases = {
        {"father and mother's mother", {{F, 1}, {MM, 1}, {FM, 1}}, 200, 1, 6, G("G1") + sixth, "  (1/6)", "MM", 1, MM},
        {"father and father's mother", {{F, 1}, {FM, 1}, {FFM, 1}}, 0, 0, 1, G("G0"), "  (0/1)", "Non", 0, -1},
        {"father's mother keeps out the great-grandmother", {{F, 1}, {FM, 1}, {MMM, 1}}, 0, 0, 1, G("G8") + none,
         "  (0/1)", "MMM", 1, MMM},
        {"father and two maternal great-grandmothers", {{F, 1}, {MMM, 2}}, 200, 1, 6, G("G2") + sixth, "  (1/6)",
         "MMM", 2, MMM},
        {"mother excludes all", {{M, 1}, {MM, 1}, {FM, 1}, {F, 1}}, 0, 0, 1, G("G3") + none, "  (0/1)", "Non", 0, -1},
        {"grandfather, both grandmothers", {{GF, 1}, {MM, 1}, {FM, 1}}, 200, 1, 6, G("G4") + sixth, "  (1/6)",
         "FM+MM", 2, FM},
        {"grandfather and mother's mother", {{GF, 1}, {MM, 1}, {FMM, 1}}, 200, 1, 6, G("G10") + sixth, "  (1/6)",
         "MM", 1, MM},
        {"grandfather and his wife", {{GF, 1}, {FM, 1}, {FFM, 1}}, 200, 1, 6, G("G9") + sixth, "  (1/6)", "FM", 1,
         FM},
        {"grandfather and a maternal great-grandmother", {{GF, 1}, {MMM, 1}}, 200, 1, 6, G("G11") + sixth, "  (1/6)",
         "MMM", 1, MMM},
        // He excludes his own mother but not the father's mother's mother.
        {"grandfather, his mother and the father's mother's mother", {{GF, 1}, {FFM, 1}, {FMM, 1}}, 200, 1, 6,
         G("G11") + sixth, "  (1/6)", "FMM", 1, FMM},
        {"grandfather and both great-grandmothers he leaves in", {{GF, 1}, {FFM, 2}, {FMM, 1}, {MMM, 2}}, 200, 1, 6,
         G("G11") + sixth, "  (1/6)", "FMM+MMM", 3, FMM},
        {"grandfather and his mother", {{GF, 1}, {FFM, 1}}, 0, 0, 1, G("G12") + none, "  (0/1)", "Non", 0, -1},
        {"grandfather and no grandmother", {{GF, 1}}, 0, 0, 1, G("G0"), "  (0/1)", "Non", 0, -1},
        {"both grandmothers", {{MM, 1}, {FM, 1}}, 200, 1, 6, G("G4") + sixth, "  (1/6)", "FM+MM", 2, FM},
        {"two mother's mothers", {{MM, 2}, {MMM, 1}}, 200, 1, 6, G("G5") + sixth, "  (1/6)", "MM", 2, MM},
        {"father's mother keeps out the maternal great-grandmother", {{FM, 1}, {MMM, 1}}, 200, 1, 6, G("G6") + sixth,
         "  (1/6)", "FM", 1, FM},
        {"great-grandmothers of two kinds", {{FMM, 1}, {MMM, 2}}, 200, 1, 6, G("G7") + sixth, "  (1/6)", "FMM+MMM", 3,
         FMM},
        {"great-grandmothers of three kinds", {{FFM, 1}, {FMM, 2}, {MMM, 3}}, 200, 1, 6, G("G7") + sixth, "  (1/6)",
         "FFM+FMM+MMM", 6, FFM},
        {"both paternal great-grandmothers", {{FFM, 2}, {FMM, 1}}, 200, 1, 6, G("G7") + sixth, "  (1/6)", "FFM+FMM",
         3, FFM},
        {"father's father's and mother's mother's mother", {{FFM, 1}, {MMM, 1}}, 200, 1, 6, G("G7") + sixth,
         "  (1/6)", "FFM+MMM", 2, FFM},
        {"only the father's father's mother", {{FFM, 1}}, 200, 1, 6, G("G7") + sixth, "  (1/6)", "FFM", 1, FFM},
        {"only the father's mother's mother", {{FMM, 1}}, 200, 1, 6, G("G7") + sixth, "  (1/6)", "FMM", 1, FMM},
        {"only the mother's mother's mother", {{MMM, 4}}, 200, 1, 6, G("G7") + sixth, "  (1/6)", "MMM", 4, MMM},
        {"no grandmother", {{HeirSlot::GreatGrandFather, 1}}, 0, 0, 1, G("G0"), "  (0/1)", "Non", 0, -1},
    };

    // Each case gets a fresh fixture, so no count, row or flag carries over. SCOPED_TRACE tags
    // every failure with the case name.
    for (const GrandmotherCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleFixture f;
        // 1200 is typed as the gross estate with zero expenses, debts and wills, so it is the net
        // estate.
        f.Describe(DeceasedGender::Male, "1200", c.counts);
        // The rule is started by double-clicking the father's mother label, as a user would,
        // whichever grandmothers the case actually has.
        f.Click(HeirSlot::FathersMother);
        CaseSession& s = f.Session;

        // No residuary flags may be set. The pane is the explanation plus the fraction, and the
        // share label is "200" or "0" plus the same fraction, for example "200  (1/6)".
        testing::ExpectResult(s, HeirGroup::TrueGrandmother,
                              {"TRUE GRAND MOTHER'S SHARE", c.amount, c.numerator, c.denominator, {}, c.explanation,
                               c.explanation + c.pane, (c.amount == 0 ? "0" : "200") + c.pane});
        EXPECT_EQ(s.Rules.GrandmotherCombination, c.combination);
        EXPECT_EQ(s.Rules.GrandmotherHeadCount, c.heads);
        // Only a case where someone takes has a slot to index. For -1, the five-kind check below
        // verifies that nothing was filed.
        if (c.filedUnder >= 0) {
            EXPECT_EQ(s.Rules.KindShareAmount[c.filedUnder], c.amount);
        }
        // The rule must derive its output from the case alone, so a second call on the same
        // session changes neither the row nor the window texts.
        testing::ExpectRerunGivesTheSame(s, TrueGrandmotherRule, HeirGroup::TrueGrandmother);
        // All five grandmother kinds are marked before NameGrandmotherCombination refiles them.
        // Only filedUnder may then take the group amount, and with -1 all five must keep the mark.
        testing::ExpectFiledOnlyUnder(s, NameGrandmotherCombination, HeirGroup::TrueGrandmother, c.filedUnder,
                                      {MM, MMM, FM, FFM, FMM});
    }
}

// Runs the batch course instead of a click: a reset, then every individual rule. The grandmother
// result must match the single-rule run: 200 at 1/6, shared by FM and MM with two heads.
TEST(TrueGrandmotherRule, AllIndividualRulesNameTheCombination)
{
    RuleFixture f;
    f.Describe(DeceasedGender::Male, "1200", {{HeirSlot::MothersMother, 1}, {HeirSlot::FathersMother, 1}});
    f.RunAll();
    CaseSession& s = f.Session;
    testing::ExpectRow(s, HeirGroup::TrueGrandmother, 200, 1, 6);
    EXPECT_EQ(s.Rules.GrandmotherCombination, "FM+MM");
    EXPECT_EQ(s.Rules.GrandmotherHeadCount, 2);
    // Although two grandmothers share the sixth, the whole 200 is filed under FM, the first kind
    // named, and none under MM.
    EXPECT_EQ(s.Rules.KindShareAmount[HeirSlot::FathersMother], 200);
}

}  // namespace
}  // namespace qismora
