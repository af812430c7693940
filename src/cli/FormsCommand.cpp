/*
 * Reads the options of `brixtel forms` into a forms request and the usual list settings, then runs
 * add_list_forms() on them through run_list_tool(). The loop in run() keeps one piece of state
 * between arguments, whether plain arguments count as corpus files. The source of the forms has no
 * default and is checked once the loop is over, before a run context is made.
 */
#include "cli/FormsCommand.h"

#include "cli/ListToolCommand.h"
#include "cli/ProfileOptions.h"
#include "forms/ListForms.h"

namespace brixtel::cli {

std::string FormsCommand::summary() const {
  return "add the inflected forms of the lists' entries as members (\"Add Inflected Forms\")";
}

std::string FormsCommand::help() const {
  return "Usage: brixtel forms --forms SOURCE [--root DIR] [--lists N] [--off K]...\n"
         "                     [--found-in FILE...] [--write] [--utf8] [--encoding ENC]\n"
         "\n"
         "For every entry of the active base lists, makes the sequences of its words'\n"
         "inflected forms (\"made a decision\" and \"makes a decision\" for \"make a\n"
         "decision\") that no list holds yet, and adds them as members with count 0\n"
         "under the entry's family, for you to review. Without --write nothing changes:\n"
         "the forms that would be added are shown. With --write the lists that gain\n"
         "forms are replaced whole, together, each keeping its previous version as\n"
         "its backup.\n"
         "\n"
         "  --forms SRC  where the forms come from: \"en\" (English: WordNet's irregular\n"
         "               forms and the regular rules), a language code such as \"de\"\n"
         "               (an installed Hunspell dictionary), or a lemma list file with\n"
         "               lines \"make -> makes, made, making\" or \"made<TAB>make\"\n"
         "  --root DIR   the folder of the base lists (default: the current folder)\n"
         "  --lists N    \"Number of Basecollo Files\" (default 3, at most 99)\n"
         "  --off K      untick \"BasecolloK On\", K being 1, 2 or 3; may be repeated\n"
         "  --found-in FILE...\n"
         "               only the forms that occur in these corpus files (every plain\n"
         "               argument after it)\n"
         "  --write      add the forms to the lists (default: show them only)\n"
         "  --utf8       Unicode (UTF-8) text: letters of every script count\n"
         "  --encoding E how a file without a byte-order mark is read: utf-8, utf-16,\n"
         "               windows-1252 or auto (default; implies --utf8)\n"
         "  --help       show this help\n"
         "\n"
         "An entry makes at most 256 sequences; a form claimed by two entries goes to the\n"
         "first, in list and line order.\n"
         "Exit status: 0 done; 1 the source or a file could not be read or written, or\n"
         "another command is changing the lists of the folder; 2 wrong usage.\n"
         "129, 130, 141, 143 stopped by SIGHUP, SIGINT, SIGPIPE or SIGTERM: no file changed.\n";
}

int FormsCommand::run(const std::vector<std::string>& args, CliIo& io) {
  std::string root;
  int32_t lists = 3;
  RunSettings settings;
  ListFormsSettings forms;
  bool corpus = false;  // plain arguments are corpus files after --found-in
  ArgReader reader(args);
  while (reader.next()) {
    // Has to be the first test: once --found-in was seen, a plain argument is a file name, and
    // further down it would be refused. Without an earlier --found-in it falls through to
    // refuse_argument().
    if (!reader.at_option() && corpus) {
      forms.found_in.push_back(reader.plain());
    } else if (reader.option() == "--root") {
      root = root_value(reader);
    } else if (reader.option() == "--forms") {
      forms.source = reader.value();
      // An empty value is refused here, which lets the check after the loop read an empty source
      // as "--forms was not given".
      if (forms.source.empty()) throw UsageError("--forms needs \"en\" or a lemma list file");
    } else if (reader.option() == "--found-in") {
      forms.found_in.push_back(reader.value());
      // Stays set for the rest of the command line. In `--found-in a.txt b.txt --write c.txt`,
      // a.txt is the option's value, b.txt is taken as a plain argument, and c.txt joins them
      // although --write stands between.
      corpus = true;
    } else if (reader.option() == "--write") {
      reader.no_value();
      forms.write = true;
    } else if (read_list_choice(reader, lists, settings)) {
    } else if (!read_text_option(reader, settings.text)) {
      refuse_argument(reader);
    }
  }
  // Thrown outside run_list_tool(), so it leaves run() as a UsageError, which dispatch() turns
  // into exit status 2, and not as a failed run with status 1.
  if (forms.source.empty()) throw UsageError("forms needs --forms en or --forms LEMMA_LIST");
  return run_list_tool(io, root, [&](RunContext& ctx) {
    ctx.settings = settings;
    ctx.G_BASEWRDMAX = lists;
    add_list_forms(ctx, forms);
  });
}

}  // namespace brixtel::cli
