#include "ui/document_viewer.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>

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

}  // namespace qismora::ui
