#include "ui/settlement_view.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLegend>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace qismora::ui {

namespace {

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// Rupees of an amount "1250.00", for the size of a slice; 0 for anything else.
double Rupees(const std::string& amount)
{
    bool ok = false;
    const double value = QString::fromStdString(amount).toDouble(&ok);
    return ok ? value : 0.0;
}

// Where a row of heirs stands around the deceased: its generation (above is
// negative) and, in the deceased's own generation, its side.
struct Place {
    int Generation;
    int Side;  // -1 left of the deceased, +1 right, 0 above or below
};

Place PlaceOf(const std::string& heir)
{
    static const std::map<std::string, Place> places = {
        {"Father", {-1, 0}},           {"Mother", {-1, 0}},
        {"GrandFather", {-2, 0}},      {"TrueGrandmothers", {-2, 0}},
        {"GreatGrandFather", {-3, 0}}, {"Sons", {1, 0}},
        {"Daughters", {1, 0}},         {"GrandSons", {2, 0}},
        {"GrandDaughters", {2, 0}},    {"GreatGrandSons", {3, 0}},
        {"GreatGrandDaughters", {3, 0}}, {"Wives", {0, 1}},
        {"Husband", {0, 1}},           {"FullBrothers", {0, -1}},
        {"FullSisters", {0, -1}},      {"ConsanguineBrothers", {0, -1}},
        {"ConsanguineSisters", {0, -1}}, {"UterineBrothers", {0, -1}},
        {"UterineSisters", {0, -1}},
    };
    const auto it = places.find(heir);
    // The class-II heirs, the distant kindred and an undistributed residue
    // stand furthest out on the spouse's side.
    return it != places.end() ? it->second : Place{0, 2};
}

QStringList PersonLines(const settlement::Row& row)
{
    QStringList lines;
    if (!row.ExcludedBy.empty()) {
        lines << QString::fromStdString(row.ExcludedBy);
        if (row.Count > 1) lines.prepend(QStringLiteral("%1 persons").arg(row.Count));
        return lines;
    }
    if (row.Persons.empty()) {
        lines << QStringLiteral("%1 \u00b7 %2").arg(QString::fromStdString(row.Share), GroupIndianAmount(row.Amount));
        return lines;
    }
    bool same = true;
    for (const settlement::Person& p : row.Persons) same = same && p.Share == row.Persons.front().Share;
    if (row.Persons.size() > 4 && same) {
        lines << QStringLiteral("%1 \u00d7 %2 each").arg(row.Persons.size()).arg(
                     QString::fromStdString(row.Persons.front().Share));
        return lines;
    }
    for (std::size_t i = 0; i < row.Persons.size() && i < 6; ++i)
        lines << QStringLiteral("%1  %2").arg(QString::fromStdString(row.Persons[i].Name),
                                              QString::fromStdString(row.Persons[i].Share));
    if (row.Persons.size() > 6) lines << QStringLiteral("\u2026 %1 more").arg(row.Persons.size() - 6);
    return lines;
}

// The slices are labelled in English alone: a caption with a right-to-left
// term and an amount does not fit a legend entry.
void FillDivisionChart(QChart* chart, const settlement::Settlement& s, CaptionLanguage, bool dark)
{
    chart->removeAllSeries();
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* series = new QPieSeries;
    for (const settlement::Row& row : s.Rows) {
        const double amount = Rupees(row.Amount);
        if (amount <= 0) continue;
        QPieSlice* slice = series->append(
            QStringLiteral("%1: %2").arg(CaptionOfRow(row.Heir).English, GroupIndianAmount(row.Amount)), amount);
        slice->setProperty("heir", QString::fromStdString(row.Heir));
    }
    series->setPieSize(0.8);
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setVisible(series->count() > 0);
    if (s.Insolvent || series->count() == 0)
        chart->setTitle(QStringLiteral("Nothing to divide: the net estate is %1").arg(GroupIndianAmount(s.NetEstate)));
    else
        chart->setTitle(QStringLiteral("Division of the net estate of %1").arg(GroupIndianAmount(s.NetEstate)));
}

}  // namespace

