#include "engine/OutputClash.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "core/BaseListNames.h"
#include "core/Constants.h"
#include "core/InputFolders.h"
#include "core/ResultNames.h"
#include "engine/Engine.h"
#include "io/Env.h"
#include "io/FileNames.h"
#include "io/FileReplacement.h"
#include "io/PathText.h"
#include "io/Text.h"
#include "tables/Concordance.h"
#include "tables/TablesFolder.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

// The files of one run, each under what it is ("the base list X"), found by
// the entry of its folder (letter case aside) and, when it exists, by the
// file it leads to.
class RunFiles {
 public:
  // A file the run reads or keeps; none of them is checked against another.
  void keep(const std::string& path, std::string what) { add(keys_of(path), std::move(what)); }

  // An output: the refusal's text when it is a file added before, else "".
  std::string output(const std::string& path, std::string what) {
    Keys keys = keys_of(path);
    if (const auto named = by_entry_.find(keys.entry); named != by_entry_.end()) return refusal(what, named->second);
    if (keys.file) {
      if (const auto same = by_file_.find(*keys.file); same != by_file_.end()) return refusal(what, same->second);
    }
    add(std::move(keys), std::move(what));
    return {};
  }

 private:
  using Identity = FileId;
  struct Keys {
    std::string entry;
    std::optional<Identity> file;  // none while it does not exist
  };

  Keys keys_of(const std::string& path) { return {entry_of(path), identity_of(path)}; }

  void add(Keys keys, std::string what) {
    const size_t index = whats_.size();
    whats_.push_back(std::move(what));
    by_entry_.emplace(std::move(keys.entry), index);
    if (keys.file) by_file_.emplace(*keys.file, index);
  }

  std::string refusal(std::string what, size_t taken) const {
    if (!what.empty() && what[0] >= 'a' && what[0] <= 'z') what[0] = static_cast<char>(what[0] - 'a' + 'A');
    return what + " is " + whats_[taken];
  }

  static std::optional<Identity> identity_of(const std::string& path) {
    const std::optional<FileInfo> info = Env::system().info(path);
    if (!info) return std::nullopt;
    return info->id;
  }

  // The real path of the folder the name is in (so far as it exists), "/",
  // and the name's last part in lower case.
  std::string entry_of(const std::string& path) {
    std::error_code ec;
    fs::path name = fs::absolute(fs_path(path), ec).lexically_normal();
    if (!name.has_filename()) name = name.parent_path();  // "out/" and "." name folders
    const std::string folder = path_text(name.parent_path());
    auto known = folders_.find(folder);
    if (known == folders_.end()) {
      const fs::path real = fs::weakly_canonical(fs_path(folder), ec);
      known = folders_.emplace(folder, ec ? folder : path_text(real)).first;
    }
    return known->second + "/" + to_lower(path_text(name.filename()));
  }

  std::vector<std::string> whats_;
  std::unordered_map<std::string, size_t> by_entry_;
  std::map<Identity, size_t> by_file_;
  std::unordered_map<std::string, std::string> folders_;
};

// The most lists a run can read: family records carry list numbers times OFFSET.
constexpr int32_t kMostLists = OFFSET - 1;

// The name of base list N as the lookup finds it, or as the list would be
// spelt when there is none yet.
std::string list_name(const std::string& G_ROOT, int32_t N) {
  const std::string found = resolve_name(base_list_name(G_ROOT, N));
  return file_exists(found) ? found : G_ROOT + "BaseCollo" + std::to_string(N) + std::string(EXTENSION);
}

// Every file of the run that is not an output; of the list names, those of
// lists 1 to `lists`.
void keep_run_files(const RunContext& ctx, const std::vector<std::string>& inputs, int32_t lists,
                    RunFiles& files) {
  for (const std::string& input : inputs) files.keep(input, "the input file " + input);
  for (const std::string& reference : expand_input_names(ctx.settings.reference_files).files) {
    if (file_exists(reference)) files.keep(reference, "the reference file " + reference);
  }
  for (int32_t N = 1; N <= lists; ++N) {
    const std::string list = list_name(ctx.G_ROOT, N);
    files.keep(list, "the base list " + list);
  }
  const std::string settings = resolve_name(ctx.G_ROOT + "tolvane" + std::string(EXTENSION));
  files.keep(settings, "the letter settings file " + settings);
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    const std::string list = list_name(ctx.G_ROOT, N);
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(fs_path(list), ec);
    const std::string backup = backup_name(ec ? list : path_text(target));
    files.keep(backup, "the backup " + backup);
  }
  for (const char* scratch : {kTreeFileName, kTempFileName}) {
    const std::string path = ctx.scratch_path(scratch);
    files.keep(path, "the scratch file " + path);
  }
}

// The outputs of one result file: itself, then its tables folder and files.
std::string check_result(const RunContext& ctx, const std::string& result, const std::string& of, RunFiles& files) {
  std::string clash = files.output(result, "the result file " + result + of);
  if (!clash.empty() || !ctx.settings.save_tables) return clash;
  const std::string folder = tables_folder(result, ctx.settings);
  clash = files.output(folder, "the tables folder " + folder + of);
  // The realisations table is written when a list holds a pattern entry,
  // known only once the lists are read: its name is kept whatever they hold.
  for (const std::string& table : tables_files(result, ctx.settings, true)) {
    if (!clash.empty()) break;
    clash = files.output(table, "the tables file " + table + of);
  }
  return clash;
}

std::vector<std::string> regular_files(const std::vector<std::string>& names) {
  std::vector<std::string> regular;
  for (const std::string& name : names)
    if (file_exists(name)) regular.push_back(name);
  return regular;
}

}  // namespace

std::string output_clash(const RunContext& ctx, const std::vector<std::string>& inputs) {
  const std::vector<std::string> regular = regular_files(inputs);
  RunFiles files;
  // Every list name a later run may read, not only those of this run: no
  // output of a run is a list.
  keep_run_files(ctx, regular, kMostLists, files);
  if (!ctx.settings.BatchFiles) {
    if (!ctx.G_SAVENAME.empty()) {
      if (std::string clash = check_result(ctx, ctx.G_SAVENAME, "", files); !clash.empty()) return clash;
    }
  } else {
    for (const std::string& input : regular) {
      const std::string clash = check_result(ctx, batch_result_name(input), " of " + input, files);
      if (!clash.empty()) return clash;
    }
  }
  const std::string& kwic = ctx.settings.kwic_file;
  if (kwic.empty()) return {};
  if (std::string clash = files.output(kwic, "the concordance file " + kwic); !clash.empty()) return clash;
  if (holds_other_than_concordance(kwic)) return "The concordance file " + kwic + " is an existing file that is not a concordance";
  return {};
}

std::string files_clash(const RunContext& ctx, const std::vector<std::string>& outputs,
                        const std::vector<std::string>& inputs) {
  RunFiles files;
  keep_run_files(ctx, regular_files(inputs), ctx.G_BASEWRDMAX, files);
  for (const std::string& output : outputs) {
    if (std::string clash = files.output(output, "the output file " + output); !clash.empty()) return clash;
  }
  return {};
}

}  // namespace brixtel
