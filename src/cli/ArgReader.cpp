/*
 * Steps through the arguments with one position, pos_, shared by next() and the readers of values.
 * next() sorts an argument into option_ or plain_ and keeps a value joined by "=" in
 * inline_value_; value() and optional_value() give that back or move pos_ past one more argument.
 * They are meant to follow a next() that found an option, since errors name option_.
 */
#include "cli/ArgReader.h"

#include "cli/Command.h"

namespace brixtel::cli {

bool ArgReader::next() {
  option_.clear();
  plain_.clear();
  inline_value_.reset();
  // The first "--" is skipped without being reported; a second one comes out as a plain argument.
  if (pos_ < args_.size() && !options_ended_ && args_[pos_] == "--") {
    options_ended_ = true;
    ++pos_;
  }
  if (pos_ >= args_.size()) return false;
  const std::string& arg = args_[pos_++];
  if (options_ended_ || arg.size() < 2 || arg[0] != '-') {
    plain_ = arg;
    return true;
  }
  const size_t eq = arg.find('=');
  // Split at the first "=", so "--out=a=b" gives the value "a=b"; "-x=3", with one dash, stays
  // whole.
  if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
    option_ = arg.substr(0, eq);
    inline_value_ = arg.substr(eq + 1);
  } else {
    option_ = arg;
  }
  return true;
}

std::string ArgReader::value() {
  if (inline_value_) return *inline_value_;
  if (pos_ >= args_.size()) throw UsageError(option_ + " needs a value");
  return args_[pos_++];
}

std::optional<std::string> ArgReader::optional_value(const std::function<bool(const std::string&)>& is_value) {
  if (inline_value_) return inline_value_;
  if (pos_ >= args_.size() || options_ended_) return std::nullopt;
  const std::string& next = args_[pos_];
  if (next.rfind("-", 0) == 0 || !is_value(next)) return std::nullopt;
  ++pos_;
  return next;
}

int ArgReader::number(int max) { return number_of(value(), max); }

std::vector<int> ArgReader::numbers(int max) {
  const std::string text = value();
  std::vector<int> numbers;
  for (size_t from = 0;;) {
    const size_t comma = text.find(',', from);
    // For the last number comma is npos, and substr() cuts the huge length at the text's end. "2,"
    // leaves an empty last part, which number_of() refuses.
    numbers.push_back(number_of(text.substr(from, comma - from), max));
    if (comma == std::string::npos) return numbers;
    from = comma + 1;
  }
}

int ArgReader::number_of(const std::string& text, int max) const {
  long long n = 0;
  // Nine digits at most keep n within 999999999, which fits an int.
  bool ok = !text.empty() && text.size() <= 9;
  for (const char c : text) {
    if (c < '0' || c > '9') ok = false;
    if (ok) n = n * 10 + (c - '0');
  }
  if (!ok || n > max) throw UsageError(option_ + " takes a whole number from 0 to " + std::to_string(max));
  return static_cast<int>(n);
}

void ArgReader::no_value() {
  if (inline_value_) throw UsageError(option_ + " takes no value");
}

}  // namespace brixtel::cli