QColor KindFill(HeirKind kind)
{
    switch (kind) {
    case HeirKind::Sharer: return QColor(0xc8, 0xe6, 0xc9);
    case HeirKind::Residuary: return QColor(0xbb, 0xde, 0xfb);
    case HeirKind::SharerAndResiduary: return QColor(0xb2, 0xdf, 0xdb);
    case HeirKind::Excluded: return QColor(0xe0, 0xe0, 0xe0);
    case HeirKind::Other: break;
    }
    return QColor(0xff, 0xe0, 0xb2);
}

QString KindCaption(HeirKind kind)
{
    switch (kind) {
    case HeirKind::Sharer: return QStringLiteral("Sharer");
    case HeirKind::Residuary: return QStringLiteral("Residuary");
    case HeirKind::SharerAndResiduary: return QStringLiteral("Sharer and residuary");
    case HeirKind::Excluded: return QStringLiteral("Excluded");
    case HeirKind::Other: break;
    }
    return QStringLiteral("Residue");
}

// ---------------------------------------------------------------- chart

DivisionChart::DivisionChart(SettlementModel* model, QWidget* parent) : QWidget(parent), model_(model)
{
    setAccessibleName(QStringLiteral("Division chart"));
    chart_ = new QChart;
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setAccessibleName(QStringLiteral("Division chart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(model_, &SettlementModel::settlementChanged, this, &DivisionChart::rebuild);
    rebuild();
}

void DivisionChart::rebuild()
{
    FillDivisionChart(chart_, model_->settlement(), model_->captionLanguage(), IsDark(palette()));
    sliceHeirs_.clear();
    const auto series = chart_->series();
    if (!series.isEmpty())
        for (QPieSlice* slice : static_cast<QPieSeries*>(series.front())->slices())
            sliceHeirs_ << slice->property("heir").toString();
}

void DivisionChart::changeEvent(QEvent* event)
{
    // A light or dark palette chooses the chart's theme.
    if (event->type() == QEvent::PaletteChange) rebuild();
    QWidget::changeEvent(event);
}

QImage DivisionChart::render(const QSize& size) const
{
    return RenderDivisionChart(model_->settlement(), model_->captionLanguage(), size);
}

QImage RenderDivisionChart(const settlement::Settlement& s, CaptionLanguage language, const QSize& size)
{
    // Drawn at twice the size, so that it stays sharp on paper.
    constexpr int scale = 2;
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QGraphicsScene scene;
    auto* chart = new QChart;  // owned by the scene
    scene.addItem(chart);
    FillDivisionChart(chart, s, language, false);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    chart->setGeometry(area);
    scene.setSceneRect(area);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, area, area);
    return image;
}

// ---------------------------------------------------------------- family tree

FamilyTree::FamilyTree(SettlementModel* model, QWidget* parent) : QWidget(parent), model_(model)
{
    setAccessibleName(QStringLiteral("Family tree"));
    setAutoFillBackground(true);
    connect(model_, &SettlementModel::settlementChanged, this, &FamilyTree::rebuild);
    rebuild();
}

QSize FamilyTree::sizeHint() const { return {560, 420}; }
QSize FamilyTree::minimumSizeHint() const { return {240, 200}; }

void FamilyTree::rebuild()
{
    nodes_.clear();
    Node deceased;
    deceased.Caption = QStringLiteral("Deceased");
    deceased.Lines << QStringLiteral("Net estate %1").arg(GroupIndianAmount(model_->settlement().NetEstate));
    nodes_.push_back(deceased);
    const auto& rows = model_->settlement().Rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Node node;
        node.Row = static_cast<int>(r);
        node.Caption = HeirText(rows[r].Heir, model_->captionLanguage());
        node.Lines = PersonLines(rows[r]);
        node.Kind = model_->kind(static_cast<int>(r));
        const Place place = PlaceOf(rows[r].Heir);
        node.Generation = place.Generation;
        node.Column = place.Side;
        nodes_.push_back(node);
    }
    layoutNodes();
    update();
}

void FamilyTree::resizeEvent(QResizeEvent*) { layoutNodes(); }

