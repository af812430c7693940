/*
 * Runs the candidate search from the command line. run() turns the arguments into options, expands
 * the input names and fills a RunContext with the settings, the list count and the result name. If
 * no output file clashes with what the run reads, find_candidates() computes the figures and
 * save_candidates() writes them. The context also holds the stop request, whose reason becomes the
 * exit status of a stopped run.
 */
#include "cli/CandidatesCommand.h"

#include "candidates/Candidates.h"
#include "candidates/SaveCandidates.h"
#include "cli/CandidatesOptions.h"
#include "cli/CliHost.h"
#include "cli/ProfileOptions.h"
#include "cli/StopSignals.h"
#include "core/InputFolders.h"
#include "core/ResultNames.h"
#include "engine/OutputClash.h"
#include "io/IoError.h"

namespace brixtel::cli {

std::string CandidatesCommand::summary() const { return "list the frequent word sequences of a corpus and their measures"; }

// The first line is the usage line, which the dispatcher prints after a UsageError. Defaults and
// limits are written out by hand: a change to the 3 lists or the name "candidates" in
// CandidatesOptions.h, or to the limit of 99 in the parser, has to be made here as well.
std::string CandidatesCommand::help() const {
  return "Usage: brixtel candidates [--root DIR] [--lists N] [--off K]... [--out NAME] [--n 2-5]\n"
         "                          [--min-freq F] [--min-range R] [--top K] [--by MEASURE]\n"
         "                          [--tables-format tsv|csv] [--workbook] [--as-list FILE]\n"
         "                          [--dialect 64|32] [--ignore-angle] [--sentences] [--across-lines]\n"
         "                          [--memory MB]\n"
         "                          [--utf8] [--encoding ENC] INPUT...\n"
         "\n"
         "Counts every sequence of 2 to 5 words of the input files, read as a profile\n"
         "reads them (no sequence crosses a line end, nor, with --sentences, a sentence\n"
         "end; with --across-lines only an empty line ends one), and writes those\n"
         "found at least F times in at least R files to candidates.tsv in NAME's tables\n"
         "folder (NAME report gives report_collo_tables, as for a profile), with their\n"
         "measures and the base lists that hold them, the lists' entries split into\n"
         "words as text is. Columns: candidate, n, frequency, range, per_million, dp,\n"
         "mi, t_score, log_dice, log_likelihood, in_list. A sequence of n words is\n"
         "measured against its first n - 1 words and its last word; log_likelihood is\n"
         "given for two-word sequences only.\n"
         "\n"
         "  --root DIR         the folder of the base lists and of \"tolvane.txt\"\n"
         "                     (default: the current folder)\n"
         "  --lists N          the base lists read for in_list (default 3, at most 99)\n"
         "  --off K            leave list K (1, 2 or 3) out; may be repeated\n"
         "                     or given as a list (--off 2,3)\n"
         "  --out NAME         the result name whose tables folder gets the files\n"
         "                     (default: candidates)\n"
         "  --n A-B            the sequences' lengths in words, 2 to 5 (default 2-5)\n"
         "  --min-freq F       the least frequency (default 5)\n"
         "  --min-range R      the fewest files a candidate is found in (default 2)\n"
         "  --top K            only the best K by --by (default: all that pass)\n"
         "  --by MEASURE       frequency (default), range, dp (most even first), mi,\n"
         "                     t-score, log-dice or log-likelihood: the rows' order\n"
         "  --tables-format F  tsv (default) or csv\n"
         "  --workbook         also the workbook candidates.xlsx\n"
         "  --as-list FILE     also a base list of the candidates no list holds, one\n"
         "                     family a line, its count the frequency, for the move tool\n"
         "  --dialect 64|32    the tokenizer of the 64-bit or of the 32-bit program\n"
         "  --ignore-angle     \"<\" and \">\" end words\n"
         "  --sentences        no candidate spans a sentence end, as for a profile\n"
         "  --across-lines     a line end reads as a blank inside a paragraph, as for a\n"
         "                     profile\n"
         "  --memory MB        the counts' memory in megabytes (default 512); beyond it\n"
         "                     counts go to scratch files in the current folder, which\n"
         "                     no one else sees and which go when the command ends\n"
         "  --utf8, --encoding ENC   Unicode text, as for a profile\n"
         "  --help             show this help\n"
         "\n"
         "Exit status: 0 done; 1 a file could not be read or written; 2 wrong usage, or\n"
         "an output file is an input, a base list or the letter settings file;\n"
         "129, 130, 141, 143 stopped by a signal (nothing written).\n";
}

int CandidatesCommand::run(const std::vector<std::string>& args, CliIo& io) {
  // Parsed before the host exists: a UsageError leaves run() for the dispatcher with nothing
  // logged yet.
  const CandidatesOptions options = parse_candidates_options(args);
  // false: an OK/Cancel question put during the run is answered with Cancel.
  CliHost host(io, false);
  const ExpandedInputs inputs = expand_input_names(options.inputs);
  for (const std::string& note : inputs.notes) host.add_log_line(note);
  host.set_file_list(inputs.files);
  RunContext ctx(host, root_folder(options.root), "");
  // The clash check below works from ctx, so the settings, the list count and the result name have
  // to be in place before it.
  ctx.settings = options.settings;
  ctx.G_BASEWRDMAX = options.lists;
  ctx.G_SAVENAME = save_result_name(options.out);
  // Refused before anything is read.
  if (const std::string clash = files_clash(ctx, candidate_files(ctx, options.outputs), inputs.files);
      !clash.empty()) {
    // Prints the log lines still held back, so that they come before the error text; left to the
    // host's destructor, they would follow it.
    host.finish();
    io.err << "error: " << clash << ", cannot run\n";
    return kExitUsage;
  }
  try {
    // Lives inside the try block, so it is gone by the time a catch clause runs. ctx is declared
    // outside, which is why the stop's reason can still be read there.
    const StopSignals signals(ctx.stop);
    const CandidateFigures figures = find_candidates(ctx, options.candidates);
    // Reached only when the search has ended normally; a stop or an error thrown by
    // find_candidates() skips the writing.
    save_candidates(ctx, figures, options.outputs);
    host.finish();
    return kExitOk;
  } catch (const StopReached&) {
    host.finish();
    // A stop prints no error text; its status is one of the signal statuses named in the help,
    // made from the reason kept in ctx.stop.
    return StopSignals::exit_status(ctx.stop.reason());
  } catch (const std::exception& e) {
    host.finish();
    io.err << "error: " << e.what() << '\n';
    return kExitFailed;
  }
}

}  // namespace brixtel::cli
