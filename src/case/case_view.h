// What the engine writes instead of the case window's widgets. Commands write
// it; the window shows it after each command.
#pragma once

#include <optional>
#include <string>

namespace qismora {

enum class PaneColour { Black, Red };

struct CaseView {
    std::string Label2 = "PROGRAM EXECUTION RESULTS";  // results title
    std::string Text2;                                  // explanation pane
    std::string Text3;                                  // narrative (report) pane
    bool Text3Visible = false;
    std::string Label3 = "SHARE";                       // share label
    std::string ExecutionCountCaption = "0";            // Label13
    std::string StatusPanel1 = "Vazoz's/ Inheritance as per Muslim law";
    PaneColour Colour = PaneColour::Black;             // text colour of Text2 and Text3
    std::optional<int> FocusSlot;                       // a box that should take the focus
    std::string HeirFrameCaption;                       // Frame1's caption
    std::string SpouseCaption = "Wives";                // Label1(1)
};

}  // namespace qismora
