// The message boxes and file dialogs of the desktop program: every message is
// a modal QMessageBox titled "Qismora Inheritance"; file choices go through
// the standard Qt file dialogs; a file is handed to the desktop's viewer.
#pragma once

#include "case/dialogs.h"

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
    OpenOutcome OpenWithDesktop(const std::string& path) override;

private:
    static QWidget* DialogParent();
};

}  // namespace qismora::ui
