/*
 * Makes a default result name from the inputs and tells it apart from a name the user gave, by
 * comparing the field's text with default_. While the two are equal, or the field is empty,
 * inputs_changed may replace the text.
 */
#include "gui/ResultNameField.h"

#include <QPlainTextEdit>
#include <filesystem>

#include "core/ResultNames.h"
#include "gui/QtText.h"

namespace brixtel {

namespace {

constexpr const char* kNameEnd = "_collo.txt";

}  // namespace

std::string default_result_name(const std::vector<std::string>& inputs) {
  if (inputs.empty()) return "";
  const std::filesystem::path first(inputs.front());
  const std::filesystem::path folder = first.parent_path();
  std::string stem;
  if (inputs.size() == 1) {
    stem = first.stem().string();
  } else {
    std::error_code failed;
    // For inputs "a.txt" and "b.txt" the folder is empty, so "." is made absolute: in /home/texts
    // this gives "/home/texts/", then the stem "texts".
    std::filesystem::path named = std::filesystem::absolute(folder.empty() ? "." : folder, failed).lexically_normal();
    if (!named.has_filename()) named = named.parent_path();  // "/a/b/" names b
    if (!failed) stem = named.filename().string();
  }
  // A name of dots only, or the root folder, has no usable stem.
  if (stem.empty() || stem == "." || stem == "..") stem = "corpus";
  // "my.text.txt" has the stem "my.text" and becomes "my_text_collo.txt".
  for (char& c : stem) {
    if (c == '.') c = '_';
  }
  return (folder / (stem + kNameEnd)).string();
}

ResultNameField::ResultNameField(QPlainTextEdit& pane) : pane_(pane) {
  pane_.setReadOnly(false);
  pane_.setTabChangesFocus(true);
  pane_.setPlaceholderText(QObject::tr("Type a name, or choose one with File > Save"));
}

std::string ResultNameField::name() const { return to_bytes(pane_.toPlainText().trimmed()); }

std::string ResultNameField::settled_name() {
  const std::string typed = name();
  if (typed.empty()) return "";
  const std::string settled = save_result_name(typed);
  if (settled != typed) show(settled);
  // The default stays known as such in its settled form; otherwise inputs_changed would take it
  // for the user's own name.
  if (typed == default_) default_ = settled;
  return settled;
}

void ResultNameField::choose(const std::string& name) {
  // With default_ empty, the chosen name no longer matches it, so later input changes leave it
  // alone.
  default_.clear();
  show(name);
}

void ResultNameField::inputs_changed(const std::vector<std::string>& inputs) {
  const std::string shown = name();
  if (!shown.empty() && shown != default_) return;  // the user's own name stays
  default_ = default_result_name(inputs);
  show(default_);
}

void ResultNameField::run_starting() { kept_ = pane_.toPlainText(); }

void ResultNameField::run_ended() {
  if (pane_.toPlainText() != kept_) pane_.setPlainText(kept_);
}

void ResultNameField::show(const std::string& name) {
  const QString text = from_bytes(name);
  if (pane_.toPlainText() != text) pane_.setPlainText(text);
}

}  // namespace brixtel
