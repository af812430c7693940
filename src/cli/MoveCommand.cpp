/*
 * Maps the options of `brixtel move` onto the settings of the move/copy tool and runs it through
 * run_list_tool(). The filter, the file names and the switches go into CopyHeadWordsSettings; the
 * number of lists and the text reading go into the run context. Options not given leave the
 * defaults of the settings type in place. Values are checked while they are read, so wrong usage
 * ends the command before the tool starts.
 */
#include "cli/MoveCommand.h"

#include "cli/ListToolCommand.h"
#include "cli/ProfileOptions.h"
#include "tools/CopyHeadWords.h"
#include "tools/DecimalText.h"

namespace brixtel::cli {

namespace {

using copy_head_words::Operator;

// Turns the value of --op into the tool's comparison. The match is exact, so "GE" is refused like
// any unknown word. The enumerator for "ge" is called greater_than, but help() describes that
// choice as "Equal to and Greater than": with --num 2, a count of 2 is meant to pass.
Operator operator_of(const std::string& text) {
  if (text == "ge") return Operator::greater_than;
  if (text == "eq") return Operator::equal_to;
  if (text == "lt") return Operator::less_than;
  throw UsageError("--op takes ge, eq or lt");
}

}  // namespace

std::string MoveCommand::summary() const {
  return "move or copy families into another list (\"Move/Copy Base Collocations\")";
}

std::string MoveCommand::help() const {
  return "Usage: brixtel move   [--root DIR] [--lists N] [--from NAME] [--to NAME] [--op ge|eq|lt] [--num N]\n"
         "                      [--family-total] [--copy] [--heads-only] [--no-append] [--no-backup]\n"
         "                      [--dry-run] [--utf8] [--encoding ENC]\n"
         "\n"
         "Writes the families of the base lists BaseCollo1.txt to BaseColloN.txt that pass\n"
         "the filter to a target list, and in move mode takes them out of their lists,\n"
         "which are then rewritten. The options are the dialog's controls, with the same\n"
         "defaults. Every file replaced keeps its previous version as NAME-backup.txt.\n"
         "\n"
         "  --root DIR        the folder of the lists, the user list and the target\n"
         "                    (default: the current folder)\n"
         "  --lists N         \"Number of Basecollo Files\" (default 3, at most 99)\n"
         "  --from NAME       \"source file name\": \"*\" takes every family (default); any\n"
         "                    other name is a user list NAME.txt (\".txt\" may be given)\n"
         "                    of head collocations, and only their families are taken;\n"
         "                    the lists are then not changed\n"
         "  --to NAME         \"save file name\": the target NAME.txt (default basecollo_user;\n"
         "                    \".txt\" may be given)\n"
         "  --op OP           the comparison with the filter number: ge \"Equal to and\n"
         "                    Greater than\", eq \"Equal to\" (default), lt \"Less than\"\n"
         "  --num N           \"Filter Number\", a whole number (default 0). The filter\n"
         "                    compares the counts stored in the lists, which only\n"
         "                    \"brixtel profile --update\" writes there, not the counts\n"
         "                    of a run: update the lists first\n"
         "  --family-total    tick \"Use Family Total\": the family's total is filtered\n"
         "                    instead of each collocation's count\n"
         "  --copy            tick \"Copy Collocations\": the lists are not changed\n"
         "  --heads-only      tick \"Head Collocations Only\": only head lines are written;\n"
         "                    the lists are not changed\n"
         "  --no-append       untick \"Append to file\": an existing target is replaced\n"
         "  --no-backup       keep no backups of the files replaced\n"
         "  --dry-run         only show, for each list, how many families would be\n"
         "                    written and how many removed from it; change nothing\n"
         "  --utf8            Unicode (UTF-8) text: the lists are decoded, lower-cased and\n"
         "                    compared in NFC, letters of every script count\n"
         "  --encoding E      how a file without a byte-order mark is read: utf-8, utf-16,\n"
         "                    windows-1252 or auto (default; implies --utf8)\n"
         "  --help            show this help\n"
         "\n"
         "Standard output shows the \"Progress\" log; errors go to standard error as well.\n"
         "Exit status: 0 done; 1 a list does not exist, another command is changing the\n"
         "lists of the folder, or a file could not be read or written; 2 wrong usage.\n"
         "129, 130, 141, 143 stopped by SIGHUP, SIGINT, SIGPIPE or SIGTERM: no file changed.\n";
}

int MoveCommand::run(const std::vector<std::string>& args, CliIo& io) {
  std::string root;
  int32_t lists = 3;
  copy_head_words::CopyHeadWordsSettings settings;
  TextReading text;
  ArgReader reader(args);
  while (reader.next()) {
    // Plain arguments pass through the same chain; as they match no option name, they end in
    // refuse_argument().
    const std::string& option = reader.option();
    if (option == "--root") {
      root = root_value(reader);
    } else if (option == "--lists") {
      // Read here and not through read_list_choice(), because that would also accept --off, which
      // this command does not offer; `--off 2` is refused as an unknown option.
      lists = reader.number(99);
    } else if (option == "--from") {
      settings.FileCopyFrom = list_name_value(reader);
    } else if (option == "--to") {
      settings.FileCopyTo = list_name_value(reader);
    } else if (option == "--op") {
      settings.op = operator_of(reader.value());
    } else if (option == "--num") {
      settings.FilterNum = reader.value();
      // The number is kept as the text that was typed, and the conversion serves here only as a
      // check. "-1" passes, while "two" ends the command with a usage error and not in the middle
      // of a run.
      if (!read_int64(settings.FilterNum)) throw UsageError("--num takes a whole number, such as 2 or -1");
    } else if (option == "--family-total" || option == "--copy" || option == "--heads-only" ||
               option == "--no-append" || option == "--no-backup" || option == "--dry-run") {
      // The six switches share this call because none of them takes a value. A new switch needs
      // its name in the condition above and a line of its own below: without the first it is
      // refused, without the second it is accepted and does nothing.
      reader.no_value();
      if (option == "--family-total") settings.usefamilytotal = true;
      if (option == "--copy") settings.Copy_Words = true;
      if (option == "--heads-only") settings.headwrds_only = true;
      // This switch and --no-backup clear a setting, while the other four set one. Repeating a
      // switch changes nothing, and their order does not matter.
      if (option == "--no-append") settings.appendtofile = false;
      if (option == "--no-backup") settings.keep_backups = false;
      if (option == "--dry-run") settings.dry_run = true;
    } else if (!read_text_option(reader, text)) {
      refuse_argument(reader);
    }
  }
  return run_list_tool(io, root, [&](RunContext& ctx) {
    ctx.G_BASEWRDMAX = lists;
    // Just the text reading is copied, as this command has no option for the list switches or
    // other run settings.
    ctx.settings.text = text;
    copy_head_words::COPYOKCLICK(ctx, settings);
  });
}

}  // namespace brixtel::cli
