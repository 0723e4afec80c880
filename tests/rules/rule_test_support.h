// A case session for the share rules: describe a case as the user types it,
// run a rule as the window or the residuary run does, and compare the
// results with the expected row, flags, texts and catalogue entries.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "case/flow.h"
#include "case/reset.h"
#include "rules/rules.h"
#include "support/session_fixture.h"

namespace qismora::testing {

// A heir count typed into the box of its slot.
struct Typed {
    int Slot;
    int Count;
};

struct RuleFixture : SessionFixture {
    // The gender, the net estate (typed as the gross estate, with no
    // funeral expenses, debts or wills) and the heir counts of a case.
    void Describe(DeceasedGender gender, const std::string& netEstate, const std::vector<Typed>& counts)
    {
        SwitchGender(Session, gender == DeceasedGender::Female ? 1 : 0);
        Type(HeirSlot::GrossEstate, netEstate);
        Type(HeirSlot::FuneralExpenses, "0");
        Type(HeirSlot::Debts, "0");
        Type(HeirSlot::Wills, "0");
        for (const Typed& t : counts) Type(t.Slot, std::to_string(t.Count));
    }

    // A double-click on the label of a heir slot.
    void Click(int slot) { DispatchHeirLabel(Session, slot); }

    // The residuary run's course: a reset, then every individual rule after
    // one validation.
    void RunAll()
    {
        ResetResults(Session);
        Session.BatchRunFlag = True16;
        RunAllIndividualRules(Session);
        Session.BatchRunFlag = False16;
    }
};

inline void ExpectRow(const CaseSession& s, HeirGroup g, double amount, int numerator, int denominator)
{
    EXPECT_DOUBLE_EQ(s.Shares.Amount(g), amount);
    EXPECT_EQ(s.Shares.Numerator(g), numerator);
    EXPECT_EQ(s.Shares.Denominator(g), denominator);
}

// Exactly the given residuary flags are set.
inline void ExpectOnlyFlags(const CaseSession& s, const std::vector<ResiduaryFlag>& flags)
{
    for (int i = 0; i < ResiduaryFlagCount; ++i) {
        bool expected = false;
        for (ResiduaryFlag f : flags) expected = expected || static_cast<int>(f) == i;
        EXPECT_EQ(s.Flags.Values[i], expected ? True16 : False16) << "flag " << i;
    }
}

// Everything a rule leaves for its group: the row, the residuary flags,
// the results title, the stored explanation, the pane and the share label.
struct RuleResult {
    std::string Heading;
    double Amount;
    int Numerator, Denominator;
    std::vector<ResiduaryFlag> Flags;
    std::string Explanation, Text2, Label3;
};

inline void ExpectResult(const CaseSession& s, HeirGroup g, const RuleResult& r)
{
    ExpectRow(s, g, r.Amount, r.Numerator, r.Denominator);
    ExpectOnlyFlags(s, r.Flags);
    EXPECT_EQ(s.View.Label2, r.Heading);
    EXPECT_EQ(s.Shares.Explanation(g), r.Explanation);
    EXPECT_EQ(s.View.Text2, r.Text2);
    EXPECT_EQ(s.View.Label3, r.Label3);
}

// A rule derives everything from the case: running it again leaves its
// row, explanation and window texts as they were.
inline void ExpectRerunGivesTheSame(CaseSession& s, void (*rule)(CaseSession&), HeirGroup g)
{
    const double amount = s.Shares.Amount(g);
    const int n = s.Shares.Numerator(g);
    const int d = s.Shares.Denominator(g);
    const std::string explanation = s.Shares.Explanation(g);
    const CaseView view = s.View;
    rule(s);
    EXPECT_EQ(s.Shares.Amount(g), amount);
    EXPECT_EQ(s.Shares.Numerator(g), n);
    EXPECT_EQ(s.Shares.Denominator(g), d);
    EXPECT_EQ(s.Shares.Explanation(g), explanation);
    EXPECT_EQ(s.View.Label2, view.Label2);
    EXPECT_EQ(s.View.Text2, view.Text2);
    EXPECT_EQ(s.View.Label3, view.Label3);
}

// Files the group's amount again with every kind's entry marked, so that
// only the entry of the kind that takes (-1: none) may change.
inline void ExpectFiledOnlyUnder(CaseSession& s, void (*file)(CaseSession&), HeirGroup g, int slot,
                                 std::initializer_list<int> kinds)
{
    constexpr double kMark = -12345.0;
    for (int k : kinds) s.Rules.KindShareAmount[k] = kMark;
    file(s);
    for (int k : kinds) EXPECT_EQ(s.Rules.KindShareAmount[k], k == slot ? s.Shares.Amount(g) : kMark) << "slot " << k;
}

// The fixed texts of a rule, as the law's wording gives them.
struct Entry {
    const char* Label;
    std::string Text;
};

inline const std::string& TextOf(const std::vector<Entry>& entries, const std::string& label)
{
    for (const Entry& e : entries)
        if (label == e.Label) return e.Text;
    ADD_FAILURE() << "no expected text for " << label;
    static const std::string kNone;
    return kNone;
}

inline void ExpectCatalogueHolds(const CaseSession& s, const std::vector<Entry>& entries)
{
    for (const Entry& e : entries) EXPECT_EQ(s.Catalogue.Get(e.Label), e.Text) << e.Label;
}

}  // namespace qismora::testing
