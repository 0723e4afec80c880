// The result column of the case window: the results title, the explanation
// pane and the report pane in one place, the settlement views beside them
// after a full report, the share label, the full-report picture button, the
// caption-language selector, the execution count and the decorative
// pictures.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;
class QSplitter;

namespace qismora::ui {

class ActiveLabel;
class HoverButton;
class HoverPicture;
class LanguageSelector;
class SettlementViews;

class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPanel(QWidget* parent = nullptr);

    QLabel* title() const { return title_; }                    // Label2
    QPlainTextEdit* explanation() const { return explanation_; }  // Text2
    QPlainTextEdit* report() const { return report_; }           // Text3
    QLabel* share() const { return share_; }                    // Label3
    HoverButton* fullReport() const { return fullReport_; }      // FullReportxx
    LanguageSelector* languages() const { return languages_; }
    ActiveLabel* executionCount() const { return executionCount_; }  // Label13
    HoverPicture* decoration(int i) const { return decorations_[i]; }
    // "Who gets what", the division chart and the family tree: beside the
    // panes when the column is wide, below them when it is narrow.
    SettlementViews* settlement() const { return settlement_; }
    QSplitter* split() const { return split_; }
    void showSettlement(bool shown);

    // Shows a pane text (lines ending in CR LF) without moving the view when
    // the text is unchanged.
    static void ShowPaneText(QPlainTextEdit* pane, const QString& text);
    // Black or red text on white.
    static void SetPaneColour(QPlainTextEdit* pane, const QColor& colour);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSettlement(bool resize);

    QLabel* title_ = nullptr;
    QPlainTextEdit* explanation_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QLabel* share_ = nullptr;
    HoverButton* fullReport_ = nullptr;
    LanguageSelector* languages_ = nullptr;
    ActiveLabel* executionCount_ = nullptr;
    std::array<HoverPicture*, 3> decorations_{};
    SettlementViews* settlement_ = nullptr;
    QSplitter* split_ = nullptr;
};

}  // namespace qismora::ui
