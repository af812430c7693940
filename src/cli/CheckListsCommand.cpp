/*
 * Prints the entries check_lists() finds unfindable under the given settings, one table row each.
 * run() reads the options, has the lists checked, flattens the results of all lists into one
 * vector of rows and writes that as tab-separated text to standard output. Findings do not change
 * the exit status; a list's error or a failed write does.
 */
#include "cli/CheckListsCommand.h"

#include "baselists/ListEntryCheck.h"
#include "cli/ListToolCommand.h"
#include "cli/ProfileOptions.h"
#include "io/IoError.h"
#include "tables/DelimitedText.h"
#include "tables/Table.h"

namespace brixtel::cli {

std::string CheckListsCommand::summary() const {
  return "name the list entries that can never be found as written, and why";
}

std::string CheckListsCommand::help() const {
  return "Usage: brixtel check-lists [--root DIR] [--lists N] [--off K]... [--utf8] [--encoding ENC]\n"
         "                           [--dialect 64|32] [--ignore-angle] [--sentences]\n"
         "\n"
         "Reads the base lists a profile run with these options would read, as it would\n"
         "read them (the letter settings file of the folder included), and prints every\n"
         "entry that can never be found as written: fewer than two words or more than ten\n"
         "once split into words as text is, no letter to begin its first word, a\n"
         "sentence mark inside it (32-bit tokenizer), longer than 255 bytes, a word the\n"
         "letter classes drop entirely, or the words of an earlier entry under another\n"
         "spelling. Nothing is changed.\n"
         "\n"
         "Standard output gets one row an entry, after a header row, TAB-separated as the\n"
         "tables of --tables are: list (its number), line (in the file, from 1), entry,\n"
         "reason. A profile run logs one line for each list that has such entries.\n"
         "\n"
         "  --root DIR     the folder of the base lists (default: the current folder)\n"
         "  --lists N      \"Number of Basecollo Files\" (default 3, at most 99)\n"
         "  --off K        untick \"BasecolloK On\", K being 1, 2 or 3; may be repeated or\n"
         "                 given as a list (--off 2,3)\n"
         "  --utf8         Unicode (UTF-8) text: the lists are decoded and letters of\n"
         "                 every script count\n"
         "  --encoding E   how a file without a byte-order mark is read: utf-8, utf-16,\n"
         "                 windows-1252 or auto (default; implies --utf8)\n"
         "  --dialect D    the tokenizer, 64 or 32 (default: the build's)\n"
         "  --ignore-angle \"Ignore '<>'\"\n"
         "  --sentences    \"Within sentences\": a sentence mark inside an entry ends\n"
         "                 every match in either tokenizer\n"
         "  --help         show this help\n"
         "\n"
         "Exit status: 0 done, whatever was found; 1 a list does not exist or could not\n"
         "be read (the others are still checked), or the letter settings file could not\n"
         "be read; 2 wrong usage.\n";
}

int CheckListsCommand::run(const std::vector<std::string>& args, CliIo& io) {
  std::string root;
  int32_t lists = 3;
  RunSettings settings;
  ArgReader reader(args);
  while (reader.next()) {
    if (reader.option() == "--root") {
      root = root_value(reader);
    } else if (read_word_option(reader, settings)) {
    } else if (!read_list_choice(reader, lists, settings) && !read_text_option(reader, settings.text)) {
      // Reached when none of the readers above took the argument. A plain argument is tried
      // against them too, with an empty option name.
      refuse_argument(reader);
    }
  }
  // Declared outside the try block because the rows below point into it: it must stay alive and
  // unchanged until the table is written.
  std::vector<ListEntries> checked;
  try {
    checked = check_lists(root_folder(root), lists, settings);
  } catch (const IoError& e) {
    io.err << "error: " << e.what() << "\n";
    // An IoError thrown by the check ends the command before any row is printed, unlike an error
    // kept in a list's own result.
    return kExitFailed;
  }
  struct Row {
    int32_t list;
    const UnfindableEntry* entry;
  };
  std::vector<Row> rows;
  int status = kExitOk;
  for (const ListEntries& list : checked) {
    if (!list.error.empty()) {
      io.err << "error: " << list.error << "\n";
      // Remembered, not returned, so that the entries found in this list and the others are still
      // printed.
      status = kExitFailed;
    }
    // list and entry are references, so &entry is the address of the element in checked; a copy
    // made by the loop would leave the pointer dangling.
    for (const UnfindableEntry& entry : list.unfindable) rows.push_back(Row{list.list, &entry});
  }
  // Rows are numbered across the lists: with 2 entries in the first list and 1 in the second, row
  // 2 is the second list's entry. The row count is taken here, so rows must be complete, and the
  // cells must follow the order of the column names.
  Table table{"unfindable", {"list", "line", "entry", "reason"}, rows.size(), 0, [&rows](size_t row, RowSink& sink) {
                sink.whole(rows[row].list);
                sink.whole(rows[row].entry->line);
                sink.text(rows[row].entry->text);
                sink.text(rows[row].entry->reason);
                sink.end_row();
              }};
  write_delimited(table, TablesFormat::kTsv, [&io](std::string_view bytes) { io.out << bytes; });
  // Flushed before the stream is tested, so that a write that fails only when the buffer is
  // emptied still gives kExitFailed.
  io.out.flush();
  return io.out ? status : kExitFailed;
}

}  // namespace brixtel::cli
