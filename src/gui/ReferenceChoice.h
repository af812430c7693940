// "Reference corpus…" in "Settings": the files a run's listed items are set
// against for keyness (RunSettings::reference_files), the line naming them,
// and the button that takes them away. Asking for the files is the window's
// (its file dialogs); this shows and keeps them.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace brixtel {

class ReferenceChoice : public QWidget {
  Q_OBJECT

 public:
  explicit ReferenceChoice(QWidget* parent = nullptr);

  const std::vector<std::string>& files() const { return files_; }
  // None takes the reference away.
  void set_files(std::vector<std::string> files);

 signals:
  // "Reference corpus…" was pressed.
  void choose_requested();

 private:
  std::vector<std::string> files_;
  QPushButton* choose_;
  QLabel* line_;
  QToolButton* clear_;
};

}  // namespace brixtel
