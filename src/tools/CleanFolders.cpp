/*
 * Tidies each named folder together with its direct subfolders ending in "_tables", adding up the
 * figures of them all to decide whether anything was left over.
 */
#include "tools/CleanFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "io/IoError.h"
#include "run/FolderTidy.h"
#include "io/PathText.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

// The folder and its tables folders, in byte order of names.
std::vector<std::string> with_tables_folders(const std::string& folder) {
  std::vector<std::string> found = {folder};
  std::error_code ec;
  // An error while listing ends the loop and keeps the folders found so far.
  for (fs::directory_iterator it(fs_path(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string leaf = path_text(it->path().filename());
    std::error_code kind;
    if (leaf.ends_with("_tables") && it->is_directory(kind)) found.push_back(path_text(it->path()));
  }
  // The folder itself stays first; only the tables folders behind it are sorted, as a directory is
  // listed in no set order.
  std::sort(found.begin() + 1, found.end());
  return found;
}

}  // namespace

void clean_folders(RunContext& ctx, const std::vector<std::string>& folders) {
  for (const std::string& named : folders) {
    const std::string folder = named.empty() ? std::string(".") : named;
    std::error_code ec;
    // Folders named before this one have already been tidied when this throws.
    if (!fs::is_directory(fs_path(folder), ec)) throw IoError("cannot clean", folder, "not a folder");
    TidiedFolder all;
    for (const std::string& each : with_tables_folders(folder)) {
      const TidiedFolder tidied = tidy_folder(ctx, each, true);
      all.commits += tidied.commits;
      all.leftovers += tidied.leftovers;
    }
    if (all.commits == 0 && all.leftovers == 0) ctx.log.WRITE_MSG("Nothing left over in " + folder, "", 0);
  }
}

}  // namespace brixtel
