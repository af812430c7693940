/*
 * Runs a whole profiling job from the command line: it parses the options, expands the inputs to
 * files, fills the engine's context, and starts the engine. Two checks stand between the filled
 * context and the start, one for outputs that would overwrite files of the run and one for other
 * reasons it cannot begin. Both need the final settings and names, so they cannot move up.
 * Progress, questions and results pass through the console host, and run() reduces the outcome to
 * one exit status.
 */
#include "cli/ProfileCommand.h"

#include "engine/Engine.h"
#include "core/ResultNames.h"
#include "cli/CliHost.h"
#include "cli/ProfileOptions.h"
#include "cli/RunGuide.h"
#include "cli/StopSignals.h"
#include "core/InputFolders.h"
#include "engine/OutputClash.h"
#include "io/IoError.h"

namespace brixtel::cli {

std::string ProfileCommand::summary() const {
  return "profile input files against the base collocation lists (\"Process Files\")";
}

// The text repeats defaults and limits that are enforced where the options are parsed, so a change
// there has to be made here as well. The exit statuses at its end are those run() returns, except
// that wrong usage can also leave run() as an exception.
std::string ProfileCommand::help() const {
  // The default tokenizer is asked for when the help is printed, so the text follows
  // default_dialect() and holds no fixed value.
  const char* dialect = default_dialect() == Dialect::k32 ? "32" : "64";
  // The help is two long literals with the dialect between them. The first must be wrapped in
  // std::string, since `+` cannot join two character pointers; from there on each `+` appends to a
  // string.
  return std::string(
             "Usage: brixtel profile [--root DIR] [--lists N] [--off K]... [--sort alpha|freq|range|none]\n"
             "                       [--update] [--zero] [--no-backup] [--ignore-angle] [--batch] [--out FILE]\n"
             "                       [--dialect 64|32] [--threads N] [--rename-misnamed]\n"
             "                       [--across-lines] [--sentences] [--max-gap N]\n"
             "                       [--tables[=DIR]] [--tables-format tsv|csv] [--workbook] [--kwic FILE]\n"
             "                       [--hits-per-type N] [--settings FILE] [--forms en|LANG|LEMMA_LIST]\n"
             "                       [--reference FILE]...\n"
             "                       [--utf8] [--encoding utf-8|utf-16|windows-1252|auto] INPUT...\n"
             "\n"
             "Profiles the input files against the base collocation lists BaseCollo1.txt,\n"
             "BaseCollo2.txt, ... and writes the result file, as \"Process Files\" does in the\n"
             "window. The options are the window's settings, with the same defaults.\n"
             "\n"
             "  --root DIR         the folder of the base lists and of the letter settings file\n"
             "                     \"tolvane.txt\" (default: the current folder). The scratch\n"
             "                     file \"tree.dvp\" is always made in the current folder.\n"
             "  --settings FILE    the run kept in FILE by the window (File > Save Run Settings…,\n"
             "                     or beside the result of each window run): its inputs, lists\n"
             "                     folder, result name and settings. Options after it change\n"
             "                     what it gives; input files given replace its inputs.\n"
             "  --lists N          \"Number of Basecollo Files\" (default 3, at most 99)\n"
             "  --off K            untick \"BasecolloK On\", K being 1, 2 or 3; may be repeated\n"
             "                     or given as a list (--off 2,3).\n"
             "                     With all three off no list takes part.\n"
             "  --sort ORDER       alpha: \"Sort by Alpha\" (default); freq: \"Sort by Freq\";\n"
             "                     range: \"Sort by Range\"; none: all three unticked, items in\n"
             "                     the order they were found\n"
             "  --update           tick \"Update Basecollos\": the counts found are written back\n"
             "                     into the base lists, added to the counts there, once the\n"
             "                     result file is complete; all lists or none are replaced,\n"
             "                     each keeping its previous version as BaseColloN-backup.txt\n"
             "  --zero             tick \"Zero Basecollos\" (only with --update): the counts of\n"
             "                     this run replace the counts in the lists\n"
             "  --no-backup        (with --update) keep no backups of the lists\n"
             "  --ignore-angle     tick \"Ignore '<>'\": \"<\" and \">\" end words\n"
             "  --across-lines     tick \"Across line ends\": inside a paragraph a line end\n"
             "                     reads as a blank, so a collocation wrapped onto the next\n"
             "                     line is found; an empty line, or one of blanks only,\n"
             "                     ends the paragraph. A hit belongs to the line it starts on\n"
             "  --sentences        tick \"Within sentences\": no collocation spans a sentence\n"
             "                     end (\". ! ?\", with --utf8 those of every script too);\n"
             "                     a comma ends none\n"
             "  --max-gap N        the most words \"...\" stands for in a list entry such as\n"
             "                     \"make ... decision\", 0 to 10 (default 3; the window's\n"
             "                     \"Gap\" field)\n"
             "  --batch            tick \"BatchFiles\": every input file gets a result file of\n"
             "                     its own beside it, essay1.txt giving essay1_collo.txt;\n"
             "                     inputs whose results or tables would share a name\n"
             "                     (essay.txt and essay.TXT) are refused\n"
             "  --out FILE         \"File to save a result as\" for a combined run: its extension\n"
             "                     becomes \".txt\" and \"_collo.\" is put in unless the name holds\n"
             "                     it (report gives report_collo.txt); an existing file is\n"
             "                     replaced without asking\n"
             "  --dialect 64|32    the tokenizer of the 64-bit or of the 32-bit program\n"
             "                     (default: ") +
         dialect +
         ")\n"
         "  --threads N        threads that scan the input files, 0 to 64 (default 0: one\n"
         "                     a core it may run on, by its processor mask and CPU\n"
         "                     quota); the result is the same for every number\n"
         "  --tables[=DIR]     tick \"Save tables\": beside the result file, a folder of\n"
         "                     tables for analysis (summary, types, families, not_found,\n"
         "                     files; UTF-8, TAB-separated, LF line ends);\n"
         "                     report_collo.txt gives report_collo_tables. DIR names the\n"
         "                     folder (in batch mode the folder that holds each file's\n"
         "                     tables folder); \"--tables DIR\" works too unless DIR is a\n"
         "                     file or ends in \".txt\"\n"
         "  --tables-format F  tsv (default) or csv: the tables (and the --kwic file) as\n"
         "                     RFC 4180 CSV\n"
         "  --workbook         tick \"Workbook\" (only with --tables): the same\n"
         "                     tables also as the workbook tables.xlsx in the folder\n"
         "  --kwic FILE        the hits in context: FILE gets a row per hit kept (UTF-8,\n"
         "                     TAB-separated, or CSV when FILE ends in \".csv\" or with\n"
         "                     --tables-format csv; one header row): list, type, file, line,\n"
         "                     left context, hit, right context (up to 60 characters\n"
         "                     each side, line breaks as blanks), ordered by list, type,\n"
         "                     file and line; with --tables the tables folder gets them\n"
         "                     too (kwic.tsv, and a sheet of any workbook). In batch mode each file's\n"
         "                     rows follow those of the file before\n"
         "  --hits-per-type N  (with --kwic) hits kept a type, its first in file and line\n"
         "                     order, 1 to 1000000 (default 50)\n"
         "  --forms SOURCE     \"Inflected forms\": an entry also matches the sequences of\n"
         "                     its words' forms (\"made a decision\" for \"make a decision\"),\n"
         "                     each counted as a type of the entry's family (in no list\n"
         "                     line, so --update writes no count for it). SOURCE: en\n"
         "                     (English: WordNet's irregular forms and the regular rules),\n"
         "                     a language code such as de or fr (its Hunspell dictionary,\n"
         "                     e.g. Debian's hunspell-de-de; with --utf8), or a lemma list\n"
         "                     file (\"make -> makes, made\" or \"made<TAB>make\")\n"
         "  --reference FILE   a reference corpus (a folder stands for its .txt files; may\n"
         "                     be repeated), profiled first with the same lists and\n"
         "                     settings; implies --tables, whose folder gets keyness.tsv:\n"
         "                     every listed type and family found in either corpus, its\n"
         "                     frequency and per million in both, log-likelihood (G2,\n"
         "                     four-term), log ratio and %DIFF (a count of 0 taken as\n"
         "                     0.5), and * ** *** for p < 0.05, 0.01, 0.001\n"
         "  --rename-misnamed  answer OK when asked to fix the name of a misnamed base list\n"
         "                     (default: Cancel)\n"
         "  --utf8             tick \"Unicode (UTF-8) text\": input files, lists and the letter\n"
         "                     settings file are decoded, letters of every script build\n"
         "                     words (lower-cased, in NFC; Chinese, Japanese, Thai, Lao,\n"
         "                     Khmer and Myanmar split into words), output is UTF-8\n"
         "  --encoding ENC     with --utf8 (which it implies): how files without a byte-order\n"
         "                     mark are read: utf-8, utf-16 (little-endian), windows-1252,\n"
         "                     or auto (default: valid UTF-8 as such, else Windows-1252)\n"
         "  --help             show this help\n"
         "\n"
         "INPUT...             the \"Files to process\", one per argument, used as given; a\n"
         "                     folder stands for every .txt file under it, passing over the\n"
         "                     program's own result files, base lists and tables folders\n"
         "\n"
         "Standard output shows the \"Progress\" log, line by line; it ends with the\n"
         "share of the running words each list covers (\" Coverage: ...\"). Message boxes,\n"
         "questions, errors and warnings go to standard error. The result file is\n"
         "written under a temporary name beside it and takes its name when the run ends.\n"
         "\n"
         "Exit status:\n"
         "  0    the run ended normally\n"
         "  1    a check stopped it; an input file could not be found or read (the others\n"
         "       are still profiled and the result written); with --update, another\n"
         "       command is changing the lists; or a file could not be read, written or\n"
         "       replaced (with --update: every list is left as it was)\n"
         "  2    wrong usage, or an output (a result file, a tables folder or file, the\n"
         "       --kwic file) is a file the run reads, writes or keeps: an input, a base\n"
         "       list (in any letter case, also one not made yet), the letter settings\n"
         "       file, a list's backup, a scratch file or another output, such as the\n"
         "       result of another input in batch mode; checked by the file, however\n"
         "       named, before anything is written\n"
         "  3    the node store was found damaged (its scratch files are kept)\n"
         "  129, 130, 141, 143\n"
         "       stopped by SIGHUP, SIGINT (Ctrl+C), SIGPIPE (standard output or error\n"
         "       read by no one any more) or SIGTERM: the scratch files and the\n"
         "       unfinished result are removed, an older result of that name and the\n"
         "       lists are left as they were\n";
}

// The order of the steps matters: the options are parsed first, then the host and the file list
// are made, then the engine, then its context is filled, then the checks run, and only then the
// engine starts. Each return below comes after host.finish(), and where an error text is printed
// it follows that call, so a new way out should keep the same order.
int ProfileCommand::run(const std::vector<std::string>& args, CliIo& io) {
  // Stands before the host is made, so a usage error leaves run() with nothing set up and
  // dispatch() gives it status 2.
  const ProfileOptions options = parse_profile_options(args);
  // A warning only: the run goes on with no base list. It is tested on the parsed number, so
  // switching lists off with --off does not bring it up.
  if (options.lists == 0) io.err << "warning: --lists 0: no base list takes part\n";
  // Declared before the engine, which is built on it. Locals are destroyed in reverse order, so
  // the host outlives the engine. The flag carries the answer to give when a base list has the
  // wrong name, as nobody is asked at the console.
  CliHost host(io, options.rename_misnamed);
  // A folder among the inputs is replaced by the files found for it. From here on the expanded
  // names are used, by the host, the clash check and the start check alike; options.inputs still
  // holds what was typed.
  const ExpandedInputs inputs = expand_input_names(options.inputs);
  // Notes from the expansion go into the log before the engine runs, so they stand ahead of its
  // own progress lines.
  for (const std::string& note : inputs.notes) host.add_log_line(note);
  host.set_file_list(inputs.files);
  Engine engine(host, root_folder(options.root));
  // Must stay a reference: the lines below change the engine's own context, and with a copy the
  // engine would run on its defaults.
  RunContext& ctx = engine.context();
  ctx.settings = options.settings;
  // The number of lists is not part of the settings, so the assignment above does not carry it
  // over. The clash check below receives this context too, and needs the number in place.
  ctx.G_BASEWRDMAX = options.lists;
  // Without --out the context keeps the result name it has and the host is given none. Otherwise
  // the name is completed first, `--out report` giving report_collo.txt, and the completed name is
  // what both the context and the host receive, so that the clash check looks at the file that
  // would be written.
  if (!options.out.empty()) {
    ctx.G_SAVENAME = save_result_name(options.out);
    host.add_result_name(ctx.G_SAVENAME);
  }
  // Refused before anything is opened for writing.
  if (const std::string clash = output_clash(ctx, inputs.files); !clash.empty()) {
    // A clash is reported by return value and not by throwing UsageError, so the message and
    // status 2 are produced here. The text of the clash also selects the advice printed with it,
    // and batch mode is passed along because the advice may differ there.
    host.finish();
    io.err << "error: " << clash << ", cannot run: " << clash_fix(clash, ctx.settings.BatchFiles) << "\n";
    return kExitUsage;
  }
  // Asked after the clash check, so when both apply the clash is reported, with status 2. An empty
  // string means the run may start; anything else is the reason, and it counts as a failed run
  // with status 1, not as wrong usage.
  const std::string cannot_start = run_cannot_start(options, ctx.G_ROOT, inputs.files);
  if (!cannot_start.empty()) {
    host.finish();
    io.err << "error: " << cannot_start << "\n";
    return kExitFailed;
  }
  try {
    // Ties stop signals to this run's stop request and lasts until the try block is left, by
    // return or by exception. It refers to the engine's context, which was made before the block
    // and outlives it.
    const StopSignals signals(ctx.stop);
    const bool finished = engine.PROCESS_FILESCLICK();
    host.finish();
    // A stop is looked at before the ordinary result, since a stopped run should report its signal
    // and not a plain failure: SIGINT, number 2, gives 128 + 2 = 130.
    if (engine.stopped()) return StopSignals::exit_status(ctx.stop.reason());
    // Like grep and wc: the files that could be read are profiled, and the
    // status says that some could not.
    return finished && engine.inputs_passed_over().empty() ? kExitOk : kExitFailed;
  } catch (const FatalStop&) {
    // FatalStop has a handler of its own, placed ahead of the general one, so that a damaged node
    // store gives status 3 and not 1. No error line is added here, unlike in the handler below.
    host.finish();
    return kExitDamaged;
  } catch (const std::exception& e) {
    // Catches what the run itself throws, such as a file that cannot be read or written, and turns
    // it into one error line and status 1.
    host.finish();
    io.err << "error: " << e.what() << '\n';
    return kExitFailed;
  }
}

}  // namespace brixtel::cli
