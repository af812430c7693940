#include "engine/ReferenceRun.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/InputFolders.h"
#include "engine/Engine.h"
#include "io/IoError.h"
#include "io/PathText.h"
#include "io/TempNames.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

// The reference run's host: its log is kept to itself, its messages and its
// progress reach the run's front end, and it asks nothing (a misnamed list is
// the run's to fix).
class ReferenceHost : public Host {
 public:
  ReferenceHost(Host& outer, std::vector<std::string> files) : outer_(outer), files_(std::move(files)) {}
  int add_log_line(std::string_view text) override {
    log_.emplace_back(text);
    return static_cast<int>(log_.size()) - 1;
  }
  std::string log_line(int index) const override { return log_.at(static_cast<size_t>(index)); }
  void set_log_line(int index, std::string_view text) override { log_.at(static_cast<size_t>(index)) = text; }
  int log_line_count() const override { return static_cast<int>(log_.size()); }
  void set_progress(int percent) override { outer_.set_progress(percent); }
  void set_run_progress(const RunProgress& progress) override { outer_.set_run_progress(progress); }
  bool ask_ok_cancel(std::string_view) override { return false; }
  void show_message(std::string_view text) override { outer_.show_message(text); }
  std::vector<std::string> file_list() const override { return files_; }
  void set_file_list(const std::vector<std::string>& lines) override { files_ = lines; }
  void add_result_name(std::string_view) override {}

 private:
  Host& outer_;
  std::vector<std::string> files_;
  std::vector<std::string> log_;
};

// A scratch folder, removed with what it holds when this goes.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = create_unique_folder(path_text(fs::temp_directory_path() / "brixtel-reference-"));
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The run's settings for the reference: nothing written but its scratch
// result, no list changed.
RunSettings reference_settings(const RunSettings& settings) {
  RunSettings reference = settings;
  reference.Udate_Basewords = false;
  reference.Zero_base = false;
  reference.BatchFiles = false;
  reference.save_tables = false;
  reference.save_workbook = false;
  reference.tables_dir.clear();
  reference.hits_per_type = 0;
  reference.kwic_file.clear();
  reference.reference_files.clear();
  reference.keep_figures = true;
  return reference;
}

}  // namespace

ReferenceFigures profile_reference(RunContext& ctx) {
  const ExpandedInputs inputs = expand_input_names(ctx.settings.reference_files);
  ReferenceHost host(ctx.host, inputs.files);
  const ScratchFolder folder;
  std::optional<ReferenceFigures> figures;
  {
    Engine engine(host, ctx.G_ROOT, folder.path());
    engine.settings() = reference_settings(ctx.settings);
    engine.context().G_BASEWRDMAX = ctx.G_BASEWRDMAX;
    engine.context().G_SAVENAME = folder.path() + "reference_collo.txt";
    // A stop asked for the run ends the reference's scan at its next look.
    engine.context().stop.follow(ctx.stop);
    engine.set_report_reader([&figures](const RunContext& done) { figures = reference_figures(done.figures); });
    const bool finished = engine.PROCESS_FILESCLICK();
    ctx.stop.check();
    if (!engine.inputs_passed_over().empty())
      throw IoError("Cannot read reference file", engine.inputs_passed_over().front(), "not found or unreadable");
    if (!finished || !figures)
      throw IoError("Cannot profile reference corpus", inputs.files.empty() ? "" : inputs.files.front(),
                    host.log_line_count() > 0 ? host.log_line(host.log_line_count() - 1) : "no file");
  }
  ctx.log.WRITE_MSG(" Reference corpus: " + std::to_string(inputs.files.size()) + " files, " +
                        std::to_string(figures->words) + " running words",
                    "", 0);
  return std::move(*figures);
}

}  // namespace brixtel
