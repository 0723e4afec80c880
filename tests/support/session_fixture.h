// A case session with scripted dialogs and a fixed clock, loaded as the
// case window loads it (default box texts, gender Male, catalogue built).
#pragma once

#include <string>

#include "case/flow.h"
#include "case/session.h"
#include "support/fake_dialogs.h"

namespace qismora::testing {

struct SessionFixture {
    FakeDialogs Dialogs;
    CaseSession Session{Dialogs, FixedClock};

    SessionFixture() { LoadCaseWindow(Session); }

    // Type a text into a box.
    void Type(int slot, const std::string& text) { Session.Boxes.Text[slot] = text; }
    // The last message shown, or empty.
    std::string LastMessage() const { return Dialogs.Messages.empty() ? "" : Dialogs.Messages.back().Text; }
};

}  // namespace qismora::testing
