// The result of a case as a document to print, to export as PDF and to copy:
// the settlement table and the division chart first, then the three steps
// of the full report; every page has a header with the deceased's name and
// the date, and its number. Laid out once with QTextDocument, so printing
// and the PDF are the same pages; Urdu and Arabic terms are set in the Noto
// Naskh face.
#pragma once

#include <QDate>
#include <QString>

#include <memory>
#include <string>

#include "settlement/settlement.h"
#include "ui/caption_language.h"

class QMimeData;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;

namespace qismora::ui {

struct ResultDocumentContent {
    settlement::Settlement Settlement;
    CaptionLanguage Language = CaptionLanguage::Urdu;
    QString DeceasedName;
    QDate Date;          // shown in the page header
    QString ReportText;  // the full report (steps 1 to 3), lines ending in LF or CR LF
};

// The document's text, not yet paginated (for a look or a test).
std::unique_ptr<QTextDocument> BuildResultDocument(const ResultDocumentContent& content);

// Lays the document out on the pages of a printer or a PDF writer, with the
// page header and the page numbers. False when the device cannot be painted.
bool PaintResultDocument(const ResultDocumentContent& content, QPagedPaintDevice* device);

// Shows the print dialog and prints the document on the printer chosen.
// False when the dialog was cancelled or printing failed.
bool PrintResult(QWidget* parent, const ResultDocumentContent& content);
bool PrintResultTo(QPrinter* printer, const ResultDocumentContent& content);

// Writes the document as PDF. The file is written beside its target and
// renamed into place, so a failure leaves nothing half-written; the error
// then names the folder.
bool WriteResultPdf(const QString& path, const ResultDocumentContent& content, QString* error);

// The settlement table as plain text and as HTML, and that pair put on the
// clipboard (Copy result).
QMimeData* SettlementMimeData(const settlement::Settlement& settlement, CaptionLanguage language);
void CopySettlementToClipboard(const settlement::Settlement& settlement, CaptionLanguage language);

// `qismora --pdf CASE OUT.pdf`: reads the case file, runs the full report as
// the command line does, computes the settlement and writes the result
// document. Needs no display (starts an offscreen application when none is
// running; a Qt Core application already running cannot draw, and gives 1).
// Returns 0 when written, 1 when the case file, the run or the PDF failed,
// 2 when the case was rejected by the validation; messages go to standard error.
int WriteResultPdfForCaseFile(const std::string& casePath, const std::string& outPath, bool acceptWills);

}  // namespace qismora::ui
