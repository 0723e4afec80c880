// Successive deaths (munasakha): heirs who died after the first deceased and
// before the division. Each later deceased's estate is what he inherited in
// the earlier cases plus his own property; it goes through the same
// validation (the wills question and its legal third included) and the same
// law as any case, and has its own exact settlement. A final table adds up
// each living person's amounts over all the cases, merged by name.
#pragma once

#include <string>
#include <vector>

#include "case/case_file.h"
#include "settlement/settlement.h"

namespace qismora {
class Dialogs;
struct CaseSession;
}

namespace qismora::settlement {

// One deceased's case in the chain.
struct SuccessionCase {
    std::string Deceased;    // the first case's DeceasedName box; a later case's section name
    int Line = 0;            // the line of the section's "[Name]"; 0 for the first case
    std::string Inherited;   // what he inherited in the earlier cases, "5833.33"; "0.00" for the first
    std::string NetEstate;   // the estate his heirs share, as CaseSettlement.NetEstate
    Settlement CaseSettlement;
};

// One living person's total over all the cases.
struct FinalShare {
    // A name typed in the cases ("Amina"), the same person in every case
    // that gives it; else the caption of an unnamed person, which is never
    // merged: "Son 1" in the first case, "Wife 1 of Bilal" for an unnamed
    // heir of Bilal's case. A row without persons (a class-II residuary,
    // distant kindred, what is left undistributed) stands as its row's name
    // ("DistantKindred", "DistantKindred of Bilal").
    std::string Name;
    std::string Amount;  // "8166.67"
    bool Named = false;  // a typed name, merged over the cases
};

struct SuccessionResult {
    bool Ok = false;
    // What stopped the computation, naming the case: "the first case: ..."
    // or "line 8: the section [Bilal]: ..." (without "line N: " for a case
    // that has no line). Nothing else is filled then.
    std::string Error;
    // The case that validation refused (0 the first case, k the k-th later
    // one), its message in Error; -1 when no case was refused.
    int RefusedCase = -1;

    SuccessionCase First;
    std::vector<SuccessionCase> Later;  // in the order of death
    // Each living person's total, in the order they first appear (the first
    // case's table order, then the new persons of each later case). The
    // later deceased are not in it. The amounts add up exactly to Total:
    // the first net estate plus each later deceased's own net property
    // (gross less funeral expenses, debts and wills); a later estate that
    // its debts overwhelm goes to his creditors, inherited part included.
    std::vector<FinalShare> Final;
    std::string Total;
};

// The chain of a case file with sections: every case is validated and
// settled as a single case is (validation's messages and questions, the
// wills question of each case included, go to dialogs, which answer them;
// the command line answers as its --wills says). The cases are settled from
// the settlement's own run of the engine; no report file is written.
// Besides the cases validation refuses, the errors: a later deceased who
// inherits nothing and owns nothing; a section whose name no earlier
// settlement shows; two persons of one case shown under one name; a later
// deceased named as an heir after his death.
SuccessionResult ComputeSuccession(const CaseFileSections& file, Dialogs& dialogs);

// The same, the first case being a session already validated (the case
// window's, after its full report); its settlement is the one
// ComputeSettlement gives for it.
SuccessionResult ComputeSuccession(const CaseSession& first, const std::vector<LaterCase>& later,
                                   Dialogs& dialogs);

}  // namespace qismora::settlement