void FamilyTree::layoutNodes()
{
    const QFontMetricsF metrics(font());
    const double gap = 10;
    const double lineHeight = metrics.height();
    const double legendHeight = lineHeight + 8;

    // The rows of the picture, top to bottom; in the deceased's row the
    // brothers and sisters go left of the deceased, the spouse and the rest right.
    std::map<int, std::vector<Node*>> generations;
    std::vector<Node*> left, right;
    for (Node& node : nodes_) {
        if (node.Row < 0) continue;
        if (node.Generation != 0)
            generations[node.Generation].push_back(&node);
        else
            (node.Column < 0 ? left : right).push_back(&node);
    }
    std::sort(right.begin(), right.end(), [](Node* a, Node* b) { return a->Column < b->Column; });
    generations[0];  // the deceased's row is always there

    std::size_t columns = 2 * std::max(left.size(), right.size()) + 1;
    for (const auto& [g, list] : generations)
        if (g != 0) columns = std::max(columns, list.size());
    const double boxWidth = std::clamp((width() - gap) / static_cast<double>(columns) - gap, 60.0, 230.0);

    const auto boxHeight = [&](const Node* n) { return (1 + n->Lines.size()) * lineHeight + 8; };
    std::map<int, double> rowHeight;
    for (auto& [g, list] : generations) {
        double h = g == 0 ? boxHeight(&nodes_.front()) : 0;
        for (const Node* n : list) h = std::max(h, boxHeight(n));
        for (const Node* n : left) if (g == 0) h = std::max(h, boxHeight(n));
        for (const Node* n : right) if (g == 0) h = std::max(h, boxHeight(n));
        rowHeight[g] = h;
    }
    double total = legendHeight;
    for (const auto& [g, h] : rowHeight) total += h + 2 * gap;
    const double vgap = std::max(2 * gap, (height() - total) / static_cast<double>(rowHeight.size()) + 2 * gap);

    double y = gap;
    const double centre = width() / 2.0;
    for (auto& [g, list] : generations) {
        const double h = rowHeight[g];
        if (g == 0) {
            Node& deceased = nodes_.front();
            deceased.Box = QRectF(centre - boxWidth / 2, y, boxWidth, boxHeight(&deceased));
            for (std::size_t i = 0; i < left.size(); ++i)
                left[i]->Box = QRectF(centre - boxWidth / 2 - (left.size() - i) * (boxWidth + gap), y, boxWidth,
                                      boxHeight(left[i]));
            for (std::size_t i = 0; i < right.size(); ++i)
                right[i]->Box =
                    QRectF(centre + boxWidth / 2 + gap + i * (boxWidth + gap), y, boxWidth, boxHeight(right[i]));
        } else {
            const double rowWidth = list.size() * boxWidth + (list.size() - 1) * gap;
            for (std::size_t i = 0; i < list.size(); ++i)
                list[i]->Box = QRectF(centre - rowWidth / 2 + i * (boxWidth + gap), y, boxWidth, boxHeight(list[i]));
        }
        y += h + vgap;
    }
}

