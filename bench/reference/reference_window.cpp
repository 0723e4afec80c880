// The smallest Qt Widgets program worth comparing qismora's start-up with:
// one window of the main window's size with one label, shown, and the
// program ends on the first turn of the event loop after the window is on
// the screen (exposed and painted), as qismora does under
// QISMORA_QUIT_WHEN_SHOWN=1.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

namespace {

class QuitWhenExposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

}  // namespace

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
    window.windowHandle()->installEventFilter(new QuitWhenExposed(&window));
    return app.exec();
}
