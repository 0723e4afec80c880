// The seam for modal messages and the user's file choices. The window shows
// message boxes titled "Qismora Inheritance"; the command line writes to
// standard error with fixed answers; tests script the answers and record
// every message.
#pragma once

#include <optional>
#include <string>

namespace qismora {

inline constexpr const char* ProgramTitle = "Qismora Inheritance";

enum class MessageIcon { None, Information, Exclamation, Critical };
// SaveDiscardCancel asks whether to save a changed case before it is set
// aside; its answers are Yes (Save), No (Discard) and Cancel.
enum class MessageButtons { Ok, YesNo, YesNoCancel, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// What the desktop's "open" action reported for a file.
enum class OpenOutcome { Opened, FileNotFound, NoAssociation, OtherFailure };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer Message(const std::string& text, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;

    // The save dialog: initial folder, suggested name, one filter
    // ("All Text Files (*.txt)" for "*.txt"). The chosen full path, or
    // nothing when the user cancelled.
    virtual std::optional<std::string> AskSaveFile(const std::string& folder, const std::string& suggestedName,
                                                   const std::string& filterName, const std::string& pattern)
    {
        (void)folder; (void)suggestedName; (void)filterName; (void)pattern;
        return std::nullopt;
    }

    // The open dialog; the chosen full path or nothing.
    virtual std::optional<std::string> AskOpenFile(const std::string& folder, const std::string& filterName,
                                                   const std::string& pattern)
    {
        (void)folder; (void)filterName; (void)pattern;
        return std::nullopt;
    }

    // Hand a file to the desktop's viewer for its type.
    virtual OpenOutcome OpenWithDesktop(const std::string& path)
    {
        (void)path;
        return OpenOutcome::OtherFailure;
    }
};

}  // namespace qismora
