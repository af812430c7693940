// The "Make Head Collocations List" dialog, laid out as one sentence: "Copy"
// [source] "head collocations to file" [target]. The main window runs the
// command with settings() once the dialog has been accepted with "OK".
#pragma once

#include "gui/CentredDialog.h"
#include "tools/MakeHeadWords.h"

class QLineEdit;

namespace brixtel {

class TFormMakeHeadWords : public CentredDialog {
 public:
  explicit TFormMakeHeadWords(QWidget* parent = nullptr);

  // The controls as they stand.
  make_head_words::MakeHeadWordsSettings settings() const;

 private:
  QLineEdit* FileCopyFrom;
  QLineEdit* FileCopyTo;
};

}  // namespace brixtel
