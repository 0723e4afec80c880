#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "case/footer.h"
#include "reports/report_support.h"
#include "reports/report_test_support.h"
#include "reports/reports.h"
#include "support/session_fixture.h"

namespace qismora::testing {
namespace {

const std::string CRLF = "\r\n";

// A husband and a full sister: each takes one half, nothing is left, and
// neither 'Aul nor Radd applies.
void HusbandAndSister(SessionFixture& f)
{
    SwitchGender(f.Session, 1);
    f.Type(1, "1");
    f.Type(23, "1");
}

struct FullReportFixture : ::testing::Test {
    ScratchFolder Data;
    SessionFixture F;
    FullReportFixture() { F.Session.DataFolder = Data.Path() / "data"; }
    std::filesystem::path File() const { return Data.Path() / "data" / "FullReport"; }
};

std::size_t Occurrences(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

TEST_F(FullReportFixture, WritesTheThreeStepsWithOneFooterAndShowsThemReadBack)
{
    // The selected report of the same case, footer included.
    SessionFixture alone;
    HusbandAndSister(alone);
    SelectedReport(alone.Session);
    const std::string selected = alone.Session.View.Text3;
    ASSERT_TRUE(selected.ends_with(kFixedFooter));

    HusbandAndSister(F);
    CreateSaveFullReport(F.Session);

    const std::optional<std::string> file = ReadWholeFile(File());
    ASSERT_TRUE(file.has_value());
    const std::string expected =
        "HERE IS THE COMPLETE RESULT OBTAINED FROM THE QISMORA SOFTWARE. THE COMPLETE RESULTS ARE IN THREE STEPS "
        "AND MUST BE SEEN IN TOTALITY." + CRLF + CRLF +
        "STEP - 1 (INPUTS & INDIVIDUAL REPORTS):" + CRLF + CRLF + selected.substr(0, selected.size() - 73) + CRLF +
        "STEP - 2 (RESIDUARIES [ASABA'T]):" + CRLF + CRLF + F.Session.ResiduaryExplanation + CRLF + CRLF +
        "STEP - 3 (AUL/ RADD):" + CRLF + CRLF + "AUL OR RADD NOT APPLICABLE IN THIS CASE." + CRLF + CRLF +
        kFixedFooter + CRLF;
    EXPECT_EQ(*file, expected);
    EXPECT_EQ(Occurrences(*file, GeneratedByText), 1u);
    // Every line read back preceded by a line break, none after the last.
    EXPECT_EQ(F.Session.View.Text3, CRLF + expected.substr(0, expected.size() - 2));
    EXPECT_EQ(F.Session.Dist.FullReportFlag, 0);
    EXPECT_TRUE(F.Session.Reports.FullReportCompleted);
    // Two validations, one of them taken back by the residuary run.
    EXPECT_EQ(F.Session.ExecutionCount, 1);
    // Only the report file is left in the data folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(File().parent_path()), {}), 1);
}

TEST_F(FullReportFixture, ASecondRunReplacesTheFirst)
{
    HusbandAndSister(F);
    F.Type(24, "First Name");
    CreateSaveFullReport(F.Session);
    F.Type(24, "Second Name");
    CreateSaveFullReport(F.Session);
    const std::string file = ReadWholeFile(File()).value_or("");
    EXPECT_EQ(Occurrences(file, "FIRST NAME"), 0u);
    EXPECT_EQ(Occurrences(file, "SECOND NAME"), 1u);
}

TEST_F(FullReportFixture, RejectedInputEndsBeforeTheFileIsWritten)
{
    F.Type(13, "2");
    CreateSaveFullReport(F.Session);
    ASSERT_EQ(F.Dialogs.Messages.size(), 1u);  // validation's own message only
    EXPECT_EQ(F.Session.View.Text3, "");
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(F.Session.Dist.FullReportFlag, 0);
    EXPECT_FALSE(F.Session.Reports.FullReportCompleted);
}

// A data folder that does not take the file: its path runs through a
// file, or a write fails part-way (as on a full disk). The command says so
// and names the folder; the report file there keeps its content, the pane
// keeps the selected report, and the counts and flags are as after any
// full report.
TEST_F(FullReportFixture, DataFolderThatCannotBeWrittenIsReportedAndLosesNothing)
{
    SessionFixture alone;
    HusbandAndSister(alone);
    SelectedReport(alone.Session);

    std::ofstream(Data.Path() / "blocker") << "a file";
    const struct {
        const char* Name;
        std::filesystem::path Folder;
        bool Limited;
    } cases[] = {
        {"folder under a file", Data.Path() / "blocker" / "data", false},
        {"write fails part-way", Data.Path() / "data", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SessionFixture f;
        HusbandAndSister(f);
        f.Session.DataFolder = c.Folder;
        std::filesystem::create_directories(Data.Path() / "data");
        std::ofstream(File(), std::ios::binary) << "the earlier report";
        {
            std::optional<FileSizeLimit> limit;
            if (c.Limited) limit.emplace();
            CreateSaveFullReport(f.Session);
        }
        ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(f.Dialogs.Messages[0].Text, "The full report could not be written to the data folder\r\n" +
                                                  c.Folder.string() +
                                                  "\r\n\r\nThe full report file there has been left as it was. "
                                                  "Make sure this folder can be written to and that the disk is not "
                                                  "full, then run the full report again.");
        EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::Exclamation);
        EXPECT_EQ(ReadWholeFile(File()), "the earlier report");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(File().parent_path()), {}), 1);
        EXPECT_EQ(ReadWholeFile(Data.Path() / "blocker"), "a file");
        EXPECT_EQ(f.Session.View.Text3, alone.Session.View.Text3);
        EXPECT_EQ(f.Session.ExecutionCount, 1);
        EXPECT_EQ(f.Session.Dist.FullReportFlag, 0);
        EXPECT_EQ(f.Session.BatchRunFlag, 0);
        EXPECT_FALSE(f.Session.Reports.FullReportCompleted);
    }
}

}  // namespace
}  // namespace qismora::testing

