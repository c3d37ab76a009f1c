/*
 * A Qt Charts view that draws each column of a table as one line across the rows. It also puts a
 * text label under each row's point and keeps the legend in rows above the plot. Setters only
 * store the rows, pens, table, type or labels and then call scheduleRedraw. That call gathers them
 * into one zero-delay pass, which rebuilds the labels, then the lines, then the legend's place.
 * Rows and series count from 1, and a read outside the stored range gives zero or an empty value.
 * The labels are placed again whenever the plot area changes, and the legend on every resize,
 * because both follow the chart's geometry.
 */
#include "biorhythms/BioChart.h"

#include "forms/Look.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>

#include <array>
#include <cmath>

namespace biorhythms {
namespace {

// The four cycles' colours, as the bars show them; further lines repeat them.
const std::array<QColor, 4> kLineColours = {QColor(0, 255, 0), QColor(255, 0, 255),
                                            QColor(0, 255, 255), QColor(255, 255, 0)};
// A pen width of 6 draws 1.5 pixels.
constexpr int kDefaultWidth = 6;
// Pen widths count quarter pixels, so that the widest lines stay lines.
constexpr double kPixelsPerWidth = 0.25;
// Columns after this one are drawn over a pale casing line, so that a second person's lines stand
// out from the main profile's.
constexpr int kFirstPerson = 4; // the lines of the main profile; the next ones are a second
const QColor kGrid(60, 70, 120);
const QColor kText(230, 225, 210);
// The alpha of 150 lets the grid show through the casing.
const QColor kCasing(248, 240, 220, 150); // under a second person's lines
// The casing is this much wider than the line it lies under.
constexpr double kCasingPixels = 3.0;
constexpr double kLegendPoints = 7.0;
// An entry's width is its longest legend text plus this many text heights.
constexpr double kLegendEntryExtra = 3.0; // marker and spacing of an entry, in text heights
// Each legend row takes two text heights, and the whole legend gets half a height more.
constexpr double kLegendRowLines = 2.0;   // height of a row of entries, in text heights
// Row labels take the largest of these sizes at which they all stand apart.
constexpr double kLargestLabelPoints = 8.0;
constexpr double kSmallestLabelPoints = 6.0;
// The bottom margin holds one label height and two of these gaps.
constexpr double kLabelGap = 3.0; // pixels between two labels, and under the plot
constexpr int kMargin = 4;

// Maps a stored style number to a Qt pen style: 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot. Any
// other number, 0 and 1 included, draws a solid line.
Qt::PenStyle penStyleOf(int style) {
    switch (style) {
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

QFont chartFont(double points) {
    return forms::arialFont(points);
}

} // namespace

BioChart::BioChart(QWidget* parent)
    : QChartView(parent), m_rowAxis(new QValueAxis), m_valueAxis(new QValueAxis) {
    // The view takes ownership of the chart through setChart below, and the chart takes the axes
    // through addAxis.
    auto* plot = new QChart;
    plot->setBackgroundBrush(forms::kDeepBlue);
    plot->setBackgroundRoundness(0);
    const double labelHeight = QFontMetricsF(chartFont(kLargestLabelPoints)).height();
    // The bottom margin leaves room under the plot for the row labels at their largest size, with
    // a gap above and below them.
    plot->setMargins(
        QMargins(kMargin, kMargin, kMargin, static_cast<int>(labelHeight + 2 * kLabelGap)));
    // Values run from -1 to 1, with ticks at -1, -0.5, 0, 0.5 and 1.
    m_valueAxis->setRange(-1.0, 1.0);
    m_valueAxis->setTickCount(5);
    m_valueAxis->setLabelFormat(QStringLiteral("%.1f"));
    m_valueAxis->setLabelsFont(chartFont(kLegendPoints));
    m_valueAxis->setLabelsColor(kText);
    // The rows' own labels are drawn under their points; the axis gives the grid between them.
    m_rowAxis->setLabelsVisible(false);
    for (QValueAxis* axis : {m_rowAxis, m_valueAxis}) {
        axis->setGridLineColor(kGrid);
        axis->setLinePenColor(kGrid);
    }
    plot->addAxis(m_rowAxis, Qt::AlignBottom);
    plot->addAxis(m_valueAxis, Qt::AlignLeft);
    QLegend* legend = plot->legend();
    legend->setLabelColor(kText);
    legend->setFont(chartFont(kLegendPoints));
    legend->setAlignment(Qt::AlignTop);
    // Once detached, the legend is no longer laid out by the chart; placeLegend sets its geometry
    // and reserves the top margin for it.
    legend->detachFromChart();
    legend->setBackgroundVisible(false);
    legend->setVisible(false);
    setChart(plot);
    // A resize or a new margin moves the plot area, and the row labels have to follow the new slot
    // width.
    connect(plot, &QChart::plotAreaChanged, this, &BioChart::placeLabels);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(forms::kDeepBlue);
    // Only to look at: no key or click does anything here, so Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
}

// A new series gets the legend text "C" plus its number and the default width. Its colour cycles
// through the four colours: series 5 takes (5-1)%4 = 0, which is green again.
BioChart::Pen BioChart::defaultPen(int series) {
    Pen pen;
    pen.legend = QStringLiteral("C%1").arg(series);
    pen.width = kDefaultWidth;
    pen.colour = kLineColours[static_cast<std::size_t>(series - 1) % kLineColours.size()];
    return pen;
}

// A negative count is taken as zero. Labels that are kept keep their text, and each new one is
// numbered by its position: with 2 labels, growing to 4 appends "3" and "4". The current row is
// clamped into 1..rows, and it stays 1 when there are no rows.
void BioChart::setRowCount(int rows) {
    rows = std::max(0, rows);
    while (m_labels.size() > rows) {
        m_labels.removeLast();
    }
    while (m_labels.size() < rows) {
        m_labels.append(QString::number(m_labels.size() + 1));
    }
    m_row = std::clamp(m_row, 1, std::max(1, rows));
    scheduleRedraw();
}

// Every pen is reset to its default, so widths, colours, styles and legend texts set earlier are
// lost.
void BioChart::setColumnCount(int columns) {
    m_pens.clear();
    for (int series = 1; series <= columns; ++series) {
        m_pens.append(defaultPen(series));
    }
    scheduleRedraw();
}

void BioChart::setChartData(const Table& table) {
    m_table = table;
    scheduleRedraw();
}

// Row and column are 1-based. A table shorter or narrower than the row and column counts gives 0
// for the missing cells, so lines never stop short.
runtime::Single BioChart::data(int row, int column) const {
    if (row < 1 || row > m_table.size() || column < 1 || column > m_table[row - 1].size()) {
        return 0.0F;
    }
    return m_table[row - 1][column - 1];
}

void BioChart::setChartType(int type) {
    m_type = type;
    scheduleRedraw();
}

// An out-of-range row is ignored. No redraw follows, because only setRowLabel uses the current
// row.
void BioChart::setRow(int row) {
    if (row >= 1 && row <= rowCount()) {
        m_row = row;
    }
}

void BioChart::setRowLabel(const QString& label) {
    if (m_row >= 1 && m_row <= rowCount()) {
        m_labels[m_row - 1] = label;
        scheduleRedraw();
    }
}

QString BioChart::rowLabel(int row) const {
    return row >= 1 && row <= rowCount() ? m_labels[row - 1] : QString();
}

void BioChart::setLegendVisible(bool visible) {
    m_legendVisible = visible;
    chart()->legend()->setVisible(visible);
    placeLegend();
}

void BioChart::setLegendLocationType(int type) {
    m_legendLocation = type;
    placeLegend();
}

// Only the marker shape follows the alignment: right alignment draws rectangle markers. The change
// needs no redraw.
void BioChart::setLegendTextHorizontalAlignment(int alignment) {
    m_legendAlignment = alignment;
    chart()->legend()->setMarkerShape(alignment == kAlignRight ? QLegend::MarkerShapeRectangle
                                                               : QLegend::MarkerShapeDefault);
}

void BioChart::setSeriesLegendText(int series, const QString& text) {
    if (validSeries(series)) {
        m_pens[series - 1].legend = text;
        scheduleRedraw();
    }
}

QString BioChart::seriesLegendText(int series) const {
    return validSeries(series) ? m_pens[series - 1].legend : QString();
}

void BioChart::setSeriesPenWidth(int series, int width) {
    if (validSeries(series)) {
        m_pens[series - 1].width = width;
        scheduleRedraw();
    }
}

int BioChart::seriesPenWidth(int series) const {
    return validSeries(series) ? m_pens[series - 1].width : 0;
}

void BioChart::setSeriesPenColor(int series, const QColor& colour) {
    if (validSeries(series)) {
        m_pens[series - 1].colour = colour;
        scheduleRedraw();
    }
}

QColor BioChart::seriesPenColor(int series) const {
    return validSeries(series) ? m_pens[series - 1].colour : QColor();
}

void BioChart::setSeriesPenStyle(int series, int style) {
    if (validSeries(series)) {
        m_pens[series - 1].style = style;
        scheduleRedraw();
    }
}

int BioChart::seriesPenStyle(int series) const {
    return validSeries(series) ? m_pens[series - 1].style : 0;
}

// A whole chart is set one operation after another; the lines are drawn once, when the event
// loop runs again.
void BioChart::scheduleRedraw() {
    // At most one timer is pending, however many setters run before the event loop comes back.
    if (m_redrawPending) {
        return;
    }
    m_redrawPending = true;
    QTimer::singleShot(0, this, [this] {
        m_redrawPending = false;
        // The labels come first because they set the row axis range that the lines are attached
        // to. The legend comes last because its rows depend on the pens' legend texts.
        redrawLabels();
        redrawLines();
        placeLegend();
    });
}

// Row r is drawn at x = r-1, which the row axis range centres in row r's slot. The chart takes
// ownership of the series.
QLineSeries* BioChart::addLine(int column, const QPen& pen) {
    auto* line = new QLineSeries;
    for (int row = 1; row <= rowCount(); ++row) {
        line->append(row - 1, data(row, column));
    }
    line->setPen(pen);
    chart()->addSeries(line);
    line->attachAxis(m_rowAxis);
    line->attachAxis(m_valueAxis);
    return line;
}

void BioChart::redrawLines() {
    QChart* plot = chart();
    // Every series is rebuilt on each pass. Any chart type other than kLine2d leaves the plot
    // empty.
    plot->removeAllSeries();
    if (m_type != kLine2d) {
        return;
    }
    for (int column = 1; column <= columnCount(); ++column) {
        const Pen& pen = m_pens[column - 1];
        // Widths count quarter pixels with a floor of one pixel: width 6 draws 1.5 px, and width 2
        // would draw 0.5 px, so it draws 1 px.
        const double width = std::max(1.0, pen.width * kPixelsPerWidth);
        if (column > kFirstPerson) {
            // The casing is added first, so it lies under the coloured line. Its legend marker is
            // hidden, so the legend lists each column once.
            QLineSeries* casing = addLine(column, QPen(kCasing, width + kCasingPixels));
            for (QLegendMarker* marker : plot->legend()->markers(casing)) {
                marker->setVisible(false);
            }
        }
        QLineSeries* line = addLine(column, QPen(pen.colour, width, penStyleOf(pen.style)));
        line->setName(pen.legend);
    }
}

// One text item per row; the grid has a line between each two rows.
void BioChart::redrawLabels() {
    // Surplus text items are deleted. New ones are children of the chart, which owns them.
    while (m_rowTexts.size() > m_labels.size()) {
        delete m_rowTexts.takeLast();
    }
    while (m_rowTexts.size() < m_labels.size()) {
        auto* text = new QGraphicsSimpleTextItem(chart());
        text->setBrush(kText);
        m_rowTexts.append(text);
    }
    for (int i = 0; i < m_labels.size(); ++i) {
        m_rowTexts[i]->setText(m_labels[i]);
    }
    // An empty label list still gets one row, so the axis range is never empty.
    const auto rows = static_cast<double>(std::max<qsizetype>(1, m_labels.size()));
    // Points sit at 0..rows-1, so the grid lines fall halfway between them. With 3 rows the range
    // is -0.5..2.5, and the ticks at -0.5, 0.5, 1.5 and 2.5 split the plot into three slots.
    m_rowAxis->setRange(-0.5, rows - 0.5);
    m_rowAxis->setTickCount(static_cast<int>(rows) + 1);
    placeLabels();
}

// The legend stands at the chart's top left, its entries in rows above the plot, so that the
// plot keeps the chart's whole width for its rows.
void BioChart::placeLegend() {
    QChart* plot = chart();
    QLegend* legend = plot->legend();
    double height = 0.0;
    if (m_legendVisible && !m_pens.isEmpty()) {
        const QFontMetricsF metrics(legend->font());
        double entry = 0.0;
        for (const Pen& pen : std::as_const(m_pens)) {
            entry = std::max(entry, metrics.horizontalAdvance(pen.legend));
        }
        entry += kLegendEntryExtra * metrics.height();
        // The legend is at least one entry wide, even when the chart is narrower than that.
        const double width = std::max(entry, plot->size().width() - 2.0 * kMargin);
        // Entries per row round down, and rows round up. With 6 pens, an entry of 80 and a width
        // of 300, there are 3 per row in 2 rows, so the height is (2*2+0.5) = 4.5 text heights.
        const auto perRow = std::max<qsizetype>(1, static_cast<qsizetype>(width / entry));
        const qsizetype rows = (m_pens.size() + perRow - 1) / perRow;
        height = (static_cast<double>(rows) * kLegendRowLines + 0.5) * metrics.height();
        legend->setGeometry(QRectF(kMargin, kMargin, width, height));
        legend->update();
    }
    QMargins margins = plot->margins();
    // A hidden or empty legend leaves the height at 0, which brings the top margin back to
    // kMargin.
    margins.setTop(kMargin + static_cast<int>(std::ceil(height)));
    // The margins are set only when they change, since a new margin moves the plot area and runs
    // placeLabels again.
    if (margins != plot->margins()) {
        plot->setMargins(margins);
    }
}

void BioChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placeLegend();
}

// Each label centred under its point, in the largest size at which neighbours stay apart.
void BioChart::placeLabels() {
    if (m_rowTexts.isEmpty()) {
        return;
    }
    const QRectF area = chart()->plotArea();
    // Each row owns an equal slot of the plot's width, matching the row axis range.
    const double slot = area.width() / static_cast<double>(m_rowTexts.size());
    QFont font = chartFont(kLargestLabelPoints);
    // The size drops by half a point at a time from 8 until the widest label plus the gap fits a
    // slot: 8, 7.5, 7, 6.5. The loop stops at 6 points, so labels that still do not fit are drawn
    // at 6 and may touch.
    while (font.pointSizeF() > kSmallestLabelPoints) {
        const QFontMetricsF metrics(font);
        double widest = 0.0;
        for (const QString& label : std::as_const(m_labels)) {
            widest = std::max(widest, metrics.horizontalAdvance(label));
        }
        if (widest + kLabelGap <= slot) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    for (int i = 0; i < m_rowTexts.size(); ++i) {
        QGraphicsSimpleTextItem* text = m_rowTexts[i];
        text->setFont(font);
        const double centre = area.left() + (i + 0.5) * slot;
        // The label is centred on its slot and set one gap below the plot's bottom edge, inside
        // the margin the constructor reserved.
        text->setPos(centre - text->boundingRect().width() / 2.0, area.bottom() + kLabelGap);
    }
}

} // namespace biorhythms
