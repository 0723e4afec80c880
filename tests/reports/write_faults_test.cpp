// Programs killed while they write: the full report file and a saved result
// are always one whole version, never a piece of one, and what a killed
// writer leaves behind is cleared away by the next one.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "reports/report_support.h"
#include "reports/report_test_support.h"
#include "reports/reports.h"
#include "support/session_fixture.h"

namespace qismora::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 30;

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The longest of a few writes, timed in this process.
Clock::duration LongestOf(const std::function<void(unsigned)>& write)
{
    Clock::duration longest{};
    for (unsigned i = 0; i < 4; ++i) {
        const auto start = Clock::now();
        write(i);
        longest = std::max(longest, Clock::now() - start);
    }
    return longest;
}

// Runs write(0), write(1), ... in a child process and kills it with SIGKILL
// at a random moment: after its first, second or third write and a random
// pause of up to about one write; then check() looks at what it left.
// Repeated kKills times.
void KillWhileWriting(const std::function<void(unsigned)>& write, const std::function<void()>& check)
{
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(LongestOf(write));
    std::random_device seed;
    const unsigned runSeed = seed();
    SCOPED_TRACE("random seed " + std::to_string(runSeed));
    std::mt19937 random(runSeed);
    std::uniform_int_distribution<int> writesBefore(1, 3);
    std::uniform_int_distribution<long> pause(0, std::max<long>(span.count(), 500));

    for (int round = 0; round < kKills; ++round) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never outlives the test, however it ends.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(done[0]);
            const auto deadline = Clock::now() + std::chrono::seconds(10);
            for (unsigned i = 0; Clock::now() < deadline; ++i) {
                write(i);
                (void)!::write(done[1], "w", 1);  // one byte for each write done
            }
            ::_exit(3);
        }
        ::close(done[1]);
        bool written = true;
        for (int n = writesBefore(random); n > 0 && written; --n) {
            pollfd wait{done[0], POLLIN, 0};
            char byte = 0;
            written = ::poll(&wait, 1, 5000) == 1 && ::read(done[0], &byte, 1) == 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(done[0]);
        ASSERT_TRUE(written) << "round " << round;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " status " << status;
        check();
        if (::testing::Test::HasFailure()) return;
    }
}

