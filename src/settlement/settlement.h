// The settlement: who gets what, exactly, per named person, to the paisa.
// Reads the engine's decisions (fractions, residuary flags, 'Aul or Radd
// state, residue weights), never the narrative texts; knows no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qismora {
struct CaseSession;
}

namespace qismora::settlement {

struct Person {
    std::string Name;    // typed name, or "Son 1", "Son 2", ...
    std::string Share;   // reduced fraction of the net estate, "7/16"
    std::string Amount;  // rupees with exactly two decimals, "4375.00"
};

struct Row {
    std::string Heir;        // the distribution row's name: "Sons", "TrueGrandmothers", "DistantKindred", ...
    int Count = 0;
    std::string Share;       // reduced fraction of the net estate, "0/1" when excluded
    std::string Amount;      // "8750.00"
    std::string Each;        // the per-person amount when all persons get the same, else the largest;
                             // empty for a row without persons (class-II residuary, distant kindred)
    // Why a counted heir takes nothing: "excluded by Sons" (the nearest heir
    // present who shuts the kind out), or "nothing left after the sharers"
    // for a residuary whom the fixed shares leave nothing. Empty otherwise.
    std::string ExcludedBy;
    std::vector<Person> Persons;
};

struct Settlement {
    // The net estate shared out: "10000.00". An insolvent estate shares out
    // nothing and shows "0.00" here; its shortfall is in Deficit.
    std::string NetEstate;
    bool Insolvent = false;
    std::string Deficit;  // "500.00" when insolvent, else empty
    std::vector<Row> Rows;

    // The engine's decisions were taken from a run of its own on the same
    // heirs with a small nominal estate (the case's own run had stopped, was
    // not made, or its estate was not usable for them).
    bool FromNominalRun = false;
    // That run was stopped or rejected: the message it gave, else empty. The
    // rows are then empty when no decision could be read.
    std::string DecisionFailure;
};

// Which run the decisions come from: the case's own full report where it ran
// through (Automatic), or always a run of the settlement's own (Nominal).
enum class DecisionSource { Automatic, Nominal };

// The settlement of the case, after CreateSaveFullReport has run on the
// session (through, or stopped by a failure). Shares never depend on the
// size of the estate.
Settlement ComputeSettlement(const CaseSession& s, DecisionSource source = DecisionSource::Automatic);

// The input box of a row's heir kind ("Sons" -> the sons' box), or -1 for
// rows without a box of their own (the true grandmothers of five boxes, the
// class-II residuary, distant kindred, what stays undistributed).
int HeirSlotOfRow(std::string_view heir);

// "437500.00" -> "4,37,500.00": Indian digit grouping (the last three digits,
// then pairs), the sign and the decimals kept.
std::string GroupIndian(const std::string& amount);

// The caption of one unnamed person of a distribution row, "Son 2",
// "Wife 1", "Husband", "Full brother 3".
std::string PersonCaption(const std::string& heir, int index, int count);

}  // namespace qismora::settlement
