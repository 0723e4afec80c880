// The message boxes and file dialogs of the desktop program: every message is
// a modal QMessageBox titled "Qismora Inheritance"; file choices go through
// the standard Qt file dialogs; a file is handed to the desktop's viewer.
//
// The window that runs a command hands over a refresher, so that each
// message stands over a window that already shows what the command did
// before it; and brackets each command, so that what a command says twice
// in the same words (the case is validated more than once in a command) is
// shown once: a notice is not repeated, and a question (the wills question)
// gets its first answer again without a box.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>

#include "case/dialogs.h"

class QString;
class QWidget;

namespace qismora::ui {

class QtDialogs : public qismora::Dialogs {
public:
    MessageAnswer Message(const std::string& text, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok) override;

    std::optional<std::string> AskSaveFile(const std::string& folder, const std::string& suggestedName,
                                           const std::string& filterName, const std::string& pattern) override;

    std::optional<std::string> AskOpenFile(const std::string& folder, const std::string& filterName,
                                           const std::string& pattern) override;

    // A file that does not exist is FileNotFound; a file the desktop could not
    // hand to any program is NoAssociation.
    // When the desktop has no viewer for a saved result (a text file), the
    // user is told so.
    OpenOutcome OpenWithDesktop(const std::string& path) override;

    // Called before every message box; empty for none.
    void SetBeforeMessage(std::function<void()> refresh) { beforeMessage_ = std::move(refresh); }

    // One command from its start to its end: a Yes/No question asked again
    // with the same words gets the first answer without a box, and a notice
    // shown again with the same words and icon is not shown again.
    void BeginCommand() { inCommand_ = true; answers_.clear(); notices_.clear(); }
    void EndCommand() { inCommand_ = false; answers_.clear(); notices_.clear(); }

    // The text as the box shows it: CR LF as line feeds, and a line break
    // inside a sentence (the next line goes on in lower case) as a blank,
    // so that the box wraps the sentence itself. Paragraph breaks stay.
    static QString BoxText(const std::string& text);

    // The name the save dialog offers ends in the pattern's extension
    // (".txt" for "*.txt"); so does a name typed without an extension, while
    // a typed name with an extension of its own (keepOwn) keeps it.
    static std::string WithExtension(const std::string& name, const std::string& pattern, bool keepOwn);

private:
    static QWidget* DialogParent();

    std::function<void()> beforeMessage_;
    bool inCommand_ = false;
    std::map<std::string, MessageAnswer> answers_;
    std::set<std::pair<std::string, MessageIcon>> notices_;
};

}  // namespace qismora::ui
