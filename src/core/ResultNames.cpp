/*
 * Both public functions first give the name its ".txt" extension and only then mark the dots of
 * its file-name part, so a name without an extension still has a dot to mark.
 */
#include "core/ResultNames.h"

#include "core/Constants.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

// Index of the first character of the file-name part.
size_t leaf_start(const std::string& name) {
  const size_t slash = last_separator(name);
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string with_txt_extension(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  // A last dot before the file-name part belongs to a folder: "a.b/report" becomes
  // "a.b/report.txt".
  if (dot == std::string::npos || dot < leaf_start(name)) return name + std::string(EXTENSION);
  return name.substr(0, dot) + std::string(EXTENSION);
}

std::string mark_leaf_dots(const std::string& name) {
  const size_t leaf = leaf_start(name);
  std::string out = name.substr(0, leaf);
  for (size_t i = leaf; i < name.size(); ++i) {
    if (name[i] == DOT)
      out.append(RES_STRING);
    else
      out.push_back(name[i]);
  }
  return out;
}

}  // namespace

std::string save_result_name(const std::string& chosen) {
  const std::string candidate = with_txt_extension(chosen);
  if (candidate.find(RES_STRING) != std::string::npos) return candidate;
  return mark_leaf_dots(candidate);
}

// Unlike the Save rule, names already marked are marked again: "x_collo.txt" gives
// "x_collo_collo.txt".
std::string batch_result_name(const std::string& input) { return mark_leaf_dots(with_txt_extension(input)); }

}  // namespace brixtel
