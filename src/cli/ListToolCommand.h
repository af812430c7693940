// What the list commands (dedupe, move, heads) share: reading their common
// options and running one list tool with the console host, as its menu
// command or dialog does in the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/RunSettings.h"
#include "run/RunContext.h"
#include "cli/ArgReader.h"
#include "cli/CliIo.h"

namespace brixtel::cli {

// The value of "--root": a folder name that is not empty. Throws UsageError.
std::string root_value(ArgReader& reader);

// Reads "--lists N" (into lists) and "--off K" (into settings' list
// switches) when the reader stands on one of them; false for any other
// argument. Throws UsageError for a bad value.
bool read_list_choice(ArgReader& reader, int32_t& lists, RunSettings& settings);

// The value of "--from" or "--to": a list's name, a ".txt" given with it
// (in any case) taken off, as the name stands without it.
std::string list_name_value(ArgReader& reader);

// Refuses the argument the reader stands on: an unknown option or a plain
// argument. Throws UsageError.
[[noreturn]] void refuse_argument(const ArgReader& reader);

// Runs tool with G_ROOT from root (the current folder when empty) and the
// current folder as work folder; standard output gets the log pane. Returns
// kExitOk, or kExitFailed with "error: " and the text on standard error when
// a file cannot be read or written; kExitFailed as well when the tool stopped
// with ABORT (another run holds the work folder). SIGINT, SIGTERM, SIGHUP and
// SIGPIPE ask the tool to stop (cli/StopSignals.h); one that stopped it
// gives 128 + the signal's number.
int run_list_tool(CliIo& io, const std::string& root, const std::function<void(RunContext&)>& tool);

}  // namespace brixtel::cli
