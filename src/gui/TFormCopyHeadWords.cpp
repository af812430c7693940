/*
 * Builds a modal form from a default-constructed settings struct and reads the widgets back into a
 * new struct on request. The constructor and settings() mirror each other, so a field added to one
 * needs its counterpart in the other. The widgets are the only state, so settings() gives what
 * they show at the moment of the call, and no file is touched here.
 */
#include "gui/TFormCopyHeadWords.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/NamedControls.h"
#include "gui/QtText.h"

namespace brixtel {

TFormCopyHeadWords::TFormCopyHeadWords(QWidget* parent) : CentredDialog(parent) {
  setObjectName("FormCopyHeadWords");
  setWindowTitle("Move/Copy Base Collocations to other files");
  setModal(true);
  const copy_head_words::CopyHeadWordsSettings defaults;

  auto* file_group = new QGroupBox("File Name", this);
  auto* file_form = new QFormLayout(file_group);
  FileCopyFrom = make_edit("FileCopyFrom", defaults.FileCopyFrom, file_group);
  FileCopyTo = make_edit("FileCopyTo", defaults.FileCopyTo, file_group);
  file_form->addRow("source file name", FileCopyFrom);
  file_form->addRow("save file name", FileCopyTo);

  auto* operator_group = new QGroupBox("Operator", this);
  auto* operator_box = new QVBoxLayout(operator_group);
  greater_than = make_radio("greater_than", "Equal to and Greater than", operator_group);
  equal_to = make_radio("equal_to", "Equal to", operator_group);
  less_than = make_radio("less_than", "Less than", operator_group);
  // Adding the buttons to this layout keeps them children of operator_group, and radio buttons
  // with one parent exclude each other. Under another parent, two operators could be checked at
  // once.
  for (QRadioButton* radio : {greater_than, equal_to, less_than}) operator_box->addWidget(radio);
  using copy_head_words::Operator;
  // Each button is compared with the same default, so exactly the one that matches defaults.op is
  // turned on.
  greater_than->setChecked(defaults.op == Operator::greater_than);
  equal_to->setChecked(defaults.op == Operator::equal_to);
  less_than->setChecked(defaults.op == Operator::less_than);

  auto* filter_group = new QGroupBox("Filter Number", this);
  auto* filter_box = new QVBoxLayout(filter_group);
  FilterNum = make_edit("FilterNum", defaults.FilterNum, filter_group);
  accept_digits_only(*FilterNum, true);
  usefamilytotal = make_check("usefamilytotal", "Use Family Total", defaults.usefamilytotal, filter_group);
  filter_box->addWidget(FilterNum);
  filter_box->addWidget(usefamilytotal);
  auto* hint = new QLabel(tr("Compared with the counts stored in the lists, which only a run with \"Update "
                             "Basecollos\" writes there."),
                          filter_group);
  hint->setObjectName("FilterHint");
  // Without wrapping, the hint would be one long line and would stretch the whole dialog to its
  // width.
  hint->setWordWrap(true);
  filter_box->addWidget(hint);

  auto* option_group = new QGroupBox("Option", this);
  auto* option_box = new QVBoxLayout(option_group);
  Copy_Words = make_check("Copy_Words", "Copy Collocations", defaults.Copy_Words, option_group);
  headwrds_only = make_check("headwrds_only", "Head Collocations Only", defaults.headwrds_only, option_group);
  appendtofile = make_check("appendtofile", "Append to file", defaults.appendtofile, option_group);
  for (QCheckBox* box : {Copy_Words, headwrds_only, appendtofile}) option_box->addWidget(box);

  auto* grid = new QGridLayout(this);
  grid->addWidget(file_group, 0, 0, 1, 2);
  grid->addWidget(operator_group, 1, 0);
  grid->addWidget(filter_group, 1, 1);
  grid->addWidget(option_group, 2, 0);
  // Bottom alignment keeps the buttons at the lower edge of the cell when the option group beside
  // them is taller.
  grid->addWidget(make_ok_cancel(*this), 2, 1, Qt::AlignBottom);
}

copy_head_words::CopyHeadWordsSettings TFormCopyHeadWords::settings() const {
  using copy_head_words::Operator;
  copy_head_words::CopyHeadWordsSettings s;
  s.FileCopyFrom = to_bytes(FileCopyFrom->text());
  s.FileCopyTo = to_bytes(FileCopyTo->text());
  // equal_to is the fallback and is not asked itself: with less_than checked the first test fails
  // and the second picks it, and with neither checked the result is equal_to.
  s.op = greater_than->isChecked() ? Operator::greater_than
         : less_than->isChecked()  ? Operator::less_than
                                   : Operator::equal_to;
  // The number is handed on as text. Nothing is parsed or range-checked here, so whoever uses the
  // settings must cope with an emptied field.
  s.FilterNum = to_bytes(FilterNum->text());
  s.usefamilytotal = usefamilytotal->isChecked();
  s.Copy_Words = Copy_Words->isChecked();
  s.headwrds_only = headwrds_only->isChecked();
  s.appendtofile = appendtofile->isChecked();
  return s;
}

}  // namespace brixtel
