// 'Aul and Radd: when the fixed shares exceed the estate every sharer is
// reduced in the same proportion; when a residue is left and no residuary
// lives, it returns to the sharers other than the spouses in proportion to
// their shares.
#include "case/footer.h"
#include "case/numbers.h"
#include "distribution/distribution.h"
#include "distribution/sharer_rows.h"
#include "rules/notation.h"

namespace qismora {

const char* const NoQuranicSharerMessage =
    "No Quranic Sharer is present, the Residue will go to Distant Kindred, if any.\r\n"
    "In case, there is no any Distant Kindred then only it will go to the Sharer.";

void ApplyAulRadd(CaseSession& s)
{
    DistributionState& d = s.Dist;
    if (d.TotalSharesAmount == 0) return;
    try {
        d.AulRaddMultiplier = DivideChecked(d.ResidueAmount, d.TotalSharesAmount) + 1;
        d.RaddNonSpouseMultiplier = DivideChecked(d.ResidueAmount, d.NonSpouseSharesAmount) + 1;
        AdjustFractionsForAulRadd(s);
        WriteAulRaddReport(s);
        const bool aul = d.ResidueAmount < 0;
        s.View.Text3 = (aul ? d.AulReportText : d.RaddReportText) + CRLF + CRLF + FooterText(s.Now());
        s.View.Label2 = aul ? "AUL DOCTRINE APPLIED" : "RADD DOCTRINE APPLIED";
    } catch (const RuntimeFailure& failure) {
        // Only a division by zero is told; any other failure ends the command.
        if (failure.Kind() == FailureNumber::DivisionByZero)
            s.Message(NoQuranicSharerMessage, MessageIcon::Critical);
    }
}

void WriteAulRaddReport(CaseSession& s)
{
    DistributionState& d = s.Dist;
    const ShareTable& t = s.Shares;
    const double r = d.ResidueAmount;

    d.SharerLines.clear();
    const auto append = [&](const SharerRow& row, double m) {
        const int g = Index(row.Group);
        const double amount = t.ShareAmount[g];
        d.SharerLines += std::string(row.Label) + row.Count + ") = " + money(amount * m) + " (" + money(amount) +
                         ")" + " (" + count(t.ShareNumerator[g]) + "/" + count(t.ShareDenominator[g]) + ")" + CRLF;
    };

    // The spouses are reduced under 'Aul and keep their share under Radd.
    if (r < 0) {
        for (const SharerRow& row : SpouseRows(s)) append(row, d.AulRaddMultiplier);
    } else if (r > 0) {
        for (const SharerRow& row : SpouseRows(s)) append(row, 1.0);
        d.AulRaddMultiplier = d.RaddNonSpouseMultiplier;
    }
    for (const SharerRow& row : OtherSharerRows(s, SharerListing::AulRadd)) append(row, d.AulRaddMultiplier);
    if (d.SharerLines.empty()) d.SharerLines = std::string("NO Quranic Heir Found") + CRLF;

    const std::string& name = s.Boxes.Text[HeirSlot::DeceasedName];
    const std::string tail = "Net Estate Wealth = " + money(s.NetEstate()) + CRLF + CRLF +
                             "QURANIC SHARERS (Zawil-Farooz):" + CRLF + d.SharerLines + CRLF + "TOTAL Q-Shares = " +
                             money(d.TotalSharesAmount + r) + " (" + money(d.TotalSharesAmount) + ")" + CRLF +
                             "RESIDUE (Balance) = 0  (" + money(r) + ")" + CRLF + CRLF;

    // The two texts differ only in the doctrine's name and in "are"/"is".
    const auto text = [&](const char* doctrine, const char* verb) {
        return "The numbers shown within first brackets are the number of such Quranic Heirs left "
               "ALIVE by the deceased  " +
               name + ". The distribution of Gross Estate left by the deceased AMONG Quranic heirs only " + verb +
               " shown below, because there is no Residuary (Asaba') ALIVE, the method of '" + doctrine +
               "' doctrine has been applied. The value inside the second bracket indicates the share before "
               "applying '" +
               doctrine +
               "' doctrine, while value within the third brackets indicates per unit share after applying '" +
               doctrine +
               "'. The distribution of Gross Estate left by the deceased AMONG Quranic heirs will be as under:" +
               CRLF + CRLF + tail;
    };
    d.AulReportText = text("Aul", "are");
    d.RaddReportText = text("Radd", "is");
}

}  // namespace qismora
