// The settlement shown three ways beside the report: the "Who gets what"
// table, the "Division chart" and the "Family tree". All three follow one
// SettlementModel, so a new settlement (or caption language) updates them
// together.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/settlement_model.h"

class QChart;
class QChartView;
class QLabel;
class QTreeView;

namespace qismora::ui {

// The colours of the kinds of heirs, legible on light and dark windows
// (light fills with dark text, dark outlines).
QColor KindFill(HeirKind kind);
QString KindCaption(HeirKind kind);

// The division chart of a settlement drawn on an image, without a window
// (for the result document). Needs a QApplication.
QImage RenderDivisionChart(const settlement::Settlement& settlement, CaptionLanguage language, const QSize& size);

// A pie of the rows that take something, one slice per row, labelled with
// the heir's caption and amount. Accessible name "Division chart".
class DivisionChart : public QWidget {
    Q_OBJECT
public:
    explicit DivisionChart(SettlementModel* model, QWidget* parent = nullptr);

    QChart* chart() const { return chart_; }
    // The title and the slices' captions and amounts under the pie; they
    // wrap, where the chart's own legend would cut them short.
    QLabel* legend() const { return legend_; }
    // The slices shown: heir row names in settlement order.
    QStringList sliceHeirs() const { return sliceHeirs_; }
    // The chart drawn on an image of the given size (for the result document).
    QImage render(const QSize& size) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();

    SettlementModel* model_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLabel* legend_ = nullptr;
    QStringList sliceHeirs_;
};

// The heirs present drawn around the deceased: the spouse beside, the
// ascendants above, the descendants below, the brothers and sisters at the
// side, the class-II heirs and the distant kindred further out. Each box is
// coloured by the kind of its heirs and shows each person's share.
// Accessible name "Family tree".
class FamilyTree : public QWidget {
    Q_OBJECT
public:
    explicit FamilyTree(SettlementModel* model, QWidget* parent = nullptr);

    struct Node {
        int Row = -1;        // the settlement row, -1 for the deceased
        QString Caption;     // the heir's caption
        QStringList Lines;   // the persons and their shares
        HeirKind Kind = HeirKind::Other;
        int Generation = 0;  // -3 .. 3: above is negative
        int Column = 0;      // side: negative left, positive right
        QRectF Box;          // laid out for the widget's size
    };
    // The boxes as last laid out (the deceased first).
    const std::vector<Node>& nodes() const { return nodes_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void layoutNodes();

    SettlementModel* model_;
    std::vector<Node> nodes_;
    // The picture is laid out on a canvas at least as large as its boxes
    // and legend need, and drawn scaled down to the widget when larger.
    QSizeF canvas_;
    double scale_ = 1.0;
    double legendTop_ = 0;
};

// The three views in one widget for the case window: the table above, the
// chart and the family tree below it side by side.
class SettlementViews : public QWidget {
    Q_OBJECT
public:
    explicit SettlementViews(QWidget* parent = nullptr);

    // The one setter: all three views show this settlement.
    void setSettlement(const settlement::Settlement& settlement, std::vector<HeirKind> kinds = {});
    void setCaptionLanguage(CaptionLanguage language);

    SettlementModel* model() const { return model_; }
    QTreeView* table() const { return table_; }  // "Who gets what"
    DivisionChart* chart() const { return chart_; }
    FamilyTree* familyTree() const { return tree_; }

signals:
    // Forwarded from the model: a person's name was typed into the table.
    void personNameEdited(int slot, const QString& heir, int person, const QString& name);

private:
    SettlementModel* model_;
    QTreeView* table_;
    DivisionChart* chart_;
    FamilyTree* tree_;
};

}  // namespace qismora::ui
