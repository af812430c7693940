#include "tables/Concordance.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

#include "io/Env.h"
#include "io/FileNames.h"
#include "io/InputText.h"
#include "io/PathText.h"
#include "io/TextDecoding.h"
#include "io/Text.h"
#include "io/TextFile.h"
#include "tables/DelimitedText.h"

namespace brixtel {

namespace {

// The blocks the files are read in again: smaller than the scan's, which are
// sized for scanning on several cores, so that less is held beside the contexts.
constexpr size_t kContextBlockBytes = size_t{1} << 20;

bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool line_break(char c) { return c == '\r' || c == '\n'; }

// Appends text[from, to) with every line break made one blank.
void append_flat(std::string& out, std::string_view text, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (!line_break(text[i])) {
      out.push_back(text[i]);
    } else if (!(text[i] == '\n' && i > from && text[i - 1] == '\r')) {
      out.push_back(' ');
    }
  }
}

// Where the context of up to `characters` characters before `end` begins.
size_t context_start(std::string_view text, size_t end, size_t characters, bool unicode) {
  size_t at = end;
  for (size_t taken = 0; taken < characters && at > 0; ++taken) {
    --at;
    if (text[at] == '\n' && at > 0 && text[at - 1] == '\r') --at;
    while (unicode && at > 0 && continues_character(text[at])) --at;
  }
  return at;
}

// Where the context of up to `characters` characters after `begin` ends.
size_t context_end(std::string_view text, size_t begin, size_t characters, bool unicode) {
  size_t at = begin;
  for (size_t taken = 0; taken < characters && at < text.size(); ++taken) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    ++at;
    while (unicode && at < text.size() && continues_character(text[at])) ++at;
  }
  return at;
}

// Where the three parts of a hit in context end in the text they were
// appended to.
struct ContextEnds {
  size_t left = 0;
  size_t hit = 0;
  size_t right = 0;
};

// Appends the hit's left context, the hit and its right context to `out`.
ContextEnds append_in_context(std::string& out, std::string_view text, const Hit& hit, size_t characters,
                              bool unicode) {
  const size_t begin = std::min(static_cast<size_t>(hit.begin), text.size());
  const size_t end = std::clamp(static_cast<size_t>(hit.end), begin, text.size());
  ContextEnds ends;
  append_flat(out, text, context_start(text, begin, characters, unicode), begin);
  ends.left = out.size();
  append_flat(out, text, begin, end);
  ends.hit = out.size();
  append_flat(out, text, end, context_end(text, end, characters, unicode));
  ends.right = out.size();
  return ends;
}

// A hit, and where its context went in the text it was appended to.
struct PlacedHit {
  const Hit* hit = nullptr;
  size_t start = 0;
  ContextEnds ends;
};

// Appends the context of each hit of the file at path to `out` and notes in
// each where it went. The file is read block by block, as the run read it;
// of the text only what the hits still to come may need is held, so memory
// stays that of a block and the contexts whatever the length of a line.
// Looks at stop, when given, at every block.
void place_contexts(const std::filesystem::path& path, const TextReading& reading, std::vector<PlacedHit*> hits,
                    size_t characters, size_t block_bytes, std::string& out, const StopRequest* stop) {
  // In text order, each hit's place copied beside it: the sort, and the walk
  // through a few million hits, then read no hit at random.
  struct Placing {
    int64_t begin;
    int64_t end;
    PlacedHit* placed;
  };
  std::vector<Placing> order;
  order.reserve(hits.size());
  for (PlacedHit* placed : hits) {
    const int64_t begin = std::max<int64_t>(placed->hit->begin, 0);
    order.push_back(Placing{begin, std::max(placed->hit->end, begin), placed});
  }
  std::vector<PlacedHit*>().swap(hits);
  std::sort(order.begin(), order.end(), [](const Placing& a, const Placing& b) { return a.begin < b.begin; });
  // The most bytes a context of `characters` characters takes: four a
  // character, a line break (CR LF) two; and one byte to see a CR before it.
  const auto margin = static_cast<int64_t>(4 * characters + 8);
  InputText in(path_text(path), reading, block_bytes);
  std::string window;  // the text from `start` on
  int64_t start = 0;
  bool at_end = false;
  std::string block;
  for (const auto& [begin, end, placed] : order) {
    while (!at_end && start + static_cast<int64_t>(window.size()) < end + margin) {
      if (stop) stop->check(RunPhase::kConcordance);
      if (!in.next(block)) {
        at_end = true;
        break;
      }
      // What lies before this hit's left context no hit from here on needs.
      const auto drop = static_cast<size_t>(std::min<int64_t>(std::max<int64_t>(begin - margin - start, 0),
                                                              static_cast<int64_t>(window.size())));
      window.erase(0, drop);
      start += static_cast<int64_t>(drop);
      window += block;
    }
    const Hit local{0, 0, begin - start, end - start};
    placed->start = out.size();
    placed->ends = append_in_context(out, window, local, characters, reading.unicode);
  }
}

}  // namespace

HitInContext hit_in_context(std::string_view text, const Hit& hit, size_t characters, bool unicode) {
  std::string all;
  const ContextEnds ends = append_in_context(all, text, hit, characters, unicode);
  return HitInContext{all.substr(0, ends.left), all.substr(ends.left, ends.hit - ends.left), all.substr(ends.hit)};
}

