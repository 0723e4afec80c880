/*
 * Tests saving and opening result files, checked through the session's fake dialogs rather than a
 * real desktop. SaveFixture gives each test a fresh scratch folder and a session whose label and
 * panes already hold text. SaveResults then asks for a name, asks before replacing an existing
 * name, and writes the title and the pane that is shown. The tests check that old content,
 * permissions, links and the folder's other entries stay as they were when a save is declined or
 * fails. SafeResultFileName, OpenResult and AtomicTextFile are tested on their own, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "reports/report_support.h"
#include "reports/report_test_support.h"
#include "reports/reports.h"
#include "support/session_fixture.h"

namespace qismora::testing {
namespace {

// Expected file texts are built with CR LF line breaks, byte for byte.
const std::string CRLF = "\r\n";
namespace fs = std::filesystem;

// A set ignores directory order, so one comparison also proves that no temporary or stray file was
// left behind.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Scratch is declared before Results, so Scratch.Path() is ready when Results is initialised.
// Results itself does not exist until Existing or the code under test creates it.
struct SaveFixture : ::testing::Test {
    ScratchFolder Scratch;
    SessionFixture F;
    fs::path Results = Scratch.Path() / "Dizere Results";

    // The report pane's text starts with a line break. That is why a saved report shows a blank
    // line after the title, while the explanation pane gives none.
    SaveFixture()
    {
        F.Session.ResultsFolder = Results;
        F.Session.View.Label2 = "FULL REPORT OF SHARE CLAIMANTS";
        F.Session.View.Text3 = CRLF + "the report";
        F.Session.View.Text3Visible = true;
        F.Session.View.Text2 = "an explanation";
    }
    // Without a choice the fake save dialog counts as cancelled.
    void Choose(const std::string& name) { F.Dialogs.SaveChoice = (Results / name).string(); }
    void Existing(const std::string& name, const std::string& content)
    {
        fs::create_directories(Results);
        // Binary mode keeps the content exactly as given, so later comparisons are exact.
        std::ofstream(Results / name, std::ios::binary) << content;
    }
    // A missing file reads as "<missing>", so the failing comparison shows plainly what went
    // wrong.
    std::string Content(const std::string& name) { return ReadWholeFile(Results / name).value_or("<missing>"); }
};

TEST_F(SaveFixture, WritesTheTitleAndTheShownPaneIntoTheResultsFolderItCreates)
{
    // The name typed in box 24 becomes the suggested file name.
    F.Type(24, "Abdul Karim");
    Choose("Result1.txt");
    SaveResults(F.Session);

    ASSERT_EQ(F.Dialogs.SaveRequests.size(), 1u);
    const auto& request = F.Dialogs.SaveRequests[0];
    EXPECT_EQ(request.Folder, Results.string());
    EXPECT_EQ(request.SuggestedName, "Abdul Karim");
    EXPECT_EQ(request.FilterName, "All Text Files (*.txt)");
    EXPECT_EQ(request.Pattern, "*.txt");
    // Title, CRLF, then "\r\nthe report" from the pane, then a closing CRLF.
    EXPECT_EQ(Content("Result1.txt"), "FULL REPORT OF SHARE CLAIMANTS" + CRLF + CRLF + "the report" + CRLF);
    EXPECT_EQ(Names(Results), std::set<std::string>{"Result1.txt"});  // no temporary file left
    EXPECT_TRUE(F.Dialogs.Messages.empty());
}

TEST_F(SaveFixture, AfterAPerHeirRunTheExplanationPaneIsSaved)
{
    // With the report pane hidden, the explanation pane is saved, and it has no leading line
    // break.
    F.Session.View.Text3Visible = false;
    F.Session.View.Label2 = "FULL BROTHER'S SHARE";
    Choose("brother");  // no extension is added
    SaveResults(F.Session);
    EXPECT_EQ(Content("brother"), "FULL BROTHER'S SHARE" + CRLF + "an explanation" + CRLF);
}

TEST_F(SaveFixture, ReplacesAnExistingFileOnlyWhenTheAnswerIsYes)
{
    const struct {
        MessageAnswer Answer;
        bool Replaced;
    } cases[] = {{MessageAnswer::Yes, true}, {MessageAnswer::No, false}, {MessageAnswer::Cancel, false}};
    for (const auto& c : cases) {
        // The old file is rewritten on every pass, because the Yes case replaced it.
        Existing("Result1.txt", "old result");
        F.Dialogs.Messages.clear();
        F.Dialogs.Answers = {c.Answer};
        Choose("Result1.txt");
        SaveResults(F.Session);

        ASSERT_EQ(F.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(F.Dialogs.Messages[0].Text, "File with the name Result1.txt already exists in the folder." + CRLF +
                                                  "Would you like to replace the existing file?");
        EXPECT_EQ(F.Dialogs.Messages[0].Icon, MessageIcon::Exclamation);
        EXPECT_EQ(F.Dialogs.Messages[0].Buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(Content("Result1.txt"), c.Replaced ? "FULL REPORT OF SHARE CLAIMANTS" + CRLF + CRLF + "the report" + CRLF
                                                      : "old result");
        EXPECT_EQ(Names(Results), std::set<std::string>{"Result1.txt"});
    }
}

TEST_F(SaveFixture, AReplacedFileKeepsItsPermissions)
{
    // One owner-only set and one readable by all, so the saved file must take the old file's bits
    // and not default ones.
    for (const fs::perms kept : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::others_read}) {
        Existing("Result1.txt", "old result");
        fs::permissions(Results / "Result1.txt", kept);
        F.Dialogs.Answers = {MessageAnswer::Yes};
        Choose("Result1.txt");
        SaveResults(F.Session);
        EXPECT_EQ(Content("Result1.txt"), "FULL REPORT OF SHARE CLAIMANTS" + CRLF + CRLF + "the report" + CRLF);
        // Masking compares permission bits only, leaving out any other status flags.
        EXPECT_EQ(fs::status(Results / "Result1.txt").permissions() & fs::perms::mask, kept);
        EXPECT_EQ(Names(Results), std::set<std::string>{"Result1.txt"});
    }
}

TEST_F(SaveFixture, ALinkIsFollowedToItsFileAndStays)
{
    // latest.txt -> ../Archive/kept.txt, an existing result, and
    // next.txt -> ../Archive/new.txt, not yet there.
    const fs::path archive = Scratch.Path() / "Archive";
    fs::create_directories(archive);
    fs::create_directories(Results);
    std::ofstream(archive / "kept.txt", std::ios::binary) << "old result";
    // Relative link targets resolve from the link's own folder, Results, so they land in
    // Scratch/Archive.
    fs::create_symlink("../Archive/kept.txt", Results / "latest.txt");
    fs::create_symlink("../Archive/new.txt", Results / "next.txt");
    const std::string saved = "FULL REPORT OF SHARE CLAIMANTS" + CRLF + CRLF + "the report" + CRLF;

    F.Dialogs.Answers = {MessageAnswer::Yes};
    Choose("latest.txt");
    SaveResults(F.Session);
    ASSERT_EQ(F.Dialogs.Messages.size(), 1u);  // the replace question, for the link's name
    EXPECT_EQ(F.Dialogs.Messages[0].Text, "File with the name latest.txt already exists in the folder." + CRLF +
                                              "Would you like to replace the existing file?");
    // The link itself survives with the same target; the new text went through it into kept.txt.
    EXPECT_TRUE(fs::is_symlink(Results / "latest.txt"));
    EXPECT_EQ(fs::read_symlink(Results / "latest.txt"), "../Archive/kept.txt");
    EXPECT_EQ(ReadWholeFile(archive / "kept.txt"), saved);

    F.Dialogs.Answers = {MessageAnswer::Yes};
    Choose("next.txt");
    SaveResults(F.Session);
    // The dangling link now leads to a newly created new.txt and is still a link.
    EXPECT_TRUE(fs::is_symlink(Results / "next.txt"));
    EXPECT_EQ(ReadWholeFile(archive / "new.txt"), saved);
    EXPECT_EQ(Names(Results), (std::set<std::string>{"latest.txt", "next.txt"}));
    EXPECT_EQ(Names(archive), (std::set<std::string>{"kept.txt", "new.txt"}));
}

TEST_F(SaveFixture, NamesAreComparedWithTheirLetterCase)
{
    // On a case-sensitive file system the two names differ, so no question is asked and a second
    // file appears beside the first.
    Existing("Result1.txt", "old result");
    Choose("result1.txt");
    SaveResults(F.Session);
    EXPECT_TRUE(F.Dialogs.Messages.empty());
    EXPECT_EQ(Content("Result1.txt"), "old result");
    EXPECT_EQ(Names(Results), (std::set<std::string>{"Result1.txt", "result1.txt"}));
}

TEST_F(SaveFixture, NothingToSaveAsksNoFileName)
{
    F.Session.View.Text3.clear();
    F.Session.View.Text2.clear();
    SaveResults(F.Session);
    ASSERT_EQ(F.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(F.Dialogs.Messages[0].Text, "Execute the program and then try to save.");
    EXPECT_EQ(F.Dialogs.Messages[0].Icon, MessageIcon::Exclamation);
    EXPECT_TRUE(F.Dialogs.SaveRequests.empty());
}

// A report pane that is hidden while the explanation pane is empty: nothing
// is shown, so nothing is written, and a file the user agreed to replace
// keeps its content.
TEST_F(SaveFixture, NothingShownKeepsTheExistingFile)
{
    F.Session.View.Text3Visible = false;
    F.Session.View.Text2.clear();
    Existing("Result1.txt", "old result");
    F.Dialogs.Answers = {MessageAnswer::Yes};
    Choose("Result1.txt");
    SaveResults(F.Session);
    ASSERT_EQ(F.Dialogs.Messages.size(), 2u);
    EXPECT_EQ(F.Dialogs.Messages[1].Text, "Execute the program and then try to save.");
    EXPECT_EQ(Content("Result1.txt"), "old result");
    EXPECT_EQ(Names(Results), std::set<std::string>{"Result1.txt"});
}

TEST_F(SaveFixture, CancellingTheDialogWritesNothing)
{
    // SaveChoice is left unset, so the dialog returns nothing.
    SaveResults(F.Session);  // no choice: the dialog was cancelled
    EXPECT_EQ(F.Dialogs.SaveRequests.size(), 1u);
    EXPECT_TRUE(F.Dialogs.Messages.empty());
    EXPECT_TRUE(Names(Results).empty());
}

// A folder that does not take the result: gone, a file where the folder
// should be, or a write that fails part-way (as on a full disk). The user
// is told which folder and what to do; a file of that name keeps its
// content and nothing else is left in the folder.
TEST_F(SaveFixture, AFolderThatDoesNotTakeTheFileIsReportedAndLosesNothing)
{
    Existing("Result1.txt", "old result");
    std::ofstream(Scratch.Path() / "blocker") << "a file";
    // There are three failures: a folder that does not exist, a file in place of the folder, and a
    // write cut short.
    const struct {
        const char* Name;
        fs::path Folder;
        bool Limited;
    } cases[] = {
        {"folder gone", Scratch.Path() / "gone", false},
        {"a file for a folder", Scratch.Path() / "blocker", false},
        {"write fails part-way", Results, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        F.Dialogs.Messages.clear();
        F.Dialogs.Answers = {MessageAnswer::Yes};
        F.Dialogs.SaveChoice = (c.Folder / "Result1.txt").string();
        {
            // The limit lives only inside this block. It ends before the files are read back and
            // before the next case runs.
            std::optional<FileSizeLimit> limit;
            if (c.Limited) limit.emplace();
            SaveResults(F.Session);
        }
        // back() is used because the Results case, whose file exists, first asks the replace
        // question.
        ASSERT_FALSE(F.Dialogs.Messages.empty());
        EXPECT_EQ(F.Dialogs.Messages.back().Text,
                  "The result could not be saved in the folder" + CRLF + c.Folder.string() + CRLF + CRLF +
                      "Any file of that name there has been left as it was. Make sure this folder exists, that it "
                      "can be written to and that the disk is not full, or choose another folder, then save again.");
        EXPECT_EQ(F.Dialogs.Messages.back().Icon, MessageIcon::Exclamation);
        EXPECT_EQ(Content("Result1.txt"), "old result");
        EXPECT_EQ(Names(Results), std::set<std::string>{"Result1.txt"});
        EXPECT_EQ(ReadWholeFile(Scratch.Path() / "blocker"), "a file");
        // A failed save must not create the missing folder.
        EXPECT_FALSE(fs::exists(Scratch.Path() / "gone"));
    }
}

TEST(SafeResultFileName, KeepsOneHarmlessName)
{
    // Per the cases: slashes and backslashes become '_', and control characters are dropped.
    // Leading dots and spaces go, while a trailing dot stays. An empty outcome becomes "Result".
    // For example, "../../etc/passwd" becomes ".._.._etc_passwd", and dropping the leading dots
    // leaves "_.._etc_passwd".
    const struct {
        std::string Name, Expected;
    } cases[] = {
        {"DEZADUZE", "DEZADUZE"},
        {"Abdul Karim", "Abdul Karim"},
        {"Zoë عائشہ", "Zoë عائشہ"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"a\\b/c", "a_b_c"},
        {".hidden", "hidden"},
        {" . .name. ", "name."},
        {"tab\there\r\nnew\x7f" "line\xc2\x85", "tabherenewline"},
        {"", "Result"},
        {"..", "Result"},
        {" \t ", "Result"},
        {std::string(300, 'a'), std::string(255, 'a')},
        // Cut at 255 bytes without splitting a character.
        {std::string(254, 'a') + "ë", std::string(254, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeResultFileName(c.Name), c.Expected) << c.Name;
}

TEST(OpenResult, HandsTheChosenFileToTheDesktop)
{
    SessionFixture f;
    f.Session.ResultsFolder = "/home/user/Dizere Results";
    OpenResult(f.Session);  // cancelled
    EXPECT_TRUE(f.Dialogs.OpenedPaths.empty());

    // An empty choice is treated like a cancel, and nothing is opened.
    f.Dialogs.OpenChoice = "";
    OpenResult(f.Session);
    EXPECT_TRUE(f.Dialogs.OpenedPaths.empty());

    f.Dialogs.OpenChoice = "/home/user/Dizere Results/Result1.txt";
    // The viewer reports that no program is associated, yet no message follows.
    f.Dialogs.DesktopOutcome = OpenOutcome::NoAssociation;
    OpenResult(f.Session);
    // Every call asks the open dialog, cancelled ones included, so three calls give three
    // requests.
    ASSERT_EQ(f.Dialogs.OpenRequests.size(), 3u);
    EXPECT_EQ(f.Dialogs.OpenRequests[2].Folder, "/home/user/Dizere Results");
    EXPECT_EQ(f.Dialogs.OpenRequests[2].FilterName, "All Text Files (*.txt)");
    EXPECT_EQ(f.Dialogs.OpenRequests[2].Pattern, "*.txt");
    EXPECT_EQ(f.Dialogs.OpenedPaths, std::vector<std::string>{"/home/user/Dizere Results/Result1.txt"});
    EXPECT_TRUE(f.Dialogs.Messages.empty());  // the viewer's failure is not reported

    // Cancelling after a file was opened opens nothing again.
    f.Dialogs.OpenChoice.reset();
    OpenResult(f.Session);
    EXPECT_EQ(f.Dialogs.OpenedPaths.size(), 1u);
}

TEST(AtomicTextFile, TheTargetChangesOnlyOnCommit)
{
    ScratchFolder scratch;
    const fs::path target = scratch.Path() / "report";
    std::ofstream(target, std::ios::binary) << "good";
    {
        // This object is destroyed without Commit. The target keeps "good" and no temporary file
        // remains.
        AtomicTextFile file(target);
        ASSERT_TRUE(file.IsOpen());
        file.Write("half a ");
        EXPECT_EQ(ReadWholeFile(target).value_or(""), "good");
    }  // abandoned: removed
    EXPECT_EQ(Names(scratch.Path()), std::set<std::string>{"report"});
    EXPECT_EQ(ReadWholeFile(target).value_or(""), "good");

    AtomicTextFile file(target);
    file.Write("new ");
    file.Write("text");
    // Commit puts both writes into the target in one step, and only "report" is left in the
    // folder.
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ReadWholeFile(target).value_or(""), "new text");
    EXPECT_EQ(Names(scratch.Path()), std::set<std::string>{"report"});

    // With a parent folder that does not exist, the file never opens and Commit fails.
    AtomicTextFile nowhere(scratch.Path() / "missing" / "report");
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_FALSE(nowhere.Commit());
}

}  // namespace
}  // namespace qismora::testing
