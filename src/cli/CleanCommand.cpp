/*
 * Tidies the named folders by handing them to clean_folders(), called through run_list_tool() with
 * the context it supplies. run() itself gathers the names and passes back the status it gets.
 */
#include "cli/CleanCommand.h"

#include "cli/ArgReader.h"
#include "cli/ListToolCommand.h"
#include "tools/CleanFolders.h"

namespace brixtel::cli {

std::string CleanCommand::summary() const {
  return "finish interrupted replacements and remove the temporary files of killed runs";
}

std::string CleanCommand::help() const {
  return "Usage: brixtel clean [FOLDER]...\n"
         "\n"
         "A run or list command that was killed (kill -9, a power cut) may leave hidden\n"
         "temporary files (\".NAME.PID.xxxxxxxx\", \".NAME.PID.partial\") and, when it was\n"
         "killed while it replaced several files, a journal of that replacement. Every\n"
         "command tidies the folders it works in before it starts; this one tidies the\n"
         "folders named (default: the current folder) and their tables folders\n"
         "(\"..._tables\"): it finishes or rolls back each interrupted replacement and\n"
         "removes, naming each, the temporary files of programs that are no longer\n"
         "running. Files of programs still running are left alone.\n"
         "\n"
         "  --help       show this help\n"
         "\n"
         "Exit status: 0 done; 1 a folder does not exist or cannot be read; 2 wrong usage.\n";
}

int CleanCommand::run(const std::vector<std::string>& args, CliIo& io) {
  std::vector<std::string> folders;
  ArgReader reader(args);
  while (reader.next()) {
    // Options are refused, but after "--" an argument such as "-old" counts as a folder name.
    if (reader.at_option()) refuse_argument(reader);
    folders.push_back(reader.plain());
  }
  // Filled in after the loop, so the current folder is added only when none was named.
  if (folders.empty()) folders.push_back(".");
  // The lambda refers to the local folders, so it has to run before this call returns.
  return run_list_tool(io, "", [&](RunContext& ctx) { clean_folders(ctx, folders); });
}

}  // namespace brixtel::cli
