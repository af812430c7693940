/*
 * Builds a dialog worded as one sentence around two file name fields, and returns their contents
 * as settings for the caller to run.
 */
#include "gui/TFormMakeHeadWords.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "gui/NamedControls.h"
#include "gui/QtText.h"

namespace brixtel {

TFormMakeHeadWords::TFormMakeHeadWords(QWidget* parent) : CentredDialog(parent) {
  setObjectName("FormMakeHeadWords");
  setWindowTitle("Make Head Collocations List");
  setModal(true);
  // Supplies the names first shown; earlier entries are not kept between dialogs.
  const make_head_words::MakeHeadWordsSettings defaults;
  FileCopyFrom = make_edit("FileCopyFrom", defaults.FileCopyFrom, this);
  FileCopyTo = make_edit("FileCopyTo", defaults.FileCopyTo, this);

  // Widgets are added in reading order, since their sequence forms the sentence.
  auto* sentence = new QHBoxLayout(this);
  sentence->addWidget(new QLabel("Copy", this));
  sentence->addWidget(FileCopyFrom);
  sentence->addWidget(new QLabel("head collocations to file", this));
  sentence->addWidget(FileCopyTo);
  sentence->addWidget(make_ok_cancel(*this));
}

// The names are returned as typed, even when empty.
make_head_words::MakeHeadWordsSettings TFormMakeHeadWords::settings() const {
  make_head_words::MakeHeadWordsSettings s;
  s.FileCopyFrom = to_bytes(FileCopyFrom->text());
  s.FileCopyTo = to_bytes(FileCopyTo->text());
  return s;
}

}  // namespace brixtel
