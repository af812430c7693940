/*
 * Turns the arguments of `brixtel dedupe` into a lists folder, a number of lists and run settings,
 * and hands them to CLEANCOLLOCATIONS through run_list_tool(). run() reads the whole command line
 * into locals first, so a bad argument throws before a run context exists. The lambda then copies
 * those locals into the context just before the tool starts, and run_list_tool() decides the exit
 * status.
 */
#include "cli/DedupeCommand.h"

#include "cli/ListToolCommand.h"
#include "cli/ProfileOptions.h"
#include "tools/DuplicateRemoval.h"

namespace brixtel::cli {

std::string DedupeCommand::summary() const {
  return "remove duplicate collocations across the lists (\"Remove duplicate collocations\")";
}

std::string DedupeCommand::help() const {
  return "Usage: brixtel dedupe [--root DIR] [--lists N] [--off K]... [--utf8] [--encoding ENC]\n"
         "\n"
         "Finds collocations listed more than once across the active base lists and\n"
         "writes, into the current folder, \"BaseCollo_new.txt\" (the lists with only the\n"
         "first occurrence of each collocation), \"BaseCollo_org.txt\" (every line read)\n"
         "and \"BaseCollo_dup.txt\" (the lines removed). The members of a repeated head\n"
         "that are not repeats themselves join the family kept, after its members, in\n"
         "their order. The lists are not changed;\n"
         "the three files are written whole at the end, so a failed or stopped command\n"
         "leaves the earlier ones as they were.\n"
         "\n"
         "  --root DIR   the folder of the base lists (default: the current folder)\n"
         "  --lists N    \"Number of Basecollo Files\" (default 3, at most 99)\n"
         "  --off K      untick \"BasecolloK On\", K being 1, 2 or 3; may be repeated or\n"
         "               given as a list (--off 2,3)\n"
         "  --utf8       Unicode (UTF-8) text: the lists are decoded (a byte-order mark\n"
         "               dropped, UTF-16 converted) and the outputs are UTF-8\n"
         "  --encoding E how a file without a byte-order mark is read: utf-8, utf-16,\n"
         "               windows-1252 or auto (default; implies --utf8)\n"
         "  --help       show this help\n"
         "\n"
         "Standard output shows the \"Progress\" log; errors go to standard error as well.\n"
         "Exit status: 0 done; 1 a list does not exist, or a file could not be read or\n"
         "written; 2 wrong usage.\n"
         "129, 130, 141, 143 stopped by SIGHUP, SIGINT, SIGPIPE or SIGTERM: no file changed.\n";
}

int DedupeCommand::run(const std::vector<std::string>& args, CliIo& io) {
  std::string root;
  // Used when --lists is absent. help() prints the same default, so the two must change together.
  int32_t lists = 3;
  RunSettings settings;
  ArgReader reader(args);
  while (reader.next()) {
    if (reader.option() == "--root") {
      root = root_value(reader);
    } else if (read_list_choice(reader, lists, settings)) {
    } else if (!read_text_option(reader, settings.text)) {
      // Both readers in the conditions above return false for an argument that is not theirs, so
      // this branch has to stay last: `--root d extra` gets here with "extra" and throws.
      refuse_argument(reader);
    }
  }
  return run_list_tool(io, root, [&](RunContext& ctx) {
    // The settings are replaced whole, list switches and text reading together; the number of
    // lists is a separate field of the context and needs its own line.
    ctx.settings = settings;
    ctx.G_BASEWRDMAX = lists;
    CLEANCOLLOCATIONS(ctx);
  });
}

}  // namespace brixtel::cli
