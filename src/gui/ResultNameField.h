// "File to save a result as": the one result name of the next run, typed in
// place or chosen with File > Save. Until the user gives a name, the field
// holds a default made from the first input file, renewed as the inputs
// change. A batch run shows each result it makes there and gives the name
// back when it ends.
#pragma once

#include <QString>
#include <set>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace brixtel {

// The result name a user would expect for these inputs: for one file, its
// name with "_collo.txt" for its extension, beside it; for several, the first
// one's folder's name with "_collo.txt", in that folder. "" for no inputs.
std::string default_result_name(const std::vector<std::string>& inputs);

class ResultNameField {
 public:
  // pane: memoSaveFiles; it must outlive this object.
  explicit ResultNameField(QPlainTextEdit& pane);

  // The name shown, without surrounding blanks; "" when there is none.
  std::string name() const;
  // The name as the Save command's rule makes it (".txt", "_collo."), put
  // back into the field; "" when there is none.
  std::string settled_name();
  // The name chosen with File > Save, or opened with a run's settings.
  void choose(const std::string& name);
  // The inputs changed: a default name, or none, follows them.
  void inputs_changed(const std::vector<std::string>& inputs);
  // A run is starting; run_ended puts back the name it started with.
  void run_starting();
  void run_ended();
  // Whether an existing file of this name may be replaced without asking:
  // the user said so, or this window wrote it.
  bool may_replace(const std::string& name) const { return replaceable_.count(name) > 0; }
  void allow_replacing(const std::string& name) { replaceable_.insert(name); }

 private:
  void show(const std::string& name);

  QPlainTextEdit& pane_;
  std::string default_;  // the default shown while the user gives no name
  QString kept_;         // the text when the run started
  std::set<std::string> replaceable_;
};

}  // namespace brixtel
