// Walks a command's arguments: options ("--name" or "--name=value"), their
// values, and the plain arguments; "--" ends the options. Throws UsageError
// for a missing or malformed value.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brixtel::cli {

class ArgReader {
 public:
  explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}

  // The next option's name ("--root"), or nothing when the next argument is a
  // plain one (that argument is then taken by plain()). False at the end.
  bool next();
  bool at_option() const { return !option_.empty(); }
  const std::string& option() const { return option_; }
  const std::string& plain() const { return plain_; }

  // The current option's value: the text after "=" or the next argument.
  std::string value();
  // The value of an option whose value may be left out: the text after "=",
  // else the next argument when it is not an option and is_value accepts it.
  std::optional<std::string> optional_value(const std::function<bool(const std::string&)>& is_value);
  // The value as a whole number from 0 to max.
  int number(int max);
  // The value as whole numbers from 0 to max separated by commas ("2,3").
  std::vector<int> numbers(int max);
  // Refuses a value given with "=" to an option that takes none.
  void no_value();

 private:
  int number_of(const std::string& text, int max) const;
  const std::vector<std::string>& args_;
  size_t pos_ = 0;
  bool options_ended_ = false;
  std::string option_;
  std::string plain_;
  std::optional<std::string> inline_value_;
};

}  // namespace brixtel::cli
