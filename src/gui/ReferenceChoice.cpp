/*
 * Builds a row of a label, a clear button and a choose button, and keeps what it shows in step
 * with one stored list of files. Each change goes through set_files, which the constructor, the
 * clear button and the owner call. The choose button only emits a signal, so the owner has to hand
 * the files back through set_files.
 */
#include "gui/ReferenceChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "gui/QtText.h"

namespace brixtel {

ReferenceChoice::ReferenceChoice(QWidget* parent)
    : QWidget(parent),
      choose_(new QPushButton(tr("Reference corpus…"), this)),
      line_(new QLabel(this)),
      clear_(new QToolButton(this)) {
  setObjectName("ReferenceChoice");
  choose_->setObjectName("Reference_Corpus");
  line_->setObjectName("ReferenceLine");
  clear_->setObjectName("ClearReference");
  clear_->setText(QStringLiteral("×"));
  clear_->setAutoRaise(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Flush right, under the result's name, as "Process Files" above it.
  line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(line_, 1);
  layout->addWidget(clear_);
  layout->addWidget(choose_);
  connect(choose_, &QPushButton::clicked, this, &ReferenceChoice::choose_requested);
  connect(clear_, &QToolButton::clicked, this, [this] { set_files({}); });
  // Brings the row into its empty state; without it the label would start blank and the clear
  // button visible.
  set_files({});
}

void ReferenceChoice::set_files(std::vector<std::string> files) {
  files_ = std::move(files);
  QString shown = tr("no reference");
  // "/a/b.txt" alone shows as "b.txt", three files as "3 files".
  if (files_.size() == 1) shown = QFileInfo(from_bytes(files_.front())).fileName();
  if (files_.size() > 1) shown = tr("%1 files").arg(files_.size());
  line_->setText(shown);
  QStringList names;
  for (const std::string& file : files_) names << QDir::toNativeSeparators(from_bytes(file));
  line_->setToolTip(names.isEmpty() ? tr("No reference corpus: the run has no keyness table")
                                    : tr("The listed items are set against:\n") + names.join('\n'));
  clear_->setVisible(!files_.empty());
}

}  // namespace brixtel
