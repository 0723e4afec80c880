/*
 * Tests for reading and writing a single case. ReadCaseFile turns "Key = value" lines from a
 * stream into InputBoxes: a text per HeirSlot, heir names, a gender index and the ClassTwo ticks.
 * On the first bad line it gives Ok false and a "line N:" message. CaseFromEntries runs the same
 * checks on ready-made key/value entries. WriteCaseFile produces text that ReadCaseFile turns back
 * into the same boxes. ReadCaseFilePath first checks the file itself, and every message it gives
 * begins with the path.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case/case_file.h"

namespace qismora {
namespace {

// Wraps ReadCaseFile so each table row can be read from a string; the text keeps its full length,
// so embedded NUL bytes reach the reader.
CaseFileResult Read(const std::string& text)
{
    std::istringstream in(std::string(text.data(), text.size()));
    return ReadCaseFile(in);
}

// A file of only a comment and a blank line sets no key, so every box keeps the value it has in a
// freshly built InputBoxes.
TEST(CaseFile, MissingKeysKeepTheCaseWindowDefaults)
{
    const CaseFileResult result = Read("# nothing set\n\n");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Boxes.Text[HeirSlot::GrossEstate], "18600");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::DeceasedName], "DEZADUZE");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::Sons], "0");
    EXPECT_EQ(result.Boxes.GenderIndex, 0);
}

// Covers each way a key may be written: CRLF endings, no blanks around '=' ("FuneralExpenses=0"),
// a non-numeric count ("abc") kept as raw text, and ClassTwo indexes given in any order with
// uneven spacing ("5, 0,11" ticks 0, 5 and 11).
TEST(CaseFile, EveryKeyFillsItsBox)
{
    const CaseFileResult result = Read(
        "Gender = Female\r\nDeceasedName = Amina Begum\nGrossEstate = 12000\nFuneralExpenses=0\n"
        "Debts = 0\nWills = 0\nHusband = 1\nSons=abc\nMother = 1\nFathersGrandMother = 2\n"
        "UterineBrothers = 3\nClassTwo = 5, 0,11\n");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Boxes.GenderIndex, 1);
    EXPECT_EQ(result.Boxes.Text[HeirSlot::DeceasedName], "Amina Begum");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::FuneralExpenses], "0");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::Spouse], "1");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::Sons], "abc");  // validated later, like a typed box
    EXPECT_EQ(result.Boxes.Text[HeirSlot::FathersGrandMother], "2");
    EXPECT_EQ(result.Boxes.Text[HeirSlot::UterineBrothers], "3");
    EXPECT_TRUE(result.Boxes.Ticked[0]);
    EXPECT_TRUE(result.Boxes.Ticked[5]);
    EXPECT_TRUE(result.Boxes.Ticked[11]);
    // Box 1 is not in the ClassTwo list, so it stays unticked.
    EXPECT_FALSE(result.Boxes.Ticked[1]);
}

TEST(CaseFile, ErrorsNameTheLineAndTheKey)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"Sons = 1\nNephews = 2\n", "line 2: unknown key 'Nephews'"},
        {"Sons = 1\n\nSons = 2\n", "line 3: the key 'Sons' is repeated"},
        {"Sons 1\n", "line 1: expected 'Key = value', found 'Sons 1'"},
        {"= 1\n", "line 1: missing key before '='"},
        {"Gender = male\n", "line 1: Gender must be Male or Female, found 'male'"},
        {"ClassTwo = 12\n", "line 1: ClassTwo must list box indexes 0 to 11 separated by commas, found '12'"},
        {"ClassTwo = 1,,2\n", "line 1: ClassTwo must list box indexes 0 to 11 separated by commas, found '1,,2'"},
        {"Husband = 1\n", "line 1: the key 'Husband' does not fit a male deceased (use Wives, or Gender = Female)"},
        {"Wives = 1\nGender = Female\n", "line 1: the key 'Wives' does not fit a female deceased (use Husband)"},
        {"Gender = Female\nHusband = 1\nWives = 1\n",
         "line 3: both Wives and Husband are given; only one spouse key fits the gender"},
        // Control characters in a value, given with the line.
        {std::string("Sons = 1\nDeceasedName = Ami\0na\n", 31), "line 2: the value of 'DeceasedName' holds a control character (U+0000)"},
        {"DeceasedName = \x1B[31mRed\n", "line 1: the value of 'DeceasedName' holds a control character (U+001B)"},
        {"Sons = 1\r2\n", "line 1: the value of 'Sons' holds a control character (U+000D)"},
        {"DeceasedName = A\xC2\x9B" "B\n", "line 1: the value of 'DeceasedName' holds a control character (U+009B)"},
        {"So\x07ns = 1\n", "line 1: a key holds a control character (U+0007)"},
        {"\x07\n", "line 1: a control character (U+0007) in a line without '='"},
        {"# fine\nDeceasedName = \xFF\xFE\n", "line 2: not UTF-8 text"},
        {"DeceasedName = \xC0\xAF\n", "line 1: not UTF-8 text"},  // an overlong '/'
        // An earlier line's error comes before a later line's.
        {"Nephews = 1\nno equals sign\n", "line 1: unknown key 'Nephews'"},
        // Names: no more than the count, the spouse's by the gender.
        {"Sons = 2\nSonsNames = Ahmed; Bilal; Karim\n", "line 2: 'SonsNames' gives 3 names, more than Sons = 2"},
        {"DaughtersNames = Amina\n", "line 1: 'DaughtersNames' gives 1 name, more than Daughters = 0"},
        {"SonsNames = Ahmed\tB\x01\nSons = 2\n",
         "line 1: the value of 'SonsNames' holds a control character (U+0001)"},
        {"Wives = 1\nHusbandNames = Karim\n",
         "line 2: the key 'HusbandNames' does not fit a male deceased (use WivesNames, or Gender = Female)"},
        {"Gender = Female\nHusband = 1\nWivesNames = Amina\n",
         "line 3: the key 'WivesNames' does not fit a female deceased (use HusbandNames)"},
        {"WivesNames = A\nHusbandNames = B\n",
         "line 2: both WivesNames and HusbandNames are given; only one fits the gender"},
        {"NetEstateNames = A\n", "line 1: unknown key 'NetEstateNames'"},
    };
    // Each row must fail, and the message must match exactly, line prefix included; SCOPED_TRACE
    // shows which text failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CaseFileResult result = Read(c.text);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, c.error);
    }
}

// Names are split at ';' and blanks around each name are trimmed. An empty MotherNames gives an
// empty list. One name under a count of 2 is accepted. HusbandNames is stored in the Spouse slot,
// the same slot that WivesNames uses.
TEST(CaseFile, NamesAreSplitAtSemicolonsAndTrimmed)
{
    const CaseFileResult result = Read(
        "Sons = 3\nSonsNames = Ahmed ;Bilal;  Karim  \nGender = Female\nHusband = 1\nHusbandNames = Yusuf\n"
        "Mother = 1\nMotherNames =\nDaughters = 2\nDaughtersNames = Zoë\n");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Boxes.Names[HeirSlot::Sons], (std::vector<std::string>{"Ahmed", "Bilal", "Karim"}));
    EXPECT_EQ(result.Boxes.Names[HeirSlot::Spouse], (std::vector<std::string>{"Yusuf"}));
    EXPECT_TRUE(result.Boxes.Names[HeirSlot::Mother].empty());
    EXPECT_EQ(result.Boxes.Names[HeirSlot::Daughters], (std::vector<std::string>{"Zoë"}));  // fewer than the count
}

// The batch mode's entries get the checks of a case file; without a line
// the message names the key alone.
TEST(CaseFile, EntriesWithoutLinesAreCheckedLikeLines)
{
    const struct {
        std::vector<CaseFileEntry> entries;
        std::string error;
    } cases[] = {
        {{{"Sons", "1", 0}, {"Nephews", "2", 0}}, "unknown key 'Nephews'"},
        {{{"Sons", "1", 0}, {"SonsNames", "A; B", 0}}, "'SonsNames' gives 2 names, more than Sons = 1"},
        {{{"DeceasedName", std::string("A\0B", 3), 0}},
         "the value of 'DeceasedName' holds a control character (U+0000)"},
        {{{"Husband", "1", 0}}, "the key 'Husband' does not fit a male deceased (use Wives, or Gender = Female)"},
        {{{"Gender", "female", 7}}, "line 7: Gender must be Male or Female, found 'female'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const CaseFileResult result = CaseFromEntries(c.entries);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, c.error);
    }
    // Entries with no line pass the same checks as file lines; the grouped figure "12,00,000"
    // stays as typed text.
    const CaseFileResult fine =
        CaseFromEntries({{"Gender", "Female", 0}, {"Husband", "1", 0}, {"GrossEstate", "12,00,000", 0}});
    ASSERT_TRUE(fine.Ok) << fine.Error;
    EXPECT_EQ(fine.Boxes.GenderIndex, 1);
    EXPECT_EQ(fine.Boxes.Text[HeirSlot::GrossEstate], "12,00,000");
}

// What the window's Save case writes, its Open case reads back unchanged.
TEST(CaseFile, WrittenCasesReadBackTheSame)
{
    // Four default-built cases; case 1 is left untouched, so it tests the defaults.
    std::vector<InputBoxes> cases(4);
    // 1: the window's defaults.
    // 2: a widow's case with names, ticks and numbers as people write them.
    cases[1].GenderIndex = 1;
    // A '=' and a '#' inside a value still read back, so neither the writer nor the reader splits
    // there or starts a comment.
    cases[1].Text[HeirSlot::DeceasedName] = "Amina Begum = widow # of Karim";
    cases[1].Text[HeirSlot::GrossEstate] = "Rs. 12,00,000.50";
    cases[1].Text[HeirSlot::Spouse] = "1";
    cases[1].Text[HeirSlot::Sons] = "3";
    cases[1].Names[HeirSlot::Sons] = {"Ahmed", "Bilal", "Karim"};
    cases[1].Names[HeirSlot::Spouse] = {"Yusuf"};
    // A count text that is not ASCII digits is written and read back byte for byte.
    cases[1].Text[HeirSlot::Daughters] = "\xD9\xA3";
    // An empty name between two others keeps its place when read back, so each name stays in its
    // position.
    cases[1].Names[HeirSlot::Daughters] = {"Zoë", "", "Fatima"};
    cases[1].Ticked[0] = cases[1].Ticked[11] = true;
    // 3: a male deceased with wives named and every heir box filled.
    cases[2].Text[HeirSlot::Spouse] = "2";
    cases[2].Names[HeirSlot::Spouse] = {"Amina", "Khadija"};
    // Every heir slot except Spouse gets the text slot % 3 + 1, a value from 1 to 3. Spouse holds
    // "2" with two wives' names, and the gender stays male.
    for (int slot = 0; slot < HeirSlot::Count; ++slot)
        if (IsHeirSlot(slot) && slot != HeirSlot::Spouse) cases[2].Text[slot] = std::to_string(slot % 3 + 1);
    cases[2].Names[HeirSlot::FathersGrandMother] = {"Hafsa"};
    // Ticking all twelve ClassTwo boxes tests the longest ClassTwo list the writer can produce.
    cases[2].Ticked.fill(true);
    // 4: texts that validation will refuse still travel as typed.
    cases[3].Text[HeirSlot::Sons] = "three";
    cases[3].Text[HeirSlot::Wills] = "";
    cases[3].Text[HeirSlot::DeceasedName] = "";

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i + 1));
        // Each case is written and then read back; on failure the written text is printed next to
        // the error.
        const std::string written = WriteCaseFile(cases[i]);
        const CaseFileResult read = Read(written);
        ASSERT_TRUE(read.Ok) << read.Error << "\n" << written;
        EXPECT_EQ(read.Boxes.Text, cases[i].Text);
        EXPECT_EQ(read.Boxes.GenderIndex, cases[i].GenderIndex);
        EXPECT_EQ(read.Boxes.Ticked, cases[i].Ticked);
        EXPECT_EQ(read.Boxes.Names, cases[i].Names);
    }
}

// Gender comes first and DeceasedName second, then the money boxes, then each heir count, even
// when it is 0. A Names key follows a count only when names are set, so only SonsNames appears.
// The spouse key follows the gender, so Husband is used here. The ticked indexes are joined by ",
// ".
TEST(CaseFile, WrittenFileHasOneKeyALineInTheWindowsOrder)
{
    InputBoxes boxes;
    boxes.GenderIndex = 1;
    boxes.Text[HeirSlot::Spouse] = "1";
    boxes.Text[HeirSlot::Sons] = "2";
    boxes.Names[HeirSlot::Sons] = {"Ahmed", "Bilal"};
    boxes.Ticked[4] = boxes.Ticked[7] = true;
    EXPECT_EQ(WriteCaseFile(boxes),
              "Gender = Female\nDeceasedName = DEZADUZE\nGrossEstate = 18600\nFuneralExpenses = 1000\n"
              "Debts = 5000\nWills = 2600\nHusband = 1\nSons = 2\nSonsNames = Ahmed; Bilal\nDaughters = 0\n"
              "GrandSons = 0\nGrandDaughters = 0\nGreatGrandSons = 0\nGreatGrandDaughters = 0\nFather = 0\n"
              "GrandFather = 0\nGreatGrandFather = 0\nMother = 0\nMothersMother = 0\nGrandMothersMother = 0\n"
              "FathersMother = 0\nGrandFathersMother = 0\nFathersGrandMother = 0\nFullBrothers = 0\n"
              "FullSisters = 0\nConsanguineSisters = 0\nConsanguineBrothers = 0\nUterineSisters = 0\n"
              "UterineBrothers = 0\nClassTwo = 4, 7\n");
}

// Case files given by path: what is not a readable, small, UTF-8 regular
// file is refused with a message that names it.
class CaseFilePath : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name holds the process id and the test name, so parallel runs and separate
        // tests never share a folder; any folder left over from an earlier run is removed first.
        folder_ = std::filesystem::temp_directory_path() /
                  ("qismora-case-file-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    // Removes the folder and everything each test wrote into it.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes content in binary mode, so CR and NUL bytes stay as given. The stream is a temporary,
    // so it is closed and flushed before the path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& content)
    {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(CaseFilePath, ReadsAGoodFile)
{
    // A UTF-8 byte order mark and CRLF line endings are both accepted in a file read by path.
    const auto path = Write("widow.ini", "\xEF\xBB\xBFGender = Female\r\nHusband = 1\r\nGrossEstate = 12,00,000\r\n");
    const CaseFileResult result = ReadCaseFilePath(path);
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Boxes.GenderIndex, 1);
    EXPECT_EQ(result.Boxes.Text[HeirSlot::GrossEstate], "12,00,000");
}

TEST_F(CaseFilePath, RefusesWhatIsNotASmallUtf8CaseFile)
{
    // p is the folder as a string; each expected message starts with it.
    const std::string p = folder_.string();
    // Opening a FIFO for reading blocks until a writer appears, so this case only finishes if the
    // file type is checked before any read.
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(folder_ / "folder.ini");
    // 1 MiB of '#' plus a newline is one byte over the size limit.
    Write("big.ini", std::string(1024 * 1024, '#') + "\n");
    Write("latin1.ini", "DeceasedName = Zo\xEB\n");
    Write("nul.ini", std::string("Sons = 1\nDeceasedName = A\0B\n", 28));
    Write("unknown.ini", "Sons = 1\nNephews = 2\n");
    const struct {
        std::filesystem::path path;
        std::string error;
    } cases[] = {
        {folder_ / "folder.ini", p + "/folder.ini: is a folder, not a case file"},
        {folder_ / "fifo", p + "/fifo: is not a regular file (a device, a FIFO or a socket), not a case file"},
        {"/dev/zero", "/dev/zero: is not a regular file (a device, a FIFO or a socket), not a case file"},
        {folder_ / "big.ini", p + "/big.ini: is larger than 1 MiB, too large for a case file"},
        {folder_ / "latin1.ini", p + "/latin1.ini: line 1: not UTF-8 text"},
        {folder_ / "nul.ini", p + "/nul.ini: line 2: the value of 'DeceasedName' holds a control character (U+0000)"},
        {folder_ / "unknown.ini", p + "/unknown.ini: line 2: unknown key 'Nephews'"},
        {folder_ / "missing.ini", p + "/missing.ini: cannot be opened: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const CaseFileResult result = ReadCaseFilePath(c.path);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, c.error);
    }
}

// The file must be exactly 1 MiB, to show the limit allows that size. The 9-byte lines fill it up
// to 1048572 bytes, since one more line would make 1048581. Then 1048576 − 1048572 − 1 = 3 '#'
// bytes and a newline bring it to 1048576.
TEST_F(CaseFilePath, AFileOfExactly1MiBIsRead)
{
    const std::string line = "# filler\n";
    std::string content = "Sons = 2\n";
    while (content.size() + line.size() <= 1024 * 1024) content += line;
    content += std::string(1024 * 1024 - content.size() - 1, '#') + "\n";
    ASSERT_EQ(content.size(), 1024u * 1024u);
    const CaseFileResult result = ReadCaseFilePath(Write("full.ini", content));
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Boxes.Text[HeirSlot::Sons], "2");
}

TEST_F(CaseFilePath, AReadErrorIsNotTheEndOfTheCase)
{
    // /proc/self/mem is a regular file whose read at offset 0 fails (EIO):
    // a failure, not an empty case of defaults.
    const CaseFileResult memory = ReadCaseFilePath("/proc/self/mem");
    EXPECT_FALSE(memory.Ok);
    // A failed read is reported as "cannot be read", apart from "cannot be opened", and does not
    // give a case of defaults.
    EXPECT_EQ(memory.Error, "/proc/self/mem: cannot be read: Input/output error");
}

}  // namespace
}  // namespace qismora