void FamilyTree::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor boxText(0x1a, 0x1a, 0x1a);
    const QColor outline(0x37, 0x47, 0x4f);
    const QFontMetricsF metrics(font());
    const Node& deceased = nodes_.front();

    // The lines of kinship: the spouse and the brothers and sisters join the
    // deceased at the side; the other generations hang from a line through
    // the middle.
    painter.setPen(QPen(ink, 1.5));
    const QPointF middle = deceased.Box.center();
    for (const Node& node : nodes_) {
        if (node.Row < 0) continue;
        if (node.Generation == 0) {
            painter.drawLine(QPointF(node.Box.center().x(), node.Box.center().y()), middle);
            continue;
        }
        const bool above = node.Generation < 0;
        const QPointF end = above ? QPointF(node.Box.center().x(), node.Box.bottom())
                                  : QPointF(node.Box.center().x(), node.Box.top());
        const double bus = above ? end.y() + 10 : end.y() - 10;
        painter.drawLine(end, QPointF(end.x(), bus));
        painter.drawLine(QPointF(end.x(), bus), QPointF(middle.x(), bus));
        painter.drawLine(QPointF(middle.x(), bus),
                         QPointF(middle.x(), above ? deceased.Box.top() : deceased.Box.bottom()));
    }

    for (const Node& node : nodes_) {
        const bool isDeceased = node.Row < 0;
        const QColor fill = isDeceased ? QColor(0xff, 0xf9, 0xc4) : KindFill(node.Kind);
        QPen pen(outline, isDeceased ? 2.0 : 1.2);
        if (node.Kind == HeirKind::Excluded && !isDeceased) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(fill);
        painter.drawRoundedRect(node.Box, 6, 6);
        painter.setPen(node.Kind == HeirKind::Excluded ? QColor(0x55, 0x55, 0x55) : boxText);
        QFont bold = font();
        bold.setBold(true);
        const QRectF inner = node.Box.adjusted(4, 4, -4, -4);
        painter.setFont(bold);
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         QFontMetricsF(bold).elidedText(node.Caption, Qt::ElideRight, inner.width()));
        painter.setFont(font());
        for (int i = 0; i < node.Lines.size(); ++i)
            painter.drawText(QRectF(inner.left(), inner.top() + (i + 1) * metrics.height(), inner.width(),
                                    metrics.height()),
                             Qt::AlignHCenter | Qt::AlignVCenter,
                             metrics.elidedText(node.Lines[i], Qt::ElideRight, inner.width()));
    }

    // The legend along the bottom.
    double x = 8;
    const double y = height() - metrics.height() - 6;
    for (HeirKind kind : {HeirKind::Sharer, HeirKind::Residuary, HeirKind::SharerAndResiduary, HeirKind::Excluded,
                          HeirKind::Other}) {
        QPen pen(outline, 1.0);
        if (kind == HeirKind::Excluded) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(KindFill(kind));
        painter.drawRect(QRectF(x, y + 2, metrics.height() - 4, metrics.height() - 4));
        x += metrics.height();
        painter.setPen(ink);
        const QString caption = KindCaption(kind);
        painter.drawText(QPointF(x, y + metrics.ascent()), caption);
        x += metrics.horizontalAdvance(caption) + 14;
    }
}

// ---------------------------------------------------------------- together

SettlementViews::SettlementViews(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SettlementViews"));
    model_ = new SettlementModel(this);
    table_ = new QTreeView(this);
    table_->setObjectName(QStringLiteral("WhoGetsWhat"));
    table_->setAccessibleName(QStringLiteral("Who gets what"));
    table_->setModel(model_);
    table_->setAlternatingRowColors(true);
    table_->setUniformRowHeights(true);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::SelectedClicked);
    table_->header()->setStretchLastSection(false);
    table_->header()->setSectionResizeMode(SettlementModel::HeirColumn, QHeaderView::Stretch);
    for (int c = SettlementModel::CountColumn; c < SettlementModel::ColumnCount; ++c)
        table_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    chart_ = new DivisionChart(model_, this);
    chart_->setObjectName(QStringLiteral("DivisionChart"));
    tree_ = new FamilyTree(model_, this);
    tree_->setObjectName(QStringLiteral("FamilyTree"));

    chart_->setMinimumSize(260, 200);
    auto* pictures = new QSplitter(Qt::Horizontal, this);
    pictures->addWidget(chart_);
    pictures->addWidget(tree_);
    pictures->setStretchFactor(0, 2);
    pictures->setStretchFactor(1, 3);
    pictures->setSizes({400, 600});
    pictures->setChildrenCollapsible(false);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(table_);
    splitter->addWidget(pictures);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({400, 600});
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(model_, &SettlementModel::modelReset, table_, &QTreeView::expandAll);
    connect(model_, &SettlementModel::personNameEdited, this, &SettlementViews::personNameEdited);
}

void SettlementViews::setSettlement(const settlement::Settlement& settlement, std::vector<HeirKind> kinds)
{
    model_->setSettlement(settlement, std::move(kinds));
}

void SettlementViews::setCaptionLanguage(CaptionLanguage language) { model_->setCaptionLanguage(language); }

}  // namespace qismora::ui
