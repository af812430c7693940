/*
 * Shows the files to process as editable, movable rows and emits names_changed when they change.
 * Insertions, removals, moves, resets and edits all arrive at on_change(), which also clears the
 * marks, since they belong to the list as it was checked. mark() itself changes row data and so
 * raises a flag to keep on_change() out.
 */
#include "gui/FileListPane.h"

#include <QKeyEvent>
#include <QPainter>

namespace brixtel {

namespace {

const QColor kMarkColour(255, 200, 200);

}  // namespace

FileListPane::FileListPane(QWidget* parent)
    : QListWidget(parent),
      hint_(tr("Drop text files or folders here, or choose them with File > Open.")) {
  setObjectName("ListFiles");
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Moves only rows of this list: files dropped from outside reach the window.
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideLeft);  // the file's own name stays in sight
  QAbstractItemModel* rows = model();
  connect(rows, &QAbstractItemModel::rowsInserted, this, &FileListPane::on_change);
  connect(rows, &QAbstractItemModel::rowsRemoved, this, &FileListPane::on_change);
  connect(rows, &QAbstractItemModel::rowsMoved, this, &FileListPane::on_change);
  connect(rows, &QAbstractItemModel::modelReset, this, &FileListPane::on_change);
  connect(rows, &QAbstractItemModel::dataChanged, this, &FileListPane::on_change);
}

// The base class takes the model down after this part of the object is gone; a signal sent then
// must not reach on_change().
FileListPane::~FileListPane() { model()->disconnect(this); }

QStringList FileListPane::names() const {
  QStringList shown;
  for (int row = 0; row < count(); ++row) shown << item(row)->text();
  return shown;
}

void FileListPane::set_names(const QStringList& names) {
  // An equal list is left alone, which keeps marks and selection and sends no signal.
  if (names == this->names()) return;
  clear();
  add_names(names);
}

void FileListPane::add_names(const QStringList& names) {
  for (const QString& name : names) {
    auto* row = new QListWidgetItem(name);
    // The edit triggers have no effect on a row without this flag.
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    row->setToolTip(name);
    addItem(row);
  }
}

void FileListPane::remove_selected() {
  // takeItem() gives up ownership, hence the delete. The row number is looked up each time, as
  // every removal shifts the rows below.
  for (QListWidgetItem* row : selectedItems()) delete takeItem(this->row(row));
}

void FileListPane::move_current(int step) {
  const int from = currentRow();
  const int to = from + step;
  // With no current row, from is -1; a step past either end does nothing.
  if (from < 0 || to < 0 || to >= count()) return;
  QListWidgetItem* moved = takeItem(from);
  // The same item goes back in, with its flags and tip. Removal and insertion each emit
  // names_changed, so a listener briefly sees the list one row short.
  insertItem(to, moved);
  setCurrentRow(to);
}

void FileListPane::mark(const std::set<QString>& names) {
  // setBackground() sends dataChanged; without the flag, on_change() would clear the marks while
  // they are being set.
  marking_ = true;
  for (int row = 0; row < count(); ++row) {
    QListWidgetItem* line = item(row);
    const bool marked = names.count(line->text()) > 0;
    line->setBackground(marked ? QBrush(kMarkColour) : QBrush());
  }
  marked_ = !names.empty();
  marking_ = false;
}

QStringList FileListPane::marked_names() const {
  QStringList marked;
  for (int row = 0; row < count(); ++row) {
    if (item(row)->background().style() != Qt::NoBrush) marked << item(row)->text();
  }
  return marked;
}

void FileListPane::on_change() {
  if (marking_) return;
  if (marked_) mark({});
  emit names_changed();
}

void FileListPane::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (count() > 0) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, hint_);
}

void FileListPane::keyPressEvent(QKeyEvent* event) {
  // While a name is being edited, Delete must not take the row away.
  if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
    remove_selected();
    return;
  }
  if (event->modifiers() == Qt::ControlModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    move_current(event->key() == Qt::Key_Up ? -1 : 1);
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace brixtel
