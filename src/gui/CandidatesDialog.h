// The "Find Candidates" dialog: which word sequences a candidates run over
// the files listed reports (their lengths, how often and in how many files
// they are found at least, how many of the best by which measure) and what
// it writes beside the table (a workbook, a base list of the candidates in
// no list). The main window runs it with request() once accepted.
#pragma once

#include <string>

#include "candidates/Candidates.h"
#include "candidates/SaveCandidates.h"
#include "gui/CentredDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace brixtel {

struct CandidateRequest {
  CandidateOptions options;
  CandidateOutputs outputs;  // as_list as typed: the window reads it against the lists folder
};

class CandidatesDialog : public CentredDialog {
 public:
  explicit CandidatesDialog(QWidget* parent = nullptr);

  // The controls as they stand.
  CandidateRequest request() const;
  // Shows request as the controls' choice (the last run's, when the dialog opens again).
  void show_request(const CandidateRequest& request);

 private:
  QSpinBox* shortest_;
  QSpinBox* longest_;
  QSpinBox* min_frequency_;
  QSpinBox* min_range_;
  QSpinBox* top_;
  QComboBox* rank_by_;
  QCheckBox* workbook_;
  QCheckBox* as_list_on_;
  QLineEdit* as_list_;
};

}  // namespace brixtel