std::vector<HitInContext> hits_in_context(const std::filesystem::path& path, const TextReading& reading,
                                          const std::vector<Hit>& hits, size_t characters, size_t block_bytes) {
  std::vector<PlacedHit> placed(hits.size());
  std::vector<PlacedHit*> pointers;
  for (size_t i = 0; i < hits.size(); ++i) {
    placed[i].hit = &hits[i];
    pointers.push_back(&placed[i]);
  }
  std::string all;
  place_contexts(path, reading, std::move(pointers), characters, block_bytes, all, nullptr);
  std::vector<HitInContext> contexts;
  for (const PlacedHit& at : placed)
    contexts.push_back(HitInContext{all.substr(at.start, at.ends.left - at.start),
                                    all.substr(at.ends.left, at.ends.hit - at.ends.left),
                                    all.substr(at.ends.hit, at.ends.right - at.ends.hit)});
  return contexts;
}

Table concordance_table(const RunContext& ctx) {
  const RunHits& hits = ctx.hits;
  // A row's context is kept in one text shared by all rows, its three parts
  // one after the other from `start`: no allocation per row.
  struct Row {
    const TypeFigures* type;
    PlacedHit placed;
  };
  struct Rows {
    std::vector<Row> rows;
    std::string contexts;
  };
  std::vector<const TypeFigures*> types;
  for (const TypeFigures& type : ctx.figures.types) types.push_back(&type);
  std::stable_sort(types.begin(), types.end(), [](const TypeFigures* a, const TypeFigures* b) {
    return a->list != b->list ? a->list < b->list : a->text < b->text;
  });
  auto table = std::make_shared<Rows>();
  std::vector<Row>& rows = table->rows;
  for (const TypeFigures* type : types)
    for (const Hit& hit : hits.of(type->node)) rows.push_back(Row{type, PlacedHit{&hit, 0, {}}});

  // Each file is read once, for all of its hits.
  std::vector<std::vector<PlacedHit*>> by_file(hits.files().size());
  for (Row& row : rows) by_file[static_cast<size_t>(row.placed.hit->file)].push_back(&row.placed);
  for (size_t f = 0; f < by_file.size(); ++f) {
    if (by_file[f].empty()) continue;
    place_contexts(hits.files()[f], ctx.settings.text, std::move(by_file[f]), kContextCharacters,
                   kContextBlockBytes, table->contexts, &ctx.stop);
  }
  return Table{kConcordanceName,
               {std::begin(kConcordanceColumns), std::end(kConcordanceColumns)},
               rows.size(),
               0,
               [table, &files = hits.files()](size_t i, RowSink& sink) {
                 const PlacedHit& row = table->rows[i].placed;
                 const TypeFigures& type = *table->rows[i].type;
                 const std::string_view contexts = table->contexts;
                 sink.whole(type.list);
                 sink.text(type.text);
                 sink.text(files[static_cast<size_t>(row.hit->file)]);
                 sink.whole(row.hit->line);
                 sink.text(contexts.substr(row.start, row.ends.left - row.start));
                 sink.text(contexts.substr(row.ends.left, row.ends.hit - row.ends.left));
                 sink.text(contexts.substr(row.ends.hit, row.ends.right - row.ends.hit));
                 sink.end_row();
               }};
}

bool holds_other_than_concordance(const std::string& path) {
  std::FILE* file = Env::system().open(path, "rb");
  if (!file) return false;
  std::string head(512, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), file));
  std::fclose(file);
  drop_bom(head);
  if (head.empty()) return false;
  const std::string_view first_line = std::string_view(head).substr(0, head.find_first_of("\r\n"));
  for (const char separator : {'\t', ','}) {
    std::string header;
    for (const char* column : kConcordanceColumns) {
      if (!header.empty()) header.push_back(separator);
      header += column;
    }
    if (first_line == header) return false;
  }
  return true;
}

TablesFormat concordance_format(const RunSettings& settings) {
  const std::string& name = settings.kwic_file;
  const bool csv_name = name.size() >= 4 && equals_nocase(name.substr(name.size() - 4), ".csv");
  return csv_name ? TablesFormat::kCsv : settings.tables_format;
}

ConcordanceSave::ConcordanceSave(const RunContext& ctx, bool append)
    : path_(ctx.settings.kwic_file), appended_(append ? partial_name(path_) : std::string()) {
  out_.emplace(append ? appended_ : path_, append ? TextWriter::Mode::kCreate : TextWriter::Mode::kWhole);
  PhaseLooks looks(ctx.stop, RunPhase::kConcordance);
  write_delimited(concordance_table(ctx), concordance_format(ctx.settings), *out_, !append, &looks);
}

ConcordanceSave::~ConcordanceSave() {
  out_.reset();
  std::error_code ignored;
  if (!appended_.empty()) std::filesystem::remove(fs_path(appended_), ignored);
}

void ConcordanceSave::commit() {
  out_->close();
  out_.reset();
  if (appended_.empty()) return;
  TextWriter out(path_, TextWriter::Mode::kAppend);
  out.write(read_file(appended_));
  out.close();
}

void SAVE_CONCORDANCE(const RunContext& ctx, bool append) { ConcordanceSave(ctx, append).commit(); }

}  // namespace brixtel
