/*
 * Shows one settlement in three views: the "Who gets what" table, a pie of the amounts and a
 * family tree of boxes around the deceased. SettlementViews creates the one SettlementModel; the
 * tree view reads it directly, while DivisionChart and FamilyTree redraw on its settlementChanged
 * signal by calling their rebuild. DivisionChart::rebuild lets FillDivisionChart fill the QChart,
 * then moves the title and slice captions into a wrapping label beneath it. FamilyTree::rebuild
 * turns the rows into nodes (the deceased first), layoutNodes places their boxes on a canvas that
 * can be wider than the widget, and paintEvent draws that canvas scaled to fit.
 * RenderDivisionChart draws the chart off screen, with its built-in title and legend.
 */
#include "ui/settlement_view.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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

// Lightness runs from 0 to 255, so a window colour below the midpoint counts as dark and selects
// the dark chart theme.
bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// Rupees of an amount "1250.00", for the size of a slice; 0 for anything else.
double Rupees(const std::string& amount)
{
    // "1250.00" gives 1250.0; text that does not parse gives 0, and FillDivisionChart makes no
    // slice for it.
    bool ok = false;
    const double value = QString::fromStdString(amount).toDouble(&ok);
    return ok ? value : 0.0;
}

// Where a row of heirs stands around the deceased: its generation (above is
// negative) and, in the deceased's own generation, its side.
struct Place {
    // Negative is above the deceased: -1 for the parents, -3 for the great-grandfather; positive
    // is below.
    int Generation;
    int Side;  // -1 left of the deceased, +1 right, 0 above or below
};

Place PlaceOf(const std::string& heir)
{
    // Built once, on the first call; the keys are the settlement's row names.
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
    // A name missing from the map gets {0, 2}, so it lands on the right of the deceased and, after
    // layoutNodes sorts by Column, after the spouse's Column 1.
    const auto it = places.find(heir);
    // The class-II heirs, the distant kindred and an undistributed residue
    // stand furthest out on the spouse's side.
    return it != places.end() ? it->second : Place{0, 2};
}

// Chooses the text lines under a box's caption, in the first case that applies: excluded rows,
// rows without persons, rows with more than four equal shares, then a list of persons.
QStringList PersonLines(const settlement::Row& row)
{
    QStringList lines;
    // An excluded row shows only its exclusion text, headed by "3 persons" when Count is 3.
    if (!row.ExcludedBy.empty()) {
        lines << QString::fromStdString(row.ExcludedBy);
        if (row.Count > 1) lines.prepend(QStringLiteral("%1 persons").arg(row.Count));
        return lines;
    }
    // With no person entries the row's own share and grouped amount make one line, e.g. "1/8 ·
    // 25,000.00".
    if (row.Persons.empty()) {
        lines << QStringLiteral("%1 \u00b7 %2").arg(QString::fromStdString(row.Share), GroupIndianAmount(row.Amount));
        return lines;
    }
    bool same = true;
    // Compares every person with the first; the empty row cannot reach this, having returned
    // above.
    for (const settlement::Person& p : row.Persons) same = same && p.Share == row.Persons.front().Share;
    // Five or more equal shares fold into one line such as "5 × 1/10 each"; four or fewer are
    // listed by name.
    if (row.Persons.size() > 4 && same) {
        lines << QStringLiteral("%1 \u00d7 %2 each").arg(row.Persons.size()).arg(
                     QString::fromStdString(row.Persons.front().Share));
        return lines;
    }
    // At most six persons are listed; with 8 persons of differing shares this gives six lines and
    // "… 2 more".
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
    // QChart deletes the series it removes, so a rebuild never keeps the previous pie.
    chart->removeAllSeries();
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* series = new QPieSeries;
    for (const settlement::Row& row : s.Rows) {
        const double amount = Rupees(row.Amount);
        // A row with a zero or unparseable amount, an excluded row for instance, gets no slice.
        if (amount <= 0) continue;
        QPieSlice* slice = series->append(
            QStringLiteral("%1: %2").arg(CaptionOfRow(row.Heir).English, GroupIndianAmount(row.Amount)), amount);
        // DivisionChart::rebuild reads this property back to fill sliceHeirs_ in slice order.
        slice->setProperty("heir", QString::fromStdString(row.Heir));
    }
    series->setPieSize(0.8);
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setVisible(series->count() > 0);
    // With no slice to draw (an insolvent estate, or every amount zero) the title says so instead
    // of naming a division.
    if (s.Insolvent || series->count() == 0)
        chart->setTitle(QStringLiteral("Nothing to divide: the net estate is %1").arg(GroupIndianAmount(s.NetEstate)));
    else
        chart->setTitle(QStringLiteral("Division of the net estate of %1").arg(GroupIndianAmount(s.NetEstate)));
}

}  // namespace

