// A run state ready for the report side of a run, for engine tests: a fresh
// folder as G_ROOT and scratch folder, an empty node store and trees, the
// default character classes and every list switched on. Verbs put found
// collocations into the type trees (as the scan would), write and read list
// files, and open the scratch and result files.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "FakeHost.h"
#include "StoreCounts.h"
#include "TempDir.h"
#include "run/RunContext.h"
#include "io/TextFile.h"

namespace brixtel::test {

class ReportRun {
 public:
  explicit ReportRun(int32_t lists = 3) {
    ctx.G_BASEWRDMAX = lists;
    CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, Dialect::k64);
    start();
  }

  // A fresh store, trees, counters and flags over the same folder, as at a
  // run start; the settings and the list files stay.
  void start() {
    ctx.state = RunState{};
    FLAGS_REC& flags = ctx.state.FLAGS;
    flags.BASEONE = ctx.settings.Basewrd1_on;
    flags.BASETWO = ctx.settings.Basewrd2_on;
    flags.BASETHREE = ctx.settings.Basewrd3_on;
    flags.BASELISTS = flags.BASEONE || flags.BASETWO || flags.BASETHREE;
    flags.UPDATE_BASE = ctx.settings.Udate_Basewords;
    flags.ZERO_BASE = ctx.settings.Zero_base;
    flags.FAMILY_LIST = true;
    flags.WRITE_NUMBERS = true;
    ctx.store.reset(ctx.scratch_path("tree.dvp"));
    ctx.trees.reset();
  }

  // Counts `times` occurrences of a collocation in input file `file`.
  void found(std::string_view text, int32_t file, int32_t times = 1) {
    ctx.state.G_FILENUM = std::max(ctx.state.G_FILENUM, file);
    const int32_t slot = ctx.settings.BatchFiles ? 1 : file;
    for (int32_t i = 0; i < times; ++i) {
      ctx.trees.ADD_TO_WRD_LIST(ctx.trees.TYPE_TREE_ARRAY[text[0]], text, ctx.trees.HEIGHT1, NOT_BASE_WRD, slot);
      ++ctx.state.COUNTERS.TOTAL_COUNT;
    }
  }

  // The node number of a found type or filed family, -1 when there is none.
  int32_t type_node(std::string_view text) { return find(ctx.trees.TYPE_TREE_ARRAY[text[0]], text); }
  int32_t family_node(std::string_view text) { return find(ctx.trees.FAM_TREE_ARRAY[text[0]], text); }
  // The record of a found type or filed family.
  ItemRecord type(std::string_view text) { return ctx.store.VIEW_NODE(type_node(text), "test"); }
  ItemRecord family(std::string_view text) { return ctx.store.VIEW_NODE(family_node(text), "test"); }
  // Its count in input file `file`.
  int32_t count(const ItemRecord& item, int32_t file) const { return file_count(ctx.store, item, file); }

  void write_list(int32_t N, const std::string& bytes) const { dir.write(list_leaf(N), bytes); }
  std::string read_list(int32_t N) const { return dir.read(list_leaf(N)); }
  static std::string list_leaf(int32_t N) { return "Basecollo" + std::to_string(N) + ".txt"; }

  void open_result() { ctx.OUTFILE.emplace(dir.file("result.txt"), TextWriter::Mode::kCreate); }

  // Pane lines that contain `part`.
  std::vector<std::string> pane_lines_with(std::string_view part) const {
    std::vector<std::string> lines;
    for (const std::string& line : host.pane)
      if (line.find(part) != std::string::npos) lines.push_back(line);
    return lines;
  }

  TempDir dir;
  FakeHost host;
  RunContext ctx{host, dir.path(), dir.path()};

 private:
  int32_t find(int32_t root, std::string_view text) {
    bool bad = false;
    return ctx.trees.CHECK_WRD_LIST(root, text, bad).node;
  }
};

// Splits a file's text at CR LF; a text that does not end in CR LF keeps its
// last piece as a line of its own, so a stray line end shows.
inline std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", begin)) {
    lines.push_back(text.substr(begin, at - begin));
    begin = at + 2;
  }
  if (begin < text.size()) lines.push_back(text.substr(begin) + "<no line end>");
  return lines;
}

}  // namespace brixtel::test
