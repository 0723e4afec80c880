// The entry point of the windows module: the executable loads this module
// only when it starts the desktop calculator.
#include "ui/desktop.h"
#include "ui/result_document.h"

extern "C" __attribute__((visibility("default"))) int QismoraRunDesktop(int argc, char** argv)
{
    return qismora::ui::RunDesktop(argc, argv);
}

// `qismora --pdf CASE OUT.pdf`: the result document, written without a display.
extern "C" __attribute__((visibility("default"))) int QismoraWritePdf(const char* casePath, const char* outPath, int acceptWills)
{
    return qismora::ui::WriteResultPdfForCaseFile(casePath, outPath, acceptWills != 0);
}
