// The smallest Qt Widgets program worth comparing qismora's start-up with:
// one window of the main window's size with one label, shown; the program
// ends on the first turn of the event loop after the window is on the
// screen, as qismora does under QISMORA_QUIT_WHEN_SHOWN=1.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>

#include "ui/quit_when_shown.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference window"));
    window.setFixedSize(762, 481);
    auto* label = new QLabel(QStringLiteral("One window"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.show();
    qismora::ui::QuitWhenShown(*window.windowHandle());
    return app.exec();
}
