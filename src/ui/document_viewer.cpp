#include "ui/document_viewer.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace qismora::ui {

namespace {

// Beside the module or program that holds this code: lib/qismora once
// installed, <build>/src in the build tree. QISMORA_DOCUMENTS_MODULE names
// another file (the window tests, whose programs lie elsewhere).
QismoraCreateDocumentViewerFunction* LoadDocumentsModule()
{
    QByteArray path = qgetenv("QISMORA_DOCUMENTS_MODULE");
    if (path.isEmpty()) {
        Dl_info self{};
        if (dladdr(reinterpret_cast<void*>(&LoadDocumentsModule), &self) == 0 || !self.dli_fname) return nullptr;
        path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath().toLocal8Bit() + "/qismora-documents.so";
    }
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        qDebug("The document viewer could not be loaded: %s", dlerror());
        return nullptr;
    }
    auto* create = reinterpret_cast<QismoraCreateDocumentViewerFunction*>(dlsym(module, "QismoraCreateDocumentViewer"));
    if (!create) qDebug("The document viewer module %s has no entry point", path.constData());
    return create;
}

}  // namespace

DocumentViewer* DocumentViewer::Create()
{
    static QismoraCreateDocumentViewerFunction* const create = LoadDocumentsModule();
    return create ? create() : nullptr;
}

void DocumentViewer::PlaceOver(const QWidget* anchor)
{
    const QScreen* screen = anchor && anchor->isVisible() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // Room for the title bar and the frame the window manager adds.
    const QMargins frame(8, 36, 8, 8);
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size(std::min(820, room.width()), std::min(900, room.height()));
    resize(size);
    const QPoint centre = anchor && anchor->isVisible() ? anchor->frameGeometry().center() : available.center();
    QRect placed(QPoint(0, 0), size.grownBy(frame));
    placed.moveCenter(centre);
    // Kept inside the available screen.
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
    move(placed.topLeft());  // the frame's top left corner
}

}  // namespace qismora::ui
