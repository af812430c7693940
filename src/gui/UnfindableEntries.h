// The status bar's word on the entries of the lists that can never be found
// as written under the settings shown ("3 entries can never be found…"),
// next to the lists line, and the window it opens with one click: every such
// entry with its list, line and reason. Hidden while there are none.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <vector>

#include "baselists/ListEntryCheck.h"

class QDialog;

namespace brixtel {

class UnfindableEntriesButton : public QPushButton {
  Q_OBJECT

 public:
  explicit UnfindableEntriesButton(QWidget* parent);

  // The entries of the lists as checked last; an open list window follows.
  void show_lists(std::vector<ListEntries> lists);

 private:
  void open_list();
  void fill_list();

  std::vector<ListEntries> lists_;
  QPointer<QDialog> dialog_;  // "UnfindableEntriesList" while open
};

}  // namespace brixtel
