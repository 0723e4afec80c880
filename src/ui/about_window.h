// The program information window, reached from the "About" menus of the
// main window and the case window.
#pragma once

#include <QDialog>

namespace qismora::ui {

class ProgramInformation : public QDialog {
    Q_OBJECT

public:
    explicit ProgramInformation(QWidget* parent = nullptr);
};

}  // namespace qismora::ui
