/*
 * Builds file names that carry the writer's process id and reads them back to find files whose
 * writer has ended. temporary_owner takes apart what temporary_name puts together, so a change of
 * layout has to be made in both. Unique folders take another way: a random name is tried until the
 * creation itself shows that it was free.
 */
#include "io/TempNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "io/IoError.h"
#include "io/PathText.h"
#include "io/Processes.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartialEnding = "partial";
constexpr size_t kRandomLetters = 8;

bool random_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool temporary_ending(std::string_view ending) {
  if (ending == kPartialEnding) return true;
  return ending.size() == kRandomLetters && std::all_of(ending.begin(), ending.end(), random_letter);
}

}  // namespace

std::string temporary_name(const std::string& path, std::string_view ending) {
  const size_t slash = last_separator(path);
  const size_t leaf = slash == std::string::npos ? 0 : slash + 1;
  // For process 42, "a/b.txt" with "partial" becomes "a/.b.txt.42.partial".
  return path.substr(0, leaf) + "." + path.substr(leaf) + "." + std::to_string(current_process_id()) + "." +
         std::string(ending);
}

std::string random_temporary_name(const std::string& path, std::mt19937& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string ending;
  // sizeof counts the closing zero byte, so 1 is taken off to leave the 36 letters and digits.
  for (size_t i = 0; i < kRandomLetters; ++i) ending.push_back(kLetters[random() % (sizeof kLetters - 1)]);
  return temporary_name(path, ending);
}

std::optional<int> temporary_owner(std::string_view leaf) {
  if (leaf.size() < 2 || leaf[0] != '.') return std::nullopt;
  const size_t ending_dot = leaf.rfind('.');
  // A last dot at 0 is the leading one; stopping there also keeps ending_dot - 1 below from
  // wrapping around. In ".b.txt.42.partial" ending_dot is 9 and pid_dot 6, which leaves "42".
  if (ending_dot == 0 || !temporary_ending(leaf.substr(ending_dot + 1))) return std::nullopt;
  const size_t pid_dot = leaf.rfind('.', ending_dot - 1);
  if (pid_dot == std::string_view::npos || pid_dot < 2) return std::nullopt;  // a leaf of its own before it
  const std::string_view digits = leaf.substr(pid_dot + 1, ending_dot - pid_dot - 1);
  // Nine digits always fit an int. A leading 0 is refused because std::to_string writes none for a
  // process id.
  if (digits.empty() || digits.size() > 9 || digits[0] == '0') return std::nullopt;
  int pid = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

std::string create_unique_folder(const std::string& stem) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::mt19937 random(device());
  for (;;) {
    std::string name = stem;
    for (int i = 0; i < 6; ++i) name.push_back(kLetters[random() % (sizeof kLetters - 1)]);
    std::error_code ec;
    // A folder already there gives false without an error, so the loop draws another name; a real
    // error throws below.
    if (fs::create_directory(fs_path(name), ec)) {
      fs::permissions(fs_path(name), fs::perms::owner_all, ec);  // for this user's eyes only, where modes exist
      return name + "/";
    }
    if (ec) throw IoError("Cannot create folder", name, ec.message());
  }
}

std::vector<std::string> leftover_temporaries(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list, and an error on the way ends the scan with
  // what was found so far.
  for (fs::directory_iterator it(fs_path(folder.empty() ? "." : folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::optional<int> owner = temporary_owner(path_text(it->path().filename()));
    // An id since given to another program counts as running too, so such a leftover is passed
    // over.
    if (!owner || *owner == current_process_id() || process_running(*owner)) continue;
    if (!it->is_regular_file(ec)) continue;
    found.push_back(path_text(it->path()));
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace brixtel
