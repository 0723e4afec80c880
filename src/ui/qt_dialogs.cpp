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
    case MessageButtons::SaveDiscardCancel: return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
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

// The file dialogs' titles: results by default, cases and PDF documents by
// their patterns.
QString DialogTitle(const std::string& pattern, bool saving)
{
    const QString glob = FromUtf8(pattern);
    if (glob.contains(QStringLiteral(".qismora"))) return saving ? QStringLiteral("Save Case") : QStringLiteral("Open Case");
    if (glob.contains(QStringLiteral(".pdf"))) return QStringLiteral("Export PDF");
    return saving ? QStringLiteral("Save Results") : QStringLiteral("Open Result");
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

QString QtDialogs::BoxText(const std::string& text)
{
    // The texts end their lines with CR LF; the box wants plain line feeds.
    QString shown = FromUtf8(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (qsizetype at = shown.indexOf(QLatin1Char('\n')); at >= 0; at = shown.indexOf(QLatin1Char('\n'), at + 1)) {
        const bool single = at > 0 && shown[at - 1] != QLatin1Char('\n') && at + 1 < shown.size() &&
                            shown[at + 1] != QLatin1Char('\n');
        if (single && shown[at + 1].isLower()) shown[at] = QLatin1Char(' ');
    }
    return shown;
}

MessageAnswer QtDialogs::Message(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    if (beforeMessage_) beforeMessage_();
    if (inCommand_ && buttons == MessageButtons::YesNo) {
        if (const auto asked = answers_.find(text); asked != answers_.end()) return asked->second;
    }
    if (inCommand_ && buttons == MessageButtons::Ok && !notices_.emplace(text, icon).second) return MessageAnswer::Ok;
    QMessageBox box(BoxIcon(icon), QString::fromLatin1(ProgramTitle), BoxText(text), BoxButtons(buttons),
                    DialogParent());
    box.setTextFormat(Qt::PlainText);
    // The only Yes/No question is whether the heirs agree to wills beyond
    // the legal third; No, keeping them at the third, is the safe answer.
    if (buttons == MessageButtons::YesNo) box.setDefaultButton(QMessageBox::No);
    if (buttons == MessageButtons::YesNoCancel) box.setDefaultButton(QMessageBox::Yes);
    if (buttons == MessageButtons::SaveDiscardCancel) box.setDefaultButton(QMessageBox::Save);
    MessageAnswer answer = MessageAnswer::Ok;
    switch (box.exec()) {
    case QMessageBox::Yes:
    case QMessageBox::Save: answer = MessageAnswer::Yes; break;
    case QMessageBox::No:
    case QMessageBox::Discard: answer = MessageAnswer::No; break;
    case QMessageBox::Cancel: answer = MessageAnswer::Cancel; break;
    default:
        // Closing a question box without a button counts as its escape answer.
        if (buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::SaveDiscardCancel)
            answer = MessageAnswer::Cancel;
        if (buttons == MessageButtons::YesNo) answer = MessageAnswer::No;
        break;
    }
    if (inCommand_ && buttons == MessageButtons::YesNo) answers_[text] = answer;
    return answer;
}

std::string QtDialogs::WithExtension(const std::string& name, const std::string& pattern, bool keepOwn)
{
    // "*.txt" gives ".txt"; a pattern without one leaves the name alone.
    const QString glob = FromUtf8(pattern);
    if (!glob.startsWith(QStringLiteral("*.")) || glob.size() < 3) return name;
    const QString extension = glob.mid(1);
    QString file = FromUtf8(name);
    if (file.isEmpty() || file.endsWith(extension, Qt::CaseInsensitive)) return name;
    if (keepOwn && !QFileInfo(file).suffix().isEmpty()) return name;
    // The whole name stays within the 255 bytes a file name may have.
    QByteArray bytes = file.toUtf8();
    const qsizetype room = 255 - extension.toUtf8().size();
    if (bytes.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
        bytes.truncate(cut);
        file = QString::fromUtf8(bytes);
    }
    return (file + extension).toStdString();
}

std::optional<std::string> QtDialogs::AskSaveFile(const std::string& folder, const std::string& suggestedName,
                                                  const std::string& filterName, const std::string& pattern)
{
    const QString start = QDir(FromUtf8(folder)).filePath(FromUtf8(WithExtension(suggestedName, pattern, false)));
    // The program asks its own replace question, so the dialog must not ask one.
    const QString chosen = QFileDialog::getSaveFileName(DialogParent(), DialogTitle(pattern, true), start,
                                                        DialogFilter(filterName, pattern), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return std::nullopt;
    // A name typed without an extension is saved as a text file, so that
    // the open dialog lists it again.
    const QFileInfo typed(chosen);
    if (typed.fileName().isEmpty()) return Chosen(chosen);
    return Chosen(typed.dir().filePath(FromUtf8(WithExtension(typed.fileName().toStdString(), pattern, true))));
}

std::optional<std::string> QtDialogs::AskOpenFile(const std::string& folder, const std::string& filterName,
                                                  const std::string& pattern)
{
    return Chosen(QFileDialog::getOpenFileName(DialogParent(), DialogTitle(pattern, false), FromUtf8(folder),
                                               DialogFilter(filterName, pattern)));
}

OpenOutcome QtDialogs::OpenWithDesktop(const std::string& path)
{
    const QString file = FromUtf8(path);
    const QFileInfo info(file);
    if (!info.isFile()) return OpenOutcome::FileNotFound;
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))) return OpenOutcome::Opened;
    // A saved result that no program could show: say so rather than nothing.
    if (info.suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0)
        Message("No program to show text files was found on this computer. The result is saved in\r\n" +
                    QDir::toNativeSeparators(info.absoluteFilePath()).toStdString() +
                    "\r\nOpen it with any text editor.",
                MessageIcon::Exclamation);
    return OpenOutcome::NoAssociation;
}

}  // namespace qismora::ui