// The fills are all light, so paintEvent can write dark text on them on any palette.
QColor KindFill(HeirKind kind)
{
    switch (kind) {
    case HeirKind::Sharer: return QColor(0xc8, 0xe6, 0xc9);
    case HeirKind::Residuary: return QColor(0xbb, 0xde, 0xfb);
    case HeirKind::SharerAndResiduary: return QColor(0xb2, 0xdf, 0xdb);
    case HeirKind::Excluded: return QColor(0xe0, 0xe0, 0xe0);
    // Other leaves the switch and takes the orange fill below; the switch has no default.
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
    // The caption for Other, the residue of the distant kindred or one nobody takes.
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
    view_->setMinimumSize(120, 120);
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("DivisionLegend"));
    legend_->setTextFormat(Qt::RichText);
    legend_->setWordWrap(true);
    legend_->setContentsMargins(6, 2, 6, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(legend_);
    // Connected before the first rebuild so that no later settlement is missed; the first rebuild
    // shows whatever the model already holds.
    connect(model_, &SettlementModel::settlementChanged, this, &DivisionChart::rebuild);
    rebuild();
}

void DivisionChart::rebuild()
{
    // FillDivisionChart sets the title and the chart's legend; the steps below take them over.
    FillDivisionChart(chart_, model_->settlement(), model_->captionLanguage(), IsDark(palette()));
    sliceHeirs_.clear();
    // The title and the legend go below the pie as wrapping text, so that a
    // narrow chart keeps its captions whole.
    QString legend = QStringLiteral("<b>%1</b>").arg(chart_->title().toHtmlEscaped());
    // The title is read into the label first, then cleared, so that it appears once, below the
    // pie.
    chart_->setTitle(QString());
    chart_->legend()->setVisible(false);
    chart_->setMargins(QMargins(2, 2, 2, 2));
    const auto series = chart_->series();
    if (!series.isEmpty()) {
        QStringList entries;
        // FillDivisionChart adds one QPieSeries, so the first series is the pie.
        for (QPieSlice* slice : static_cast<QPieSeries*>(series.front())->slices()) {
            sliceHeirs_ << slice->property("heir").toString();
            // The square takes the slice's theme colour. Spaces become &nbsp; so the label wraps
            // only between entries, never inside "Sons: 4,37,500.00".
            entries << QStringLiteral("<span style=\"color:%1\">\u25A0</span>&nbsp;%2")
                           .arg(slice->color().name(), slice->label().toHtmlEscaped().replace(QLatin1Char(' '),
                                                                                              QStringLiteral("&nbsp;")));
        }
        // Without slices the label holds only the title, for instance "Nothing to divide".
        if (!entries.isEmpty()) legend += QStringLiteral("<br>") + entries.join(QStringLiteral(" &nbsp; "));
    }
    legend_->setText(legend);
}

// Switching between light and dark palettes rebuilds the chart with the other theme before the
// base class handles the event.
void DivisionChart::changeEvent(QEvent* event)
{
    // A light or dark palette chooses the chart's theme.
    if (event->type() == QEvent::PaletteChange) rebuild();
    QWidget::changeEvent(event);
}

QImage DivisionChart::render(const QSize& size) const
{
    // Draws from the model's settlement, not from the chart on screen, so the image keeps the
    // chart's own title and legend and the light theme.
    return RenderDivisionChart(model_->settlement(), model_->captionLanguage(), size);
}

QImage RenderDivisionChart(const settlement::Settlement& s, CaptionLanguage language, const QSize& size)
{
    // Drawn at twice the size, so that it stays sharp on paper.
    constexpr int scale = 2;
    // A size of 400×300 makes an 800×600 pixel image; the device pixel ratio of 2 lets the painter
    // still work in 400×300 units.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // The ARGB buffer starts uninitialised, so it is filled white like paper.
    image.fill(Qt::white);
    QGraphicsScene scene;
    // Deleted with the scene when this function returns, after the image has been drawn.
    auto* chart = new QChart;  // owned by the scene
    scene.addItem(chart);
    // Always the light theme, whatever the window's palette, since the image is printed on white.
    FillDivisionChart(chart, s, language, false);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    chart->setGeometry(area);
    scene.setSceneRect(area);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The chart's geometry, the scene rect and the target all use one area, so the chart is drawn
    // unscaled into the image.
    scene.render(&painter, area, area);
    return image;
}

// ---------------------------------------------------------------- family tree

FamilyTree::FamilyTree(SettlementModel* model, QWidget* parent) : QWidget(parent), model_(model)
{
    setAccessibleName(QStringLiteral("Family tree"));
    // paintEvent never clears, so the window colour must be filled behind the picture.
    setAutoFillBackground(true);
    connect(model_, &SettlementModel::settlementChanged, this, &FamilyTree::rebuild);
    rebuild();
}

QSize FamilyTree::sizeHint() const { return {560, 420}; }
QSize FamilyTree::minimumSizeHint() const { return {240, 200}; }

void FamilyTree::rebuild()
{
    nodes_.clear();
    // The deceased is always nodes_[0] with Row -1; layoutNodes and paintEvent rely on finding it
    // at the front.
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
        // The model's kind of this row, which colours the box and dashes the outline of excluded
        // rows.
        node.Kind = model_->kind(static_cast<int>(r));
        const Place place = PlaceOf(rows[r].Heir);
        node.Generation = place.Generation;
        node.Column = place.Side;
        nodes_.push_back(node);
    }
    layoutNodes();
    update();
}

