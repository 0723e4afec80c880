/*
 * Builds the modal About dialog: the emblem beside the program name and the version from the
 * QISMORA_VERSION build macro, then a wrapped description and an OK button that accepts the
 * dialog. The nested layouts are fixed to their contents' size, so the dialog can't be resized and
 * its width follows the 400-pixel text.
 */
#include "ui/about_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QIcon>
#include <QVBoxLayout>

#include "ui/program_paths.h"

namespace qismora::ui {

ProgramInformation::ProgramInformation(QWidget* parent) : QDialog(parent)
{
    LoadMainPictures();
    setObjectName(QStringLiteral("ProgramInformation"));
    setWindowTitle(QStringLiteral("About Qismora"));
    setModal(true);

    auto* emblem = new QLabel(this);
    // The SVG is drawn at the dialog's device pixel ratio: on a screen with ratio 2 it becomes
    // 144x144 device pixels shown in the 72x72 logical size, so it stays sharp.
    emblem->setPixmap(QIcon(QStringLiteral(":/main/emblem.svg")).pixmap(QSize(72, 72), devicePixelRatioF()));
    emblem->setFixedSize(72, 72);
    emblem->setAccessibleName(QStringLiteral("Qismora emblem"));

    auto* name = new QLabel(QStringLiteral("Qismora"), this);
    QFont nameFont = name->font();
    // Doubles the label's default point size, for example 9 pt to 18 pt, before making it bold.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.0);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: #1b4d2b;"));
    name->setAccessibleName(QStringLiteral("Program name"));

    auto* version = new QLabel(QStringLiteral("Version ") + QStringLiteral(QISMORA_VERSION), this);
    version->setObjectName(QStringLiteral("VersionLabel"));
    version->setAccessibleName(QStringLiteral("Version"));

    auto* text = new QLabel(
        QStringLiteral("Qismora divides the estate of a deceased Muslim among the legal heirs under the "
                       "Islamic law of inheritance as it is applied in Indian Muslim personal law.\n\n"
                       "Describe a case in the case window: the deceased, the estate, the funeral "
                       "expenses, debts and wills, and the heirs who are alive. Qismora works out the "
                       "Quranic shares, the residuaries, 'Aul and Radd and the distant kindred, and "
                       "explains every step with the rule it applies.\n\n"
                       "The reference documents of the Laws & Rules and History menus introduce the law "
                       "itself. The results are a help for study and for checking; for a real estate, "
                       "consult a scholar of the law."),
        this);
    text->setWordWrap(true);
    // Word wrap at a fixed width gives the label a height for that width, and that width sets the
    // dialog's width.
    text->setFixedWidth(400);
    text->setAccessibleName(QStringLiteral("About the program"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->addWidget(name);
    titles->addWidget(version);
    header->addWidget(emblem);
    header->addLayout(titles, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog take exactly its layout's size hint and keeps the user from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace qismora::ui
