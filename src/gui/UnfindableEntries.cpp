/*
 * Keeps the last check's lists in a flat button that shows their total and, on a click, lists them
 * in a table window. show_lists replaces the data and refreshes both the button and an open
 * window; open_list builds the window on demand and otherwise only raises it. The window deletes
 * itself when closed, and the guarded pointer dialog_ then turns null, which is how the other
 * methods know whether there is a table to fill.
 */
#include "gui/UnfindableEntries.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "tables/CellText.h"

namespace brixtel {

namespace {

constexpr int kListWidth = 720;
constexpr int kListHeight = 360;

}  // namespace

UnfindableEntriesButton::UnfindableEntriesButton(QWidget* parent) : QPushButton(parent) {
  setObjectName("UnfindableEntries");
  setFlat(true);
  setCursor(Qt::PointingHandCursor);
  setToolTip(tr("Entries of the lists that a run under these settings can never find as they are written, "
                "such as an entry of one word once split as text is; click to see them and why"));
  // An explicit hide keeps the button out of sight even when its parent is shown, until show_lists
  // finds something to report.
  hide();
  connect(this, &QPushButton::clicked, this, &UnfindableEntriesButton::open_list);
}

// The count runs over all lists: two lists with 2 and 1 entries give "3 entries". At zero the
// button hides, but an open window is still refilled and so ends up empty instead of showing old
// entries.
void UnfindableEntriesButton::show_lists(std::vector<ListEntries> lists) {
  lists_ = std::move(lists);
  size_t count = 0;
  for (const ListEntries& list : lists_) count += list.unfindable.size();
  setText(count == 1 ? tr("1 entry can never be found…") : tr("%1 entries can never be found…").arg(count));
  setVisible(count > 0);
  if (dialog_) fill_list();
}

void UnfindableEntriesButton::open_list() {
  if (!dialog_) {
    // The top-level window is the parent, so the dialog stays above it and is destroyed with it if
    // still open.
    dialog_ = new QDialog(window());
    dialog_->setObjectName("UnfindableEntriesList");
    dialog_->setWindowTitle(tr("Entries that can never be found as written"));
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    auto* table = new QTableWidget(0, 4, dialog_);
    table->setObjectName("UnfindableEntriesTable");
    table->setHorizontalHeaderLabels({tr("List"), tr("Line"), tr("Entry"), tr("Why")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog_);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, dialog_, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog_);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog_->resize(kListWidth, kListHeight);
    fill_list();
  }
  dialog_->show();
  dialog_->raise();
}

// REQUIRES: dialog_ is not null. The table is looked up by object name, so the name here must
// match the one open_list sets.
void UnfindableEntriesButton::fill_list() {
  auto* table = dialog_->findChild<QTableWidget*>("UnfindableEntriesTable");
  table->setRowCount(0);
  for (const ListEntries& list : lists_) {
    for (const UnfindableEntry& entry : list.unfindable) {
      const int row = table->rowCount();
      table->insertRow(row);
      table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("BaseCollo%1").arg(list.list)));
      table->setItem(row, 1, new QTableWidgetItem(QString::number(entry.line)));
      // Lists read as bytes may hold other encodings: shown as Latin-1 then.
      table->setItem(row, 2, new QTableWidgetItem(QString::fromStdString(utf8_text(entry.text))));
      table->setItem(row, 3, new QTableWidgetItem(QString::fromStdString(utf8_text(entry.reason))));
    }
  }
  table->resizeColumnsToContents();
}

}  // namespace brixtel
