// The "Move/Copy Base Collocations to other files" dialog: collects the
// settings of the move/copy command. The main window runs the command with
// settings() once the dialog has been accepted with "OK".
#pragma once

#include "gui/CentredDialog.h"
#include "tools/CopyHeadWords.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace brixtel {

class TFormCopyHeadWords : public CentredDialog {
 public:
  explicit TFormCopyHeadWords(QWidget* parent = nullptr);

  // The controls as they stand.
  copy_head_words::CopyHeadWordsSettings settings() const;

 private:
  QLineEdit* FileCopyFrom;
  QLineEdit* FileCopyTo;
  QRadioButton* greater_than;
  QRadioButton* equal_to;
  QRadioButton* less_than;
  QLineEdit* FilterNum;
  QCheckBox* usefamilytotal;
  QCheckBox* Copy_Words;
  QCheckBox* headwrds_only;
  QCheckBox* appendtofile;
};

}  // namespace brixtel
