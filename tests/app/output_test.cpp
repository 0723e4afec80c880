// The command line's own writing: numbers and layout of the JSON, the
// settlement as JSON and as a table, batch lines, terminal escapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli.h"
#include "app/json_output.h"
#include "app/settlement_output.h"

namespace qismora::app {
namespace {

// A double and the exact text JsonNumber must give for it.
struct NumberRow {
    double Value;
    const char* Text;
};

// The layout scripts already read: whole numbers up to 2^53 without a
// fraction, others in the shorter of fixed and exponent form (fixed on a
// tie), exponents of at least two digits.
TEST(JsonNumber, KeepsTheEstablishedLayout)
{
    // Worked cases of the rule: 1.2345678901234567e19 is above 2^53 yet prints fixed, because 20
    // characters beat 22 in exponent form. 1e16 takes "1e+16" (5 characters against 17). 1e-4
    // takes "1e-04" (5 against 6). 0.001 ties at 5 and stays fixed. -0.0 loses its sign.
    const std::vector<NumberRow> rows = {
        {0.0, "0"},
        {-0.0, "0"},
        {-1.0, "-1"},
        {0.5, "0.5"},
        {1e10, "10000000000"},
        {1e15, "1000000000000000"},
        {9007199254740992.0, "9007199254740992"},
        {1e16, "1e+16"},
        {9.1e15, "9.1e+15"},
        {1.23e16, "1.23e+16"},
        {12345678901234567890.0, "12345678901234567000"},
        {2e20, "2e+20"},
        {1.5e-5, "1.5e-05"},
        {1e-4, "1e-04"},
        {0.001, "0.001"},
        {0.00012, "0.00012"},
        {3333.3333333333335, "3333.3333333333335"},
        {-1234567.25, "-1234567.25"},
        {1234567890123456.7, "1234567890123456.8"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    // Streaming the expected text names the failing row.
    for (const NumberRow& row : rows) EXPECT_EQ(JsonNumber(row.Value), row.Text) << row.Text;
}

TEST(WriteJson, IndentsSortsAndEscapesAsBefore)
{
    // Keys are inserted out of order so that the output's sorting shows. The string mixes named
    // escapes, other control bytes, DEL, non-ASCII bytes and "/".
    const nlohmann::json value = {{"b", nlohmann::json::array()},
                                  {"a", {{"x", 1}, {"w", 2.5}}},
                                  {"s", std::string("q\"\\\b\f\n\r\t\x01\x1f\x7f \xC3\xA9/")},
                                  {"e", nlohmann::json::object()}};
    EXPECT_EQ(WriteJson(value, false),
              "{\n"
              "    \"a\": {\n"
              "        \"w\": 2.5,\n"
              "        \"x\": 1\n"
              "    },\n"
              "    \"b\": [\n"
              "    ],\n"
              "    \"e\": {\n"
              "    },\n"
              "    \"s\": \"q\\\"\\\\\\b\\f\\n\\r\\t\\u0001\\u001f\x7f \xC3\xA9/\"\n"
              "}\n");
    // Compact form: the same sorting and escapes, with no spaces or newlines.
    EXPECT_EQ(WriteJson(value, true),
              "{\"a\":{\"w\":2.5,\"x\":1},\"b\":[],\"e\":{},\"s\":\"q\\\"\\\\\\b\\f\\n\\r\\t\\u0001\\u001f\x7f \xC3\xA9/\"}");
}

// A widow, two sons and a full brother on 10,00,000: the wife takes 1/8
// (1,25,000) because there are children; the sons take the residue 7/8
// (8,75,000), 7/16 each (4,37,500); the full brother is excluded by the
// sons. Built by hand, not by the engine.
settlement::Settlement WidowTwoSonsBrother()
{
    // Row fields in order are heir, count, share, amount, each, exclusion text and persons;
    // 1,25,000 + 8,75,000 + 0 = 10,00,000.
    settlement::Settlement s;
    s.NetEstate = "1000000.00";
    s.Rows.push_back({"Wives", 1, "1/8", "125000.00", "125000.00", "", {{"Amina", "1/8", "125000.00"}}});
    s.Rows.push_back({"Sons", 2, "7/8", "875000.00", "437500.00", "",
                      {{"Son 1", "7/16", "437500.00"}, {"Son 2", "7/16", "437500.00"}}});
    s.Rows.push_back({"FullBrothers", 1, "0/1", "0.00", "0.00", "excluded by Sons", {{"Full brother 1", "0/1", "0.00"}}});
    return s;
}

TEST(SettlementOutput, JsonHasTheRowsPersonsAndExclusion)
{
    // Keys come out sorted; excludedBy appears only on the row whose exclusion text is not empty.
    EXPECT_EQ(WriteJson(SettlementAsJson(WidowTwoSonsBrother()), true),
              R"({"heirs":[)"
              R"({"amount":"125000.00","count":1,"heir":"Wives","persons":[{"amount":"125000.00","name":"Amina","share":"1/8"}],"share":"1/8"},)"
              R"({"amount":"875000.00","count":2,"heir":"Sons","persons":[{"amount":"437500.00","name":"Son 1","share":"7/16"},)"
              R"({"amount":"437500.00","name":"Son 2","share":"7/16"}],"share":"7/8"},)"
              R"({"amount":"0.00","count":1,"excludedBy":"excluded by Sons","heir":"FullBrothers",)"
              R"("persons":[{"amount":"0.00","name":"Full brother 1","share":"0/1"}],"share":"0/1"}],)"
              R"("netEstate":"1000000.00"})");
}

TEST(SettlementOutput, NarrativeFailureKeepsTheNetEstateAndTheSettlement)
{
    const nlohmann::json results = {{"netEstate", 1000000.0}, {"aulRaddState", "None"}, {"residue", 0.0}};
    // With an empty failure text the results pass through untouched and the settlement is added
    // beside them.
    const nlohmann::json complete = WithSettlement(results, WidowTwoSonsBrother(), "");
    EXPECT_EQ(complete["aulRaddState"], "None");
    EXPECT_EQ(complete["settlement"]["netEstate"], "1000000.00");
    EXPECT_FALSE(complete.contains("narrativeFailure"));

    // With a failure text only netEstate survives from the results, next to narrativeFailure and
    // the settlement. The first 56 characters show the sorted key order and 1000000.0 written as
    // the whole number 1000000.
    const nlohmann::json failed = WithSettlement(results, WidowTwoSonsBrother(), "6 Overflow");
    EXPECT_EQ(WriteJson(failed, true).substr(0, 56), R"({"narrativeFailure":"6 Overflow","netEstate":1000000,"se)");
    EXPECT_FALSE(failed.contains("aulRaddState"));
    EXPECT_FALSE(failed.contains("residue"));
    EXPECT_EQ(failed["settlement"]["heirs"].size(), 3u);
}

TEST(SettlementOutput, TableIsAlignedWithIndianGrouping)
{
    // Columns are sized to their contents, an excluded row carries its reason in parentheses after
    // the heir, and the amounts use Indian grouping.
    EXPECT_EQ(SettlementTable(WidowTwoSonsBrother()),
              "Heir                             Count  Share         Each        Amount\n"
              "------------------------------------------------------------------------\n"
              "Wives                                1    1/8  1,25,000.00   1,25,000.00\n"
              "Sons                                 2    7/8  4,37,500.00   8,75,000.00\n"
              "FullBrothers (excluded by Sons)      1    0/1         0.00          0.00\n"
              "------------------------------------------------------------------------\n"
              "Total                                                       10,00,000.00\n");
}

TEST(SettlementOutput, TableTotalAddsPaiseExactly)
{
    // A wife and two sons on 1000.50: 1/8 is 125.0625 and 7/8 is 875.4375;
    // by the largest remainder the wife gets 125.06 and the sons 875.44
    // (437.72 each). The total is the sum of the rows, to the paisa.
    settlement::Settlement s;
    s.NetEstate = "1000.50";
    s.Rows.push_back({"Wives", 1, "1/8", "125.06", "125.06", "", {}});
    s.Rows.push_back({"Sons", 2, "7/8", "875.44", "437.72", "", {}});
    const std::string table = SettlementTable(s);
    // rfind starts just before the final newline, so it finds the newline that ends the line
    // before, and the substring is the Total line alone.
    const std::string last = table.substr(table.rfind('\n', table.size() - 2) + 1);
    // 125.06 + 875.44 gives 1,000.50 exactly.
    EXPECT_EQ(last, "Total" + std::string(24, ' ') + "1,000.50\n") << table;
}

// The widow's case above with one son, Ḥasan, dying before the division and
// leaving his mother Amina and his son Umar on his 4,37,500: the mother
// 1/6 (72,916.67 rounded from 72,916.666...), the son the residue 5/6
// (3,64,583.33). Built by hand: the final table merges Amina's two amounts
// (1,25,000 + 72,916.67 = 1,97,916.67), keeps the unnamed "Son 2" and
// leaves Ḥasan out; the total is the first net estate.
settlement::SuccessionResult HasanDiesBeforeTheDivision()
{
    settlement::SuccessionResult r;
    r.Ok = true;
    r.First.NetEstate = "1000000.00";
    r.First.CaseSettlement = WidowTwoSonsBrother();
    // The first case's first son is renamed so that the later deceased is a person of the first
    // case.
    r.First.CaseSettlement.Rows[1].Persons[0].Name = "\u1E24asan";
    settlement::SuccessionCase hasan;
    hasan.Deceased = "\u1E24asan";
    hasan.Inherited = "437500.00";
    hasan.NetEstate = "437500.00";
    hasan.CaseSettlement.NetEstate = "437500.00";
    // 72,916.67 + 3,64,583.33 = 4,37,500.00, the whole of what he inherited.
    hasan.CaseSettlement.Rows.push_back({"Mother", 1, "1/6", "72916.67", "72916.67", "", {{"Amina", "1/6", "72916.67"}}});
    hasan.CaseSettlement.Rows.push_back({"Sons", 1, "5/6", "364583.33", "364583.33", "", {{"Umar", "5/6", "364583.33"}}});
    r.Later.push_back(hasan);
    // 1,97,916.67 + 4,37,500.00 + 0.00 + 3,64,583.33 = 10,00,000.00, which equals Total; Ḥasan has
    // no entry.
    r.Final = {{"Amina", "197916.67", true}, {"Son 2", "437500.00", false}, {"Full brother 1", "0.00", false},
               {"Umar", "364583.33", true}};
    r.Total = "1000000.00";
    return r;
}

TEST(SettlementOutput, SuccessionAddsLaterCasesAndTheFinalTable)
{
    // Each final entry carries only amount and name, in result order; each later case nests its
    // own settlement.
    const nlohmann::json object = WithSuccession({{"netEstate", 1000000.0}}, HasanDiesBeforeTheDivision());
    const std::string text = WriteJson(object, true);
    EXPECT_NE(text.find(R"("final":[{"amount":"197916.67","name":"Amina"},{"amount":"437500.00","name":"Son 2"},)"
                        R"({"amount":"0.00","name":"Full brother 1"},{"amount":"364583.33","name":"Umar"}])"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("later":[{"deceased":"Ḥasan","inherited":"437500.00","netEstate":"437500.00",)"
                        R"("settlement":{"heirs":[{"amount":"72916.67","count":1,"heir":"Mother",)"),
              std::string::npos)
        << text;
    // The given netEstate stays a whole number and closes the outer object.
    EXPECT_NE(text.find(R"("netEstate":1000000})"), std::string::npos) << text;

    // The names are aligned by their characters: "Ḥasan" is five wide.
    EXPECT_EQ(SuccessionTables(HasanDiesBeforeTheDivision()),
              "The first deceased: net estate 10,00,000.00\n" + SettlementTable(WidowTwoSonsBrother()) +
                  "\n"
                  "\u1E24asan (died before the division): inherited 4,37,500.00, net estate 4,37,500.00\n"
                  "Heir    Count  Share         Each       Amount\n"
                  "----------------------------------------------\n"
                  "Mother      1    1/6    72,916.67    72,916.67\n"
                  "Sons        1    5/6  3,64,583.33  3,64,583.33\n"
                  "----------------------------------------------\n"
                  "Total                              4,37,500.00\n"
                  "\n"
                  "Final: what each living person receives\n"
                  "Name                  Amount\n"
                  "----------------------------\n"
                  "Amina            1,97,916.67\n"
                  "Son 2            4,37,500.00\n"
                  "Full brother 1          0.00\n"
                  "Umar             3,64,583.33\n"
                  "----------------------------\n"
                  "Total           10,00,000.00\n");
}

// A batch input line and the exact line expected for it.
struct BatchRow {
    const char* Input;
    const char* Output;
};

TEST(BatchLine, RejectedAndMalformedCasesGiveAnErrorLine)
{
    // Status 1 is for input that is rejected before any rule applies: syntax, shape, an unknown
    // key, a value type, a control character, or a key that does not fit the gender. Status 2
    // carries a rule's own message. The x-delimited raw strings are needed where the text contains
    // )".
    const std::vector<BatchRow> rows = {
        {"{\"Sons\": ", R"({"error":"malformed JSON","status":1})"},
        {"[1, 2]", R"({"error":"a case is one JSON object of case-file keys","status":1})"},
        {R"({"Sonz": 1})", R"({"error":"unknown key 'Sonz'","status":1})"},
        {R"({"Sons = 1\nFather": 1})", R"x({"error":"a key holds a control character (U+000A)","status":1})x"},
        {R"({"Sons = 1": 1})", R"({"error":"unknown key 'Sons = 1'","status":1})"},
        {R"({"Sons": [1]})", R"({"error":"the value of 'Sons' is neither a string nor a number","status":1})"},
        {R"({"DeceasedName": "A\nFather = 2"})", R"x({"error":"the value of 'DeceasedName' holds a control character (U+000A)","status":1})x"},
        {R"({"Gender": "Male", "Husband": 1})",
         R"x({"error":"the key 'Husband' does not fit a male deceased (use Wives, or Gender = Female)","status":1})x"},
        {R"({"Father": 2})", R"({"error":"For Father write 1 if alive, or 0 if dead.","status":2})"},
    };
    // Each call passes false as the second argument.
    for (const BatchRow& row : rows) EXPECT_EQ(BatchLine(row.Input, false), row.Output) << row.Input;
}

TEST(BatchLine, NumbersAndStringsAreTheTextOfTheBox)
{
    const std::string asNumbers = BatchLine(R"({"GrossEstate": 20000, "Sons": 2, "Wives": 1})", false);
    const std::string asStrings = BatchLine(R"({"GrossEstate": "20000", "Sons": "2", "Wives": "1"})", false);
    // A number and the same digits as a string give the same line.
    EXPECT_EQ(asNumbers, asStrings);
    // 20000 less the default expenses and debts leaves the net estate.
    EXPECT_EQ(asNumbers.find("\"error\""), std::string::npos) << asNumbers;
    // Each batch result is a single line.
    EXPECT_EQ(asNumbers.find('\n'), std::string::npos);
}

TEST(ForTerminal, ControlCharactersBecomeVisibleOnATerminalOnly)
{
    // The literal is split after the two-byte sequence so that "31m" is not read as part of the
    // hex escape.
    const std::string name = "Ali\x1b]0;owned\x07 \x1b[2J\xC2\x9B" "31m\tKhan\n\x7f";
    // On a terminal ESC shows as ^[, BEL as ^G, DEL as ^? and the two-byte C1 character as
    // <U+009B>, while tab and newline are kept.
    EXPECT_EQ(ForTerminal(name, true), "Ali^[]0;owned^G ^[[2J<U+009B>31m\tKhan\n^?");
    // Off a terminal the text comes back unchanged.
    EXPECT_EQ(ForTerminal(name, false), name);
    // Ordinary non-ASCII UTF-8 text is kept as it is, even on a terminal.
    EXPECT_EQ(ForTerminal("Zubair \xC3\xA9", true), "Zubair \xC3\xA9");
}

}  // namespace
}  // namespace qismora::app
