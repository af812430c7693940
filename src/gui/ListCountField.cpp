/*
 * Decides whether the text typed as a list count sets the number, leaves it alone or is refused
 * with a message.
 */
#include "gui/ListCountField.h"

#include <charconv>

namespace brixtel {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

ListCountChange refuse(std::string error) {
  return {ListCountChange::Kind::kRefuse, 0, std::move(error)};
}

}  // namespace

ListCountChange read_list_count(std::string_view text) {
  // "-2" and " 3" end here as kKeep, the default kind.
  if (text.empty() || !is_digit(text.front())) return {};
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  // Both tests are needed: "99999999999" overflows and sets ec, while "3x" reads as 3 but stops
  // early.
  if (ec != std::errc() || stop != end) return refuse("\"" + std::string(text) + "\" is an invalid integer");
  if (value > kMaxListCount) {
    return refuse(std::to_string(value) + " is too many base lists: at most " + std::to_string(kMaxListCount) +
                  " can be used");
  }
  return {ListCountChange::Kind::kSet, value, {}};
}

}  // namespace brixtel
