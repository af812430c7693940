/*
 * Takes a candidates run from request to result line. prepare() settles the names and the files to
 * write, run() counts, saves and keeps the figures, and found_line() words them. The later steps
 * use what prepare() stored, so it has to come first.
 */
#include "gui/CandidatesRun.h"

#include <QDir>
#include <QObject>
#include <filesystem>

#include "candidates/SaveCandidates.h"
#include "engine/OutputClash.h"
#include "gui/QtText.h"
#include "io/Text.h"

namespace brixtel {

std::string CandidatesRun::prepare(const RunContext& ctx, const CandidateRequest& request,
                                   const std::vector<std::string>& inputs) {
  // Two copies: asked_ keeps the list name as typed for the dialog, run_ gets the folder added.
  asked_ = request;
  run_ = request;
  found_.reset();
  std::string& list = run_.outputs.as_list;
  // Joined as plain text, so G_ROOT must already end in a separator.
  if (!list.empty() && std::filesystem::path(list).is_relative()) list = ctx.G_ROOT + list;
  files_ = candidate_files(ctx, run_.outputs);
  return files_clash(ctx, files_, inputs);
}

void CandidatesRun::run(RunContext& ctx) {
  try {
    auto figures = std::make_unique<CandidateFigures>(find_candidates(ctx, run_.options));
    save_candidates(ctx, *figures, run_.outputs);
    // Reached only once saving is done; a stop or an exception leaves found_ null, as prepare()
    // set it.
    found_ = std::move(figures);
  } catch (const StopReached&) {
    ctx.log.WRITE_MSG("Stopped.", "", 0);
  }
}

QString CandidatesRun::found_line() const {
  if (!found_) return {};
  QString line = QObject::tr("%1 candidates of %2 files (%3 running words), saved in %4")
                     .arg(from_bytes(format_grouped(static_cast<int64_t>(found_->rows.size()))))
                     .arg(found_->files.size())
                     .arg(from_bytes(format_grouped(found_->words)))
                     .arg(QDir::toNativeSeparators(from_bytes(files_.front())));
  if (!run_.outputs.as_list.empty())
    line += QObject::tr("; those in no list in %1").arg(QDir::toNativeSeparators(from_bytes(run_.outputs.as_list)));
  return line;
}

}  // namespace brixtel
