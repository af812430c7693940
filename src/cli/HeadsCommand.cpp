/*
 * Reads which list to take head collocations from and which file to add them to, then runs the
 * head list tool on them through run_list_tool(). The two names travel in the tool's own settings,
 * while the way text is decoded goes into the run context. Names not given keep the defaults of
 * MakeHeadWordsSettings.
 */
#include "cli/HeadsCommand.h"

#include "cli/ListToolCommand.h"
#include "cli/ProfileOptions.h"
#include "tools/MakeHeadWords.h"

namespace brixtel::cli {

std::string HeadsCommand::summary() const {
  return "write the head collocations of a list to a file (\"Make Head Collocation List\")";
}

std::string HeadsCommand::help() const {
  return "Usage: brixtel heads  [--root DIR] [--from NAME] [--to NAME] [--utf8] [--encoding ENC]\n"
         "\n"
         "Writes the head collocations of the list NAME.txt, each with its count, one per\n"
         "line, to the end of another file, which is replaced whole by its old content\n"
         "and the heads. The list is not changed; a target that is the list itself is\n"
         "refused.\n"
         "\n"
         "  --root DIR   the folder of both files (default: the current folder)\n"
         "  --from NAME  the list NAME.txt, \".txt\" given or not (default baseCollo1)\n"
         "  --to NAME    the file NAME.txt the heads are added to, \".txt\" given or not;\n"
         "               created when missing (default headCollo)\n"
         "  --utf8       Unicode (UTF-8) text: the list is decoded, letters of every\n"
         "               script count, and texts are cut only between characters\n"
         "  --encoding E how a file without a byte-order mark is read: utf-8, utf-16,\n"
         "               windows-1252 or auto (default; implies --utf8)\n"
         "  --help       show this help\n"
         "\n"
         "Standard output shows the \"Progress\" log; errors go to standard error as well.\n"
         "Exit status: 0 done; 1 the list does not exist, the target is the list itself,\n"
         "another command is changing the lists of the folder, or a file could not be\n"
         "read or written; 2 wrong usage.\n"
         "129, 130, 141, 143 stopped by SIGHUP, SIGINT, SIGPIPE or SIGTERM: no file changed.\n";
}

int HeadsCommand::run(const std::vector<std::string>& args, CliIo& io) {
  std::string root;
  make_head_words::MakeHeadWordsSettings settings;
  TextReading text;
  ArgReader reader(args);
  while (reader.next()) {
    if (reader.option() == "--root") {
      root = root_value(reader);
    } else if (reader.option() == "--from") {
      // The name is kept without its extension: `--from baseCollo2.txt` and `--from baseCollo2`
      // both store "baseCollo2". The target below follows the same rule.
      settings.FileCopyFrom = list_name_value(reader);
    } else if (reader.option() == "--to") {
      settings.FileCopyTo = list_name_value(reader);
    } else if (!read_text_option(reader, text)) {
      // This command works on one named list, so --lists and --off are not read in this loop; they
      // end here as unknown options.
      refuse_argument(reader);
    }
  }
  return run_list_tool(io, root, [&](RunContext& ctx) {
    // Only the text part is assigned, because this command reads no other run setting; the rest of
    // ctx.settings stays as the context was made.
    ctx.settings.text = text;
    make_head_words::COPYOKCLICK(ctx, settings);
  });
}

}  // namespace brixtel::cli
