// A read-only pane showing one input file as the run read it, scrolled to a
// hit's line with the hit highlighted.
#pragma once

#include <QWidget>
#include <string>

#include "figures/RunHits.h"
#include "gui/results/RunTexts.h"

class QLabel;
class QPlainTextEdit;

namespace brixtel {

class FileViewer : public QWidget {
  Q_OBJECT

 public:
  explicit FileViewer(QWidget* parent = nullptr);

  // Shows file `path` read through `texts` with `hit` highlighted. Throws IoError.
  void show_hit(const std::string& path, const Hit& hit, RunTexts& texts);
  void clear();

  QPlainTextEdit& text() { return *text_; }

 private:
  QLabel* name_;
  QPlainTextEdit* text_;
  std::string path_;  // the file shown, so another hit in it is not read again
};

}  // namespace brixtel
