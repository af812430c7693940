/*
 * Fills a modal form with the controls of one CandidateRequest and converts in both directions:
 * show_request() sets the controls from a request, request() reads them back into a new one. The
 * constructor makes the controls, links the two length boxes so that they cannot cross, lays
 * everything out and then shows a default request. Spin boxes hold values to their ranges, so a
 * request outside them comes back changed. The measure travels as the number stored with each
 * entry of the list, not as its position.
 */
#include "gui/CandidatesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "gui/NamedControls.h"
#include "gui/QtText.h"

namespace brixtel {

namespace {

// Both length boxes share these limits, and QSpinBox clamps what it is set to: a request for 2 to
// 9 words shows as 2 to 5.
constexpr int kShortest = 2;  // words
constexpr int kLongest = 5;
// Stands in the name box until a request brings a name of its own; show_request() leaves it there
// when as_list is empty.
constexpr const char* kDefaultList = "BaseCollo_candidates.txt";

// The range is set before any value, since setValue() clamps to the range in force and a new
// QSpinBox stops at 99.
QSpinBox* make_spin(const char* name, int lowest, int highest, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(lowest, highest);
  return spin;
}

struct Measure {
  CandidateMeasure measure;
  const char* caption;
};
// The order here is the order in the "Ranked by" list. Rows can be moved freely, as each entry
// carries its enum value as data, which request() and show_request() go by.
const Measure kMeasures[] = {{CandidateMeasure::kFrequency, "frequency"},
                             {CandidateMeasure::kRange, "range"},
                             {CandidateMeasure::kDp, "DP (most even first)"},
                             {CandidateMeasure::kMi, "MI"},
                             {CandidateMeasure::kTScore, "t-score"},
                             {CandidateMeasure::kLogDice, "logDice"},
                             {CandidateMeasure::kLogLikelihood, "log-likelihood"}};

}  // namespace

CandidatesDialog::CandidatesDialog(QWidget* parent)
    : CentredDialog(parent),
      shortest_(make_spin("Candidates_Shortest", kShortest, kLongest, this)),
      longest_(make_spin("Candidates_Longest", kShortest, kLongest, this)),
      min_frequency_(make_spin("Candidates_MinFreq", 1, std::numeric_limits<int>::max(), this)),
      min_range_(make_spin("Candidates_MinRange", 1, std::numeric_limits<int>::max(), this)),
      top_(make_spin("Candidates_Top", 0, std::numeric_limits<int>::max(), this)),
      rank_by_(new QComboBox(this)),
      workbook_(make_check("Candidates_Workbook", tr("Also a workbook (.xlsx)"), false, this)),
      as_list_on_(make_check("Candidates_AsListOn", tr("Also the candidates in no list as a base list:"), false, this)),
      as_list_(make_edit("Candidates_AsList", kDefaultList, this)) {
  setObjectName("FormCandidates");
  setWindowTitle(tr("Find Candidates"));
  setModal(true);
  rank_by_->setObjectName("Candidates_RankBy");
  for (const Measure& m : kMeasures) rank_by_->addItem(tr(m.caption), static_cast<int>(m.measure));
  // QSpinBox shows this text in place of its minimum, which is 0 here, so a top of 0 reads "all".
  top_->setSpecialValueText(tr("all"));
  // Set by hand because toggled reports changes only, and the box starts unticked.
  as_list_->setEnabled(false);
  connect(as_list_on_, &QCheckBox::toggled, as_list_, &QWidget::setEnabled);
  // The shortest never longer than the longest.
  connect(shortest_, &QSpinBox::valueChanged, this, [this](int value) {
    // With 2 to 3 shown, raising the shortest to 4 sets the longest to 4. The other handler then
    // finds 4 > 4 false, so the two do not call each other without end.
    if (longest_->value() < value) longest_->setValue(value);
  });
  connect(longest_, &QSpinBox::valueChanged, this, [this](int value) {
    if (shortest_->value() > value) shortest_->setValue(value);
  });

  auto* lengths = new QHBoxLayout;
  lengths->addWidget(shortest_);
  lengths->addWidget(new QLabel(tr("to"), this));
  lengths->addWidget(longest_);
  lengths->addStretch();
  auto* form = new QFormLayout;
  form->addRow(tr("Sequences of (words)"), lengths);
  form->addRow(tr("Found at least (times)"), min_frequency_);
  form->addRow(tr("In at least (files)"), min_range_);
  form->addRow(tr("Only the best"), top_);
  form->addRow(tr("Ranked by"), rank_by_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("The word sequences of the files to process that no list may hold yet; the "
                                  "table goes into the result's tables folder."),
                               this));
  layout->addLayout(form);
  layout->addWidget(workbook_);
  layout->addWidget(as_list_on_);
  layout->addWidget(as_list_);
  layout->addWidget(make_ok_cancel(*this));
  // Comes last, so that the length handlers are connected and the measures are in the list when
  // the defaults are set.
  show_request({});
}

// The name of the base list is passed on only while its box is ticked; otherwise as_list stays
// empty, which show_request() takes as the box unticked.
CandidateRequest CandidatesDialog::request() const {
  CandidateRequest r;
  r.options.shortest = shortest_->value();
  r.options.longest = longest_->value();
  r.options.min_frequency = min_frequency_->value();
  r.options.min_range = min_range_->value();
  r.options.top = static_cast<size_t>(top_->value());
  r.options.rank_by = static_cast<CandidateMeasure>(rank_by_->currentData().toInt());
  r.outputs.workbook = workbook_->isChecked();
  if (as_list_on_->isChecked()) r.outputs.as_list = to_bytes(as_list_->text().trimmed());
  return r;
}

void CandidatesDialog::show_request(const CandidateRequest& r) {
  // Each box keeps the other in order as it changes: the shortest once more
  // after the longest, which may have moved it.
  shortest_->setValue(r.options.shortest);
  longest_->setValue(r.options.longest);
  // Matters for a request whose lengths are in the wrong order. For 4 to 3, the longest pulls the
  // shortest down to 3; this line sets 4 again, which lifts the longest, and the boxes end at 4 to
  // 4.
  shortest_->setValue(r.options.shortest);
  // Capped in 64 bits before the cast: a count above the box's maximum shows as that maximum and
  // is not cut to some other int.
  min_frequency_->setValue(static_cast<int>(std::min<int64_t>(r.options.min_frequency, min_frequency_->maximum())));
  min_range_->setValue(static_cast<int>(std::min<int64_t>(r.options.min_range, min_range_->maximum())));
  top_->setValue(static_cast<int>(std::min<size_t>(r.options.top, static_cast<size_t>(top_->maximum()))));
  rank_by_->setCurrentIndex(rank_by_->findData(static_cast<int>(r.options.rank_by)));
  workbook_->setChecked(r.outputs.workbook);
  as_list_on_->setChecked(!r.outputs.as_list.empty());
  // Without a name the old text stays, so ticking the box again offers the name last shown.
  if (!r.outputs.as_list.empty()) as_list_->setText(from_bytes(r.outputs.as_list));
}

}  // namespace brixtel