namespace qismora::testing {
namespace {

// Without a data folder (the command line) no file is written anywhere and
// the report is still complete, shown as this run built it.
TEST(FullReportWithoutDataFolder, WritesNoFileAndShowsTheReport)
{
    ScratchFolder data;
    SessionFixture withFolder;
    withFolder.Session.DataFolder = data.Path() / "data";
    HusbandAndSister(withFolder);
    CreateSaveFullReport(withFolder.Session);

    SessionFixture f;
    f.Session.DataFolder.clear();
    HusbandAndSister(f);
    CreateSaveFullReport(f.Session);
    EXPECT_TRUE(f.Session.Reports.FullReportCompleted);
    EXPECT_EQ(f.Session.Reports.RunTimeFailure, "");
    EXPECT_TRUE(f.Dialogs.Messages.empty());
    EXPECT_EQ(f.Session.View.Text3, withFolder.Session.View.Text3);
    EXPECT_TRUE(f.Session.View.Text3.starts_with(
        "\r\nHERE IS THE COMPLETE RESULT OBTAINED FROM THE QISMORA SOFTWARE."));
    EXPECT_FALSE(std::filesystem::exists(FullReportFileName));
}

// A gross estate beyond what a rule's 32-bit figures hold: the failure is
// kept as its number and description for the command line to tell.
TEST(FullReportRunTimeFailure, IsKeptWithItsNumberAndDescription)
{
    SessionFixture f;
    f.Session.DataFolder.clear();
    SwitchGender(f.Session, 1);
    f.Type(HeirSlot::GrossEstate, "10000000000");
    f.Type(HeirSlot::Spouse, "1");
    f.Type(HeirSlot::Father, "1");
    f.Type(HeirSlot::Mother, "1");
    CreateSaveFullReport(f.Session);
    EXPECT_FALSE(f.Session.Reports.FullReportCompleted);
    EXPECT_EQ(f.Session.Reports.RunTimeFailure, "6 Overflow");
    EXPECT_EQ(f.Session.BatchRunFlag, 0);
    EXPECT_EQ(f.Session.Dist.FullReportFlag, 0);

    // The next report that completes clears it.
    f.Type(HeirSlot::GrossEstate, "10000");
    CreateSaveFullReport(f.Session);
    EXPECT_TRUE(f.Session.Reports.FullReportCompleted);
    EXPECT_EQ(f.Session.Reports.RunTimeFailure, "");
}

// Funeral expenses and debts beyond the gross estate: the report says that
// the estate falls short, that the heirs inherit nothing and that the
// creditors share what there is; no share is negative.
TEST(FullReportInsolventEstate, SaysTheHeirsInheritNothing)
{
    SessionFixture f;
    f.Session.DataFolder.clear();
    // Each within the gross estate, together 5000 beyond it.
    f.Type(HeirSlot::GrossEstate, "15000");
    f.Type(HeirSlot::FuneralExpenses, "10000");
    f.Type(HeirSlot::Debts, "10000");
    f.Type(HeirSlot::Wills, "0");
    f.Type(HeirSlot::Spouse, "1");
    f.Type(HeirSlot::Sons, "2");
    f.Type(HeirSlot::Mother, "1");
    CreateSaveFullReport(f.Session);
    ASSERT_TRUE(f.Session.Reports.FullReportCompleted) << f.LastMessage() << f.Session.Reports.RunTimeFailure;
    const std::string& report = f.Session.View.Text3;
    EXPECT_TRUE(report.starts_with(
        "\r\nHERE IS THE COMPLETE RESULT OBTAINED FROM THE QISMORA SOFTWARE. THE COMPLETE RESULTS ARE IN THREE STEPS "
        "AND MUST BE SEEN IN TOTALITY.\r\n\r\n"
        "THE ESTATE DOES NOT COVER THE FUNERAL EXPENSES, DEBTS AND WILLS.\r\n"
        "The estate falls short by 5000. The heirs inherit nothing: no heir is liable for the deceased's debts "
        "beyond the estate. After the funeral expenses, the creditors share what there is in proportion to their "
        "debts.\r\n\r\nSTEP - 1 (INPUTS & INDIVIDUAL REPORTS):"))
        << report;
    // Every amount the rules and the residue show is 0, none negative.
    for (int g = 0; g < HeirGroupCount; ++g) EXPECT_EQ(f.Session.Shares.ShareAmount[g], 0) << g;
    EXPECT_EQ(report.find(") = -"), std::string::npos);
    EXPECT_EQ(report.find("\t-"), std::string::npos);
}

}  // namespace
}  // namespace qismora::testing