// The box width and the scale depend on the widget's size, so each resize lays the nodes out
// again.
void FamilyTree::resizeEvent(QResizeEvent*) { layoutNodes(); }

namespace {

// paintEvent pairs LegendPlaces' result with this array by index, so both follow this order.
constexpr HeirKind LegendKinds[] = {HeirKind::Sharer, HeirKind::Residuary, HeirKind::SharerAndResiduary,
                                    HeirKind::Excluded, HeirKind::Other};

// The legend's entries placed in lines within a width: the top-left corner
// of each entry's marker, from (0, 0).
std::vector<QPointF> LegendPlaces(const QFontMetricsF& metrics, double width, double* height)
{
    std::vector<QPointF> places;
    const double line = metrics.height() + 4;
    double x = 0, y = 0;
    for (HeirKind kind : LegendKinds) {
        // The marker is one text height wide; 14 leaves room around the caption.
        const double entry = metrics.height() + metrics.horizontalAdvance(KindCaption(kind)) + 14;
        if (x > 0 && x + entry > width) {
            x = 0;
            y += line;
        }
        places.emplace_back(x, y);
        x += entry;
    }
    // The height covers the last line as well, so it is never zero.
    if (height) *height = y + line;
    return places;
}

}  // namespace

void FamilyTree::layoutNodes()
{
    const QFontMetricsF metrics(font());
    const double gap = 10;
    const double lineHeight = metrics.height();
    // Below this the captions would be cut short: the picture is then laid
    // out wider and drawn scaled down.
    const double readableBox = std::max(110.0, metrics.horizontalAdvance(QStringLiteral("Net estate 10,00,000.00")) + 10);

    // The rows of the picture, top to bottom; in the deceased's row the
    // brothers and sisters go left of the deceased, the spouse and the rest right.
    std::map<int, std::vector<Node*>> generations;
    std::vector<Node*> left, right;
    for (Node& node : nodes_) {
        // The deceased is placed on its own in the generation-0 row below.
        if (node.Row < 0) continue;
        if (node.Generation != 0)
            generations[node.Generation].push_back(&node);
        else
            (node.Column < 0 ? left : right).push_back(&node);
    }
    // Puts the spouse (Column 1) nearest the deceased, the class-II heirs and others (Column 2)
    // further right.
    std::sort(right.begin(), right.end(), [](Node* a, Node* b) { return a->Column < b->Column; });
    // Creates the empty generation-0 entry when nobody stands beside the deceased, so the placing
    // loop still visits it and places the deceased.
    generations[0];  // the deceased's row is always there

    // The deceased is centred with room for the longer side on both sides: 3 brothers on the left
    // and 1 spouse on the right need 7 columns.
    std::size_t columns = 2 * std::max(left.size(), right.size()) + 1;
    for (const auto& [g, list] : generations)
        if (g != 0) columns = std::max(columns, list.size());
    const double n = static_cast<double>(columns);
    // For a widget 800 wide and 7 columns, (790 / 7) - 10 ≈ 102.9 is raised to at least 110; the
    // canvas then becomes 7 × 120 + 10 = 850 wide and the picture is drawn at 800 / 850.
    const double boxWidth = std::clamp((width() - gap) / n - gap, readableBox, 230.0);
    const double canvasWidth = std::max<double>(width(), n * (boxWidth + gap) + gap);

    // A box holds the caption line and its person lines plus 8 of padding: two lines give 3 ×
    // lineHeight + 8.
    const auto boxHeight = [&](const Node* node) { return (1 + node->Lines.size()) * lineHeight + 8; };
    std::map<int, double> rowHeight;
    for (auto& [g, list] : generations) {
        // Each generation's row is as tall as its tallest box; the deceased's row also counts the
        // deceased and both sides.
        double h = g == 0 ? boxHeight(&nodes_.front()) : 0;
        for (const Node* node : list) h = std::max(h, boxHeight(node));
        for (const Node* node : left) if (g == 0) h = std::max(h, boxHeight(node));
        for (const Node* node : right) if (g == 0) h = std::max(h, boxHeight(node));
        rowHeight[g] = h;
    }
    double legendHeight = 0;
    // The legend is wrapped to the canvas width less 8 on each side, matching the x offset of 8
    // that paintEvent uses.
    LegendPlaces(metrics, canvasWidth - 16, &legendHeight);
    legendHeight += 8;
    double total = legendHeight;
    for (const auto& [g, h] : rowHeight) total += h + 2 * gap;
    const double canvasHeight = std::max<double>(height(), total + gap);
    // Extra canvas height is shared evenly between the rows; the gap never drops below 2 × gap.
    const double vgap = std::max(2 * gap, (canvasHeight - total) / static_cast<double>(rowHeight.size()) + 2 * gap);
    canvas_ = QSizeF(canvasWidth, canvasHeight);
    legendTop_ = canvasHeight - legendHeight + 4;
    // Only ever scales down: never above 1, whatever the width or height.
    scale_ = std::min({1.0, width() / canvasWidth, height() / canvasHeight});

    double y = gap;
    const double centre = canvasWidth / 2.0;
    // std::map runs in ascending key order, so the ancestors (negative) come first at the top and
    // the descendants last.
    for (auto& [g, list] : generations) {
        const double h = rowHeight[g];
        if (g == 0) {
            Node& deceased = nodes_.front();
            deceased.Box = QRectF(centre - boxWidth / 2, y, boxWidth, boxHeight(&deceased));
            // left[0] stands furthest out: with two brothers left[0] is two box widths left of the
            // deceased and left[1] next to it, one gap apart.
            for (std::size_t i = 0; i < left.size(); ++i)
                left[i]->Box = QRectF(centre - boxWidth / 2 - (left.size() - i) * (boxWidth + gap), y, boxWidth,
                                      boxHeight(left[i]));
            for (std::size_t i = 0; i < right.size(); ++i)
                right[i]->Box =
                    QRectF(centre + boxWidth / 2 + gap + i * (boxWidth + gap), y, boxWidth, boxHeight(right[i]));
        } else {
            // Every entry other than 0 was made by push_back, so list is never empty here and
            // size() - 1 does not wrap.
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
    // Larger than the widget, the picture is drawn scaled down, centred.
    painter.translate((width() - canvas_.width() * scale_) / 2.0, 0);
    painter.scale(scale_, scale_);

    // The lines of kinship: the spouse and the brothers and sisters join the
    // deceased at the side; the other generations hang from a line through
    // the middle.
    painter.setPen(QPen(ink, 1.5));
    // The lines are drawn before the boxes, so the boxes paint over the parts that run through
    // them.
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
        // A line runs 10 units out from the box's facing edge, across to the deceased's centre x,
        // then to the deceased's top or bottom.
        const double bus = above ? end.y() + 10 : end.y() - 10;
        painter.drawLine(end, QPointF(end.x(), bus));
        painter.drawLine(QPointF(end.x(), bus), QPointF(middle.x(), bus));
        painter.drawLine(QPointF(middle.x(), bus),
                         QPointF(middle.x(), above ? deceased.Box.top() : deceased.Box.bottom()));
    }

    for (const Node& node : nodes_) {
        const bool isDeceased = node.Row < 0;
        // The deceased's box keeps its own yellow; the heir boxes take their kind's fill.
        const QColor fill = isDeceased ? QColor(0xff, 0xf9, 0xc4) : KindFill(node.Kind);
        QPen pen(outline, isDeceased ? 2.0 : 1.2);
        if (node.Kind == HeirKind::Excluded && !isDeceased) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(fill);
        painter.drawRoundedRect(node.Box, 6, 6);
        // Box text is a fixed dark colour because every fill is light; the lines and legend text
        // use the palette's ink, which stands on the window colour.
        painter.setPen(node.Kind == HeirKind::Excluded ? QColor(0x55, 0x55, 0x55) : boxText);
        QFont bold = font();
        bold.setBold(true);
        const QRectF inner = node.Box.adjusted(4, 4, -4, -4);
        painter.setFont(bold);
        // The caption is cut with an ellipsis at the inner width rather than widening the box.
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

    // The legend along the bottom, in as many lines as it needs.
    const std::vector<QPointF> places = LegendPlaces(metrics, canvas_.width() - 16, nullptr);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const HeirKind kind = LegendKinds[i];
        const double x = 8 + places[i].x();
        const double y = legendTop_ + places[i].y();
        QPen pen(outline, 1.0);
        if (kind == HeirKind::Excluded) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(KindFill(kind));
        // The square is inset by 2 to sit within one text line.
        painter.drawRect(QRectF(x, y + 2, metrics.height() - 4, metrics.height() - 4));
        painter.setPen(ink);
        painter.drawText(QPointF(x + metrics.height(), y + metrics.ascent()), KindCaption(kind));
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
    // These triggers only start an edit; the model's flags decide which cells can actually be
    // edited.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::SelectedClicked);
    table_->header()->setStretchLastSection(false);
    // The heir column takes the spare width; the number columns fit their contents.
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
    // The stretch factors 2:3 apply when the space grows or shrinks; setSizes gives the same
    // proportion at start.
    pictures->setStretchFactor(0, 2);
    pictures->setStretchFactor(1, 3);
    pictures->setSizes({400, 600});
    // Neither view can be dragged to nothing, so the chart's minimum size holds.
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

    // After each model reset the person rows are expanded again, so every row shows its persons
    // without a click.
    connect(model_, &SettlementModel::modelReset, table_, &QTreeView::expandAll);
    // Signal to signal: the case window connects to this widget without reaching into the model.
    connect(model_, &SettlementModel::personNameEdited, this, &SettlementViews::personNameEdited);
}

void SettlementViews::setSettlement(const settlement::Settlement& settlement, std::vector<HeirKind> kinds)
{
    // The model's signals update the chart and the tree; there is nothing further to call here.
    model_->setSettlement(settlement, std::move(kinds));
}

void SettlementViews::setCaptionLanguage(CaptionLanguage language) { model_->setCaptionLanguage(language); }

}  // namespace qismora::ui
