// Everything one profiling engine owns: settings, run state, node store, item
// trees, class table, search set, the run's files and the message log. Module
// operations take a RunContext& where their work spans the run; two contexts
// are fully independent, so engines can live side by side in one process.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/BaseListNames.h"
#include "core/Host.h"
#include "core/MessageLog.h"
#include "core/RunProgress.h"
#include "core/RunSettings.h"
#include "core/RunState.h"
#include "core/StopRequest.h"
#include "figures/Keyness.h"
#include "figures/RunFigures.h"
#include "figures/RunHits.h"
#include "io/FileReplacement.h"
#include "io/TextFile.h"
#include "scan/CharClasses.h"
#include "scan/SearchSet.h"
#include "scan/WordForms.h"
#include "store/ItemTrees.h"
#include "store/NodeStore.h"

namespace brixtel {

struct RunContext {
  // root: G_ROOT, the folder of the base lists and the settings file, ending
  // in "/". work_dir: the folder of the scratch files, ending in "/" (or empty
  // for the current folder).
  RunContext(Host& host_in, std::string root, std::string work_dir_in)
      : host(host_in), G_ROOT(std::move(root)), work_dir(std::move(work_dir_in)) {}
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  std::string scratch_path(const char* name) const { return work_dir + name; }

  Host& host;
  RunSettings settings;
  std::string G_ROOT;
  int32_t G_BASEWRDMAX = 3;
  std::string G_SAVENAME;
  std::string work_dir;

  RunState state;
  OverallProgress progress;  // the whole run's, reported as the scan moves on
  StopRequest stop;  // asked by a front end; looked at by the run between steps
  NodeStore store;
  std::optional<TextWriter> OUTFILE;    // the result file while open
  // The updated lists of the report being written, which replace the lists
  // once the result file is complete.
  ReplacementSet list_updates;
  MessageLog log{host, OUTFILE};
  ItemTrees trees{store, state.COUNTERS, log};
  G_VALID_CHARS_TYPE G_VALID_CHARS;
  SearchSet G_BASETREE;
  std::unique_ptr<WordForms> forms;  // the run's forms source, when it has one
  RunFigures figures;  // for the analysis tables and the hits; gathered only for them
  RunHits hits;        // kept only when RunSettings::hits_per_type is set
  // The reference corpus's figures, with RunSettings::reference_files.
  std::optional<ReferenceFigures> reference;
};

}  // namespace brixtel
