/*
 * Shows a file's text and marks one hit in it. show_hit() gets the bytes from RunTexts, fills the
 * pane only when the path differs from path_, then converts the hit's byte range to character
 * positions for the cursors. clear() also forgets path_, so the next hit fills the pane again.
 */
#include "gui/results/FileViewer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/QtText.h"

namespace brixtel {

namespace {

// The characters `piece` takes in the viewer, where CR LF is one line end.
int shown_length(const RunTexts& texts, std::string_view piece) {
  // The bytes of "a", CR LF, "b" make four characters, but the viewer's document has three
  // positions for them.
  const QString shown = texts.shown(piece);
  return static_cast<int>(shown.size() - shown.count(QStringLiteral("\r\n")));
}

}  // namespace

FileViewer::FileViewer(QWidget* parent)
    : QWidget(parent), name_(new QLabel(this)), text_(new QPlainTextEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  name_->setObjectName("ViewerName");
  name_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setObjectName("Viewer");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(name_);
  layout->addWidget(text_);
  clear();
}

void FileViewer::clear() {
  path_.clear();
  text_->clear();
  name_->setText(tr("Double-click a hit to see it in its file"));
}

void FileViewer::show_hit(const std::string& path, const Hit& hit, RunTexts& texts) {
  // Fetched before anything changes, so if this throws, the pane still shows the former file.
  const std::string& whole = texts.text(path);
  if (path != path_) {
    text_->setPlainText(texts.shown(whole));
    path_ = path;
  }
  // The hit's bytes as characters of the text shown.
  const auto begin = static_cast<size_t>(std::clamp<int64_t>(hit.begin, 0, static_cast<int64_t>(whole.size())));
  const auto end = static_cast<size_t>(std::clamp<int64_t>(hit.end, hit.begin, static_cast<int64_t>(whole.size())));
  // A byte offset is not a cursor position where a character takes several bytes or a line ends in
  // CR LF, so the text before the hit is converted and measured.
  const int first = shown_length(texts, std::string_view(whole).substr(0, begin));
  const int length = shown_length(texts, std::string_view(whole).substr(begin, end - begin));

  QTextCursor cursor(text_->document());
  cursor.setPosition(first);
  cursor.setPosition(first + length, QTextCursor::KeepAnchor);
  QTextEdit::ExtraSelection mark;
  mark.cursor = cursor;
  mark.format.setBackground(palette().highlight());
  mark.format.setForeground(palette().highlightedText());
  // An extra selection colours the hit without changing the document, and replaces the mark of the
  // previous hit.
  text_->setExtraSelections({mark});
  QTextCursor at(text_->document());
  // This cursor selects nothing; it only gives centerCursor() a place to scroll to.
  at.setPosition(first);
  text_->setTextCursor(at);
  text_->centerCursor();
  name_->setText(tr("%1, line %2").arg(from_bytes(path)).arg(hit.line));
}

}  // namespace brixtel
