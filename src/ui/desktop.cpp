#include "ui/desktop.h"

#include <QApplication>
#include <QLabel>

namespace qismora::ui {

int RunDesktop(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Qismora");
    QApplication::setApplicationName("Qismora");
    QLabel window("Qismora Inheritance");
    window.setWindowTitle("Qismora Inheritance");
    window.resize(640, 480);
    window.show();
    return app.exec();
}

}  // namespace qismora::ui
