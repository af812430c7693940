// The window's candidates run: the request checked against the run's files
// before anything is read, the engine's find_candidates and save_candidates
// on the worker thread, and what the results view is handed once it has
// ended. Keeps the last request for the dialog's next opening.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "gui/CandidatesDialog.h"
#include "run/RunContext.h"

namespace brixtel {

class CandidatesRun {
 public:
  // Takes request for a run over inputs with ctx's lists, settings and
  // result name: a base list named without a folder goes to the lists
  // folder. The refusal's text when an output is a file the run reads or
  // keeps (output_clash), else "".
  std::string prepare(const RunContext& ctx, const CandidateRequest& request, const std::vector<std::string>& inputs);
  // The run prepared, on the worker thread: the candidates counted and saved,
  // or none when a stop came first. Throws IoError.
  void run(RunContext& ctx);

  // The candidates of the last run, null when it was stopped or failed.
  const CandidateFigures* found() const { return found_.get(); }
  // What the candidates are of and where they were saved.
  QString found_line() const;
  // The request as the dialog last gave it.
  const CandidateRequest& last_request() const { return asked_; }

 private:
  CandidateRequest asked_;
  CandidateRequest run_;  // with the base list's name in full
  std::vector<std::string> files_;  // the files the run writes
  std::unique_ptr<CandidateFigures> found_;
};

}  // namespace brixtel
