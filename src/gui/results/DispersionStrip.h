// Where a type's hits lie in the corpus: a strip across the files of the run,
// each file as wide as its share of the corpus's lines, a tick at each file's
// start and one mark a hit at its line, so clustering in one file shows at a
// glance. Each file's name is written over its part where it fits, and the
// tooltip names the file under the mouse.
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "figures/RunHits.h"

namespace brixtel {

class DispersionStrip : public QWidget {
  Q_OBJECT

 public:
  explicit DispersionStrip(QWidget* parent = nullptr);

  // The run's files by their names and lines, in file order; no hits shown.
  void set_files(QStringList names, std::vector<int64_t> lines);
  // The hits shown from now on.
  void set_hits(std::vector<Hit> hits);

  // Where along the strip, 0 to 1, file `file` starts, and where hit `hit` lies.
  double file_start(size_t file) const;
  double place(const Hit& hit) const;
  // The file at `at`, 0 to 1 along the strip; -1 for none.
  int file_at(double at) const;
  // The name written over file `file`'s part of a strip `width` wide ("" when
  // even a few letters of it do not fit).
  QString label(size_t file, int width) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QStringList names_;            // the files' names without their folders
  std::vector<int64_t> starts_;  // lines before each file, then the total
  std::vector<Hit> hits_;
};

}  // namespace brixtel
