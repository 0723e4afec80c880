#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace qismora::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// "All Text Files (*.txt)" already names its pattern; a bare name gets it added.
QString DialogFilter(const std::string& filterName, const std::string& pattern)
{
    const QString name = FromUtf8(filterName);
    const QString glob = FromUtf8(pattern);
    if (glob.isEmpty() || name.contains(QLatin1Char('(') + glob + QLatin1Char(')'))) return name;
    return name + QStringLiteral(" (") + glob + QLatin1Char(')');
}

std::optional<std::string> Chosen(const QString& path)
{
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

}  // namespace

QWidget* QtDialogs::DialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

MessageAnswer QtDialogs::Message(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    // The texts end their lines with CR LF; the box wants plain line feeds.
    QString shown = FromUtf8(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(BoxIcon(icon), QString::fromLatin1(ProgramTitle), shown, BoxButtons(buttons), DialogParent());
    box.setTextFormat(Qt::PlainText);
    if (buttons != MessageButtons::Ok) box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
    }
    // Closing a question box without a button counts as its escape answer.
    if (buttons == MessageButtons::YesNoCancel) return MessageAnswer::Cancel;
    if (buttons == MessageButtons::YesNo) return MessageAnswer::No;
    return MessageAnswer::Ok;
}

std::optional<std::string> QtDialogs::AskSaveFile(const std::string& folder, const std::string& suggestedName,
                                                  const std::string& filterName, const std::string& pattern)
{
    const QString start = QDir(FromUtf8(folder)).filePath(FromUtf8(suggestedName));
    // The program asks its own replace question, so the dialog must not ask one.
    return Chosen(QFileDialog::getSaveFileName(DialogParent(), QStringLiteral("Save Results"), start,
                                               DialogFilter(filterName, pattern), nullptr,
                                               QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> QtDialogs::AskOpenFile(const std::string& folder, const std::string& filterName,
                                                  const std::string& pattern)
{
    return Chosen(QFileDialog::getOpenFileName(DialogParent(), QStringLiteral("Open Result"), FromUtf8(folder),
                                               DialogFilter(filterName, pattern)));
}

OpenOutcome QtDialogs::OpenWithDesktop(const std::string& path)
{
    const QString file = FromUtf8(path);
    if (!QFileInfo(file).isFile()) return OpenOutcome::FileNotFound;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()))
               ? OpenOutcome::Opened
               : OpenOutcome::NoAssociation;
}

}  // namespace qismora::ui
