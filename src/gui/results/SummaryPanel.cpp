/*
 * Draws the coverage of a run's word lists as a bar chart and puts the figures in words below it.
 * fill() takes the summary table, removes the old chart content, then goes through the rows once
 * to collect both the bars and the text lines. The table's last row holds the totals and goes into
 * the text only. An empty table leaves the panel blank, which is how ResultsView::clear uses it.
 */
#include "gui/results/SummaryPanel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLocale>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/results/TableColumns.h"

namespace brixtel {

namespace {

// The values index kFields, so both must keep the same order: kCovered is 2 and reads
// "words_covered_pct".
enum Field { kList, kWords, kCovered, kCumulative, kTypes, kTypesListed, kFamilies, kFamiliesListed };

const std::vector<std::string> kFields = {"list",        "running_words",   "words_covered_pct",
                                          "cumulative_pct", "types_found",  "types_in_list",
                                          "families_found", "families_in_list"};

}  // namespace

// The chart is made without a parent because the chart view takes ownership of it.
SummaryPanel::SummaryPanel(QWidget* parent)
    : QWidget(parent), chart_(new QChart), view_(new QChartView(chart_, this)), found_(new QLabel(this)) {
  view_->setObjectName("CoverageChart");
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(260, 200);
  found_->setObjectName("FoundLine");
  found_->setWordWrap(true);
  found_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chart_->setTitle(tr("Running words covered (%)"));
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->setMargins(QMargins(2, 2, 2, 2));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);
  layout->addWidget(found_);
}

void SummaryPanel::fill(const Table& summary) {
  // This deletes the old series together with their bar sets. Axes are not included and are
  // removed one by one below.
  chart_->removeAllSeries();
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    // removeAxis() hands the axis back to the caller, so without the delete each fill would leak
    // two axes.
    delete axis;
  }
  found_->clear();
  const TableColumns rows(summary, kFields);
  if (rows.rows() == 0) return;

  auto* alone = new QBarSet(tr("By the list"));
  auto* together = new QBarSet(tr("Cumulative"));
  QStringList lists;
  QStringList found;
  double highest = 0;
  const QLocale locale;
  const auto percent_text = [&](size_t row, Field field) {
    // Two decimals in the user's number format: 12.3456 becomes "12.35 %" where the decimal sign
    // is a point.
    return locale.toString(rows.value(row, field).toDouble(), 'f', 2) + QStringLiteral(" %");
  };
  // The last row is all lists together.
  for (size_t row = 0; row + 1 < rows.rows(); ++row) {
    const QString list = rows.text(row, kList);
    lists << list;
    *alone << rows.value(row, kCovered).toDouble();
    *together << rows.value(row, kCumulative).toDouble();
    // The cumulative share takes in the list's own words as well, so it alone sets the height the
    // axis needs.
    highest = std::max(highest, rows.value(row, kCumulative).toDouble());
    found << tr("List %1: %2 of the words (up to it %3); %4 of %5 types, %6 of %7 families")
                 .arg(list, percent_text(row, kCovered), percent_text(row, kCumulative),
                      locale.toString(rows.value(row, kTypes).toLongLong()),
                      locale.toString(rows.value(row, kTypesListed).toLongLong()),
                      locale.toString(rows.value(row, kFamilies).toLongLong()),
                      locale.toString(rows.value(row, kFamiliesListed).toLongLong()));
  }
  auto* series = new QBarSeries;
  series->append(alone);
  series->append(together);
  // Each bar shows its value above it.
  series->setLabelsVisible(true);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  series->setLabelsFormat(QStringLiteral("@value"));
  // These are significant digits, not decimals: a bar of 12.3456 is labelled 12.3, while the text
  // below the chart says 12.35 %.
  series->setLabelsPrecision(3);
  // Upright and in the text colour, so a label wider than its bar stays whole and shows above it.
  series->setLabelsAngle(-90);
  for (QBarSet* set : {alone, together}) set->setLabelColor(palette().color(QPalette::WindowText));
  // The chart owns the series from here on. A series can be attached only to an axis of its own
  // chart, so addSeries() and addAxis() both come before attachAxis().
  chart_->addSeries(series);
  auto* categories = new QBarCategoryAxis;
  categories->append(lists);
  categories->setTitleText(tr("List"));
  chart_->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);
  auto* percent = new QValueAxis;
  // Room above the highest bar for its label; ticks at round numbers.
  percent->setRange(0, highest > 0 ? highest * 1.2 : 1);
  // Works on the range just set, so it must follow it: a highest bar of 50 gives 0 to 60, which is
  // then widened where rounder ticks need it. With nothing covered the range is 0 to 1, as an
  // empty range could not be drawn.
  percent->applyNiceNumbers();
  percent->setLabelFormat("%g");
  chart_->addAxis(percent, Qt::AlignLeft);
  series->attachAxis(percent);
  // With four rows the loop above drew rows 0 to 2, and row 3 is the total. With a single row
  // there are no bars, only this line of text.
  const size_t all = rows.rows() - 1;
  // The total's share is read from the cumulative column, not from the one for words covered by a
  // list alone.
  found << tr("%1 running words, %2 covered; %3 of %4 types, %5 of %6 families found")
               .arg(locale.toString(rows.value(all, kWords).toLongLong()), percent_text(all, kCumulative),
                    locale.toString(rows.value(all, kTypes).toLongLong()),
                    locale.toString(rows.value(all, kTypesListed).toLongLong()),
                    locale.toString(rows.value(all, kFamilies).toLongLong()),
                    locale.toString(rows.value(all, kFamiliesListed).toLongLong()));
  found_->setText(found.join('\n'));
}

}  // namespace brixtel
