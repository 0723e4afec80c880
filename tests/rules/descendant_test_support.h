// Shared pieces of the descendant and sibling rule tests: a case typed into
// the case window's boxes and run by a double-click on a heir label, the
// catalogue texts as the law's texts state them, and one checker for a row
// of a rule's decision chain.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "case/flow.h"
#include "case/numbers.h"
#include "rules/rules.h"
#include "support/session_fixture.h"

namespace qismora::testing {

struct HeirCount {
    int Slot;
    int Count;
};

// A case typed into the boxes: the given heir counts (every other heir 0)
// and a net estate equal to the gross estate, nothing deducted.
struct TypedCase : SessionFixture {
    explicit TypedCase(const std::vector<HeirCount>& heirs, double netEstate = 6000)
    {
        for (const HeirCount& h : heirs) Type(h.Slot, std::to_string(h.Count));
        Type(HeirSlot::GrossEstate, FormatGeneral(netEstate));
        Type(HeirSlot::FuneralExpenses, "0");
        Type(HeirSlot::Debts, "0");
        Type(HeirSlot::Wills, "0");
    }
    // A double-click on a heir label: reset, validation, the group's rule.
    void Click(int slot) { DispatchHeirLabel(Session, slot); }

    const std::string& Explanation(HeirGroup g) const { return Session.Shares.Explanation(g); }
    const std::string& Pane() const { return Session.View.Text2; }
    const std::string& ShareLabel() const { return Session.View.Label3; }
};

// The boxes of the male line: sons, son's sons, son's son's sons, father,
// father's father and father's father's father.
inline constexpr int kMaleLineSlots[] = {HeirSlot::Sons,   HeirSlot::GrandSons,   HeirSlot::GreatGrandSons,
                                         HeirSlot::Father, HeirSlot::GrandFather, HeirSlot::GreatGrandFather};

// The indices of the residuary flags that are set.
inline std::vector<int> SetFlags(const ResiduaryFlags& flags)
{
    std::vector<int> set;
    for (int i = 0; i < ResiduaryFlagCount; ++i)
        if (flags.Values[i] != 0) set.push_back(i);
    return set;
}

// A fixed text of a rule, by its label, as the law's texts state it.
struct CatalogueEntry {
    const char* Label;
    const char* Text;
};

inline std::string EntryText(std::span<const CatalogueEntry> entries, const std::string& label)
{
    for (const CatalogueEntry& e : entries)
        if (label == e.Label) return e.Text;
    ADD_FAILURE() << "no entry " << label << " in the test's table";
    return {};
}

// Every entry is in the catalogue the case window builds, character for
// character.
inline void ExpectCatalogueHolds(std::span<const CatalogueEntry> entries)
{
    SessionFixture f;
    for (const CatalogueEntry& e : entries) EXPECT_EQ(f.Session.Catalogue.Get(e.Label), e.Text) << e.Label;
}

// One row of a rule's decision chain.
struct ChainRow {
    const char* Name;
    std::vector<HeirCount> Heirs;
    // Empty for a residuary, whose amount the rule leaves as it stands.
    std::optional<double> Amount;
    std::int16_t Numerator;
    std::int16_t Denominator;
    std::vector<ResiduaryFlag> Flags;  // exactly the flags set
    std::string Opening;               // how the explanation begins
    std::string Ending;                // how it ends
    std::string ShareLabel;
};

// What the rule run by a click on the slot leaves for its group; then the
// rule run once more over a stale amount, which only a residuary keeps.
inline void ExpectChainRow(int slot, HeirGroup group, void (*rule)(CaseSession&), const ChainRow& row,
                           double netEstate = 6000)
{
    SCOPED_TRACE(row.Name);
    TypedCase c(row.Heirs, netEstate);
    c.Click(slot);
    const ShareTable& shares = c.Session.Shares;
    std::vector<int> flags;
    for (ResiduaryFlag f : row.Flags) flags.push_back(static_cast<int>(f));

    EXPECT_DOUBLE_EQ(shares.Amount(group), row.Amount.value_or(0.0));
    EXPECT_EQ(shares.Numerator(group), row.Numerator);
    EXPECT_EQ(shares.Denominator(group), row.Denominator);
    EXPECT_EQ(SetFlags(c.Session.Flags), flags);
    EXPECT_EQ(c.ShareLabel(), row.ShareLabel);
    const std::string e = c.Explanation(group);
    EXPECT_TRUE(e.starts_with(row.Opening)) << e;
    EXPECT_TRUE(e.ends_with(row.Ending)) << e;

    constexpr double kStale = 4321.0;
    c.Session.Shares.Amount(group) = kStale;
    rule(c.Session);
    EXPECT_DOUBLE_EQ(shares.Amount(group), row.Amount.value_or(kStale));
    EXPECT_EQ(SetFlags(c.Session.Flags), flags);
    EXPECT_EQ(c.Explanation(group), e);
}

// A group's rule, run by a click on its label; rows of several groups.
struct GroupRule {
    int Slot;
    HeirGroup Group;
    void (*Rule)(CaseSession&);
};

struct GroupRow {
    GroupRule Who;
    ChainRow Row;
};

inline void ExpectRows(std::initializer_list<GroupRow> rows)
{
    for (const GroupRow& r : rows) ExpectChainRow(r.Who.Slot, r.Who.Group, r.Who.Rule, r.Row);
}

// A whole result as the case window shows it after a click on the slot.
struct GoldenCase {
    const char* Name;
    std::vector<HeirCount> Heirs;
    double NetEstate;
    std::string Explanation;  // as stored in the share table
    std::string Pane;         // the explanation pane
    std::string ShareLabel;
};

inline void ExpectGolden(int slot, HeirGroup group, const GoldenCase& g)
{
    SCOPED_TRACE(g.Name);
    TypedCase c(g.Heirs, g.NetEstate);
    c.Click(slot);
    EXPECT_EQ(c.Explanation(group), g.Explanation);
    EXPECT_EQ(c.Pane(), g.Pane);
    EXPECT_EQ(c.ShareLabel(), g.ShareLabel);
}

}  // namespace qismora::testing