// ".name.xxxxxx.tmp", six small hexadecimal digits.
bool IsTemporaryOf(const std::string& name, const std::string& target)
{
    const std::string prefix = "." + target + ".";
    if (name.size() != prefix.size() + 10 || !name.starts_with(prefix) || !name.ends_with(".tmp")) return false;
    return std::all_of(name.begin() + prefix.size(), name.end() - 4,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// After the kills: the file is one of the whole versions, and nothing else
// is in its folder but temporary files of killed writers.
struct Survivor {
    fs::path File;
    std::string Versions[2];
    std::set<int> Seen;

    void Check()
    {
        const std::string content = ReadWholeFile(File).value_or("<missing>");
        const auto found = std::find(std::begin(Versions), std::end(Versions), content);
        ASSERT_NE(found, std::end(Versions)) << "a file of " << content.size() << " bytes";
        Seen.insert(static_cast<int>(found - std::begin(Versions)));
        for (const std::string& name : Names(File.parent_path()))
            EXPECT_TRUE(name == File.filename().string() || IsTemporaryOf(name, File.filename().string())) << name;
    }
};

// A husband and a full sister; the deceased's name tells the versions apart.
struct KilledFullReport : ::testing::Test {
    ScratchFolder Scratch;
    SessionFixture F;
    const char* DeceasedNames[2] = {"First Name", "Second Name Somewhat Longer"};

    KilledFullReport()
    {
        F.Session.DataFolder = Scratch.Path() / "data";
        SwitchGender(F.Session, 1);
        F.Type(1, "1");
        F.Type(23, "1");
    }
    void Write(unsigned i)
    {
        F.Type(24, DeceasedNames[i % 2]);
        CreateSaveFullReport(F.Session);
    }
};

TEST_F(KilledFullReport, LeavesOneWholeReportFile)
{
    Survivor survivor{F.Session.DataFolder / "FullReport", {}, {}};
    for (unsigned i = 0; i < 2; ++i) {
        Write(i);
        survivor.Versions[i] = ReadWholeFile(survivor.File).value_or("");
    }
    ASSERT_NE(survivor.Versions[0], survivor.Versions[1]);

    KillWhileWriting([this](unsigned i) { Write(i); }, [&] { survivor.Check(); });
    EXPECT_EQ(survivor.Seen.size(), 2u) << "the kills all came at one point of the writing";

    Write(0);  // a later run clears away what the killed ones left
    EXPECT_EQ(Names(F.Session.DataFolder), std::set<std::string>{"FullReport"});
    EXPECT_EQ(ReadWholeFile(survivor.File), survivor.Versions[0]);
}

TEST(KilledSave, LeavesOneWholeResultFile)
{
    ScratchFolder scratch;
    SessionFixture f;
    f.Session.ResultsFolder = scratch.Path() / "Dizere Results";
    f.Session.View.Label2 = "FULL REPORT OF SHARE CLAIMANTS";
    f.Session.View.Text3Visible = true;
    f.Dialogs.SaveChoice = (f.Session.ResultsFolder / "Result1.txt").string();
    // Two versions of different lengths, large enough to take a while.
    const std::string panes[2] = {std::string(300000, 'a'), std::string(120000, 'b')};
    const auto save = [&](unsigned i) {
        f.Session.View.Text3 = panes[i % 2];
        f.Dialogs.Answers = {MessageAnswer::Yes};
        f.Dialogs.Messages.clear();
        SaveResults(f.Session);
    };

    Survivor survivor{f.Session.ResultsFolder / "Result1.txt", {}, {}};
    for (unsigned i = 0; i < 2; ++i) survivor.Versions[i] = "FULL REPORT OF SHARE CLAIMANTS\r\n" + panes[i] + "\r\n";
    save(0);
    ASSERT_EQ(ReadWholeFile(survivor.File), survivor.Versions[0]);

    KillWhileWriting(save, [&] { survivor.Check(); });
    EXPECT_EQ(survivor.Seen.size(), 2u) << "the kills all came at one point of the writing";

    save(1);
    EXPECT_EQ(Names(f.Session.ResultsFolder), std::set<std::string>{"Result1.txt"});
    EXPECT_EQ(ReadWholeFile(survivor.File), survivor.Versions[1]);
    // Only the question about replacing the file was asked.
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Dialogs.Messages[0].Buttons, MessageButtons::YesNoCancel);
}

// Temporary files of the target that no writer holds are removed by the
// next writer; one still held, and files of other names, are left alone.
TEST(AtomicTextFile, ClearsOnlyAbandonedTemporaryFilesOfItsTarget)
{
    ScratchFolder scratch;
    const fs::path folder = scratch.Path();
    const std::set<std::string> others = {".report.0a1b2c.tmp.old", ".report.0A1B2C.tmp", ".report.12345.tmp",
                                          ".reports.0a1b2c.tmp",   "report.0a1b2c.tmp",  ".other.0a1b2c.tmp"};
    for (const std::string& name : others) std::ofstream(folder / name) << "x";
    std::ofstream(folder / ".report.dead01.tmp") << "killed half-way";
    std::ofstream(folder / ".report.11ve00.tmp") << "not hexadecimal";
    std::ofstream(folder / ".report.a11ve0.tmp") << "being written";
    const int held = ::open((folder / ".report.a11ve0.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    AtomicTextFile file(folder / "report");
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(file.Write("new"));
    ASSERT_TRUE(file.Commit());
    ::close(held);

    std::set<std::string> expected = others;
    expected.insert({"report", ".report.11ve00.tmp", ".report.a11ve0.tmp"});
    EXPECT_EQ(Names(folder), expected);
    EXPECT_EQ(ReadWholeFile(folder / "report"), "new");
}

// A target whose name takes all 255 bytes a name may have: the temporary
// file beside it still gets a name that fits.
TEST(AtomicTextFile, WritesATargetOfTheLongestName)
{
    ScratchFolder scratch;
    const fs::path target = scratch.Path() / std::string(255, 'n');
    AtomicTextFile file(target);
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(file.Write("text"));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadWholeFile(target), "text");
    EXPECT_EQ(Names(scratch.Path()).size(), 1u);
}

}  // namespace
}  // namespace qismora::testing
