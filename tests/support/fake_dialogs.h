// A scripted stand-in for the message boxes: records every message with its
// icon and buttons, and answers questions from a queue (No when the queue is
// empty). Used by the engine tests and the window tests alike.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "case/clock.h"
#include "case/dialogs.h"

namespace qismora::testing {

struct RecordedMessage {
    std::string Text;
    MessageIcon Icon;
    MessageButtons Buttons;
};

class FakeDialogs : public Dialogs {
public:
    MessageAnswer Message(const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        Messages.push_back({text, icon, buttons});
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        if (Answers.empty()) return MessageAnswer::No;
        const MessageAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::optional<std::string> AskSaveFile(const std::string& folder, const std::string& suggestedName,
                                           const std::string& filterName, const std::string& pattern) override
    {
        SaveRequests.push_back({folder, suggestedName, filterName, pattern});
        return SaveChoice;
    }

    std::optional<std::string> AskOpenFile(const std::string& folder, const std::string& filterName,
                                           const std::string& pattern) override
    {
        OpenRequests.push_back({folder, "", filterName, pattern});
        return OpenChoice;
    }

    OpenOutcome OpenWithDesktop(const std::string& path) override
    {
        OpenedPaths.push_back(path);
        return DesktopOutcome;
    }

    struct FileRequest {
        std::string Folder, SuggestedName, FilterName, Pattern;
    };

    std::vector<RecordedMessage> Messages;
    std::deque<MessageAnswer> Answers;
    std::optional<std::string> SaveChoice;
    std::optional<std::string> OpenChoice;
    OpenOutcome DesktopOutcome = OpenOutcome::Opened;
    std::vector<FileRequest> SaveRequests;
    std::vector<FileRequest> OpenRequests;
    std::vector<std::string> OpenedPaths;
};

// A clock that always reads the same moment: 05/03/2026, 14:07:09.
inline ClockReading FixedClock() { return ClockReading{2026, 3, 5, 14, 7, 9}; }

}  // namespace qismora::testing
