/*
 * Looks for a data folder beside the running program and falls back to the installed one, also
 * when the program's own folder is unknown.
 */
#include "forms/DataFolder.h"

#include <filesystem>
#include <system_error>

#include "io/Env.h"
#include "io/PathText.h"

namespace brixtel {

std::string data_folder(const std::string& name, const std::string& installed) {
  const std::string program_folder = Env::system().program_folder();
  if (program_folder.empty()) return installed;
  const std::string beside = program_folder + "/" + name;
  std::error_code ec;
  // Passing ec makes a failed lookup count as no folder instead of throwing.
  return installed.empty() || std::filesystem::is_directory(fs_path(beside), ec) ? beside : installed;
}

}  // namespace brixtel
