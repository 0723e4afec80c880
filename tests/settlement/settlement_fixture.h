// A case typed into the boxes and run through the full report, as the
// window and the command line run it, then settled.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "case/flow.h"
#include "reports/report_test_support.h"
#include "reports/reports.h"
#include "settlement/settlement.h"
#include "support/session_fixture.h"

namespace qismora::testing {

struct SettlementFixture : SessionFixture {
    SettlementFixture()
    {
        for (int slot = 0; slot < HeirSlot::Count; ++slot)
            if (IsHeirSlot(slot)) Type(slot, "0");
        Estate("10000", "0", "0", "0");
    }

    void Female() { SwitchGender(Session, 1); }
    void Heir(int slot, int count) { Type(slot, std::to_string(count)); }
    void Estate(const std::string& gross, const std::string& funeral, const std::string& debts,
                const std::string& wills)
    {
        Type(HeirSlot::GrossEstate, gross);
        Type(HeirSlot::FuneralExpenses, funeral);
        Type(HeirSlot::Debts, debts);
        Type(HeirSlot::Wills, wills);
    }

    // The full report, with a data folder (the report runs through) or
    // without one (it stops before its second step), then the settlement.
    settlement::Settlement Settle(bool withDataFolder = true)
    {
        Session.DataFolder = withDataFolder ? Folder.Path() : std::filesystem::path();
        CreateSaveFullReport(Session);
        return settlement::ComputeSettlement(Session);
    }

    ScratchFolder Folder;  // the data folder of the full report file
};

// A row by its heir name; fails the test when it is missing.
inline const settlement::Row& RowOf(const settlement::Settlement& s, const std::string& heir)
{
    for (const settlement::Row& r : s.Rows)
        if (r.Heir == heir) return r;
    ADD_FAILURE() << "no row " << heir;
    static const settlement::Row none;
    return none;
}

}  // namespace qismora::testing
