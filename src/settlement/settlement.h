// The settlement: who gets what, exactly, per named person, to the paisa.
// Reads the engine's decisions (fractions, residuary flags, 'Aul or Radd
// state, residue weights), never the narrative texts; knows no Qt.
#pragma once

#include <cstdint>
#include <string>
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
    std::string Each;        // the per-person amount when all persons get the same, else the largest
    std::string ExcludedBy;  // "excluded by Sons" style text, empty unless excluded
    std::vector<Person> Persons;
};

struct Settlement {
    std::string NetEstate;  // "10000.00"
    bool Insolvent = false;
    std::vector<Row> Rows;
};

}  // namespace qismora::settlement
