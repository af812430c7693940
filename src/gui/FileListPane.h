// "Files to process" as a list of names: one row a file, in the order the
// user chose, reordered by dragging, edited in place (double click or F2),
// or moved with Ctrl+Up and Ctrl+Down, with Remove (also the Delete key) and
// Clear beside it. While it is empty it
// says how to fill it.
#pragma once

#include <QListWidget>
#include <QStringList>
#include <set>

namespace brixtel {

class FileListPane : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListPane(QWidget* parent = nullptr);
  // Its rows go without a names_changed.
  ~FileListPane() override;

  QStringList names() const;
  void set_names(const QStringList& names);
  void add_names(const QStringList& names);
  // Takes the selected rows out.
  void remove_selected();
  // Moves the current row one place up (-1) or down (+1), if it can.
  void move_current(int step);
  // Marks the rows that are one of names; an empty set clears the marks,
  // which also go at the next change of the list.
  void mark(const std::set<QString>& names);
  QStringList marked_names() const;
  // What the empty list shows.
  QString hint() const { return hint_; }

 signals:
  // Rows were added, taken out, moved or edited (not marked).
  void names_changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void on_change();

  QString hint_;
  bool marking_ = false;
  bool marked_ = false;
};

}  // namespace brixtel
