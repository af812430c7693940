#include "forms/ListForms.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "baselists/ColloHeader.h"
#include "core/BaseListNames.h"
#include "forms/FormsSource.h"
#include "io/FileNames.h"
#include "io/TextDecoding.h"
#include "run/ListsLock.h"
#include "scan/CharClasses.h"
#include "scan/EntryWords.h"
#include "scan/FormSequences.h"
#include "tools/ListFiles.h"
#include "tools/NormalisedList.h"
#include "tools/StoppableTool.h"

namespace brixtel {

namespace {

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) {
    if (!out.empty()) out.push_back(' ');
    out += word;
  }
  return out;
}

// One list line as the forms tool reads it.
struct Entry {
  std::string text;  // words joined by one space, lower-cased
  bool member = false;
};

// The entry a line holds; none for a comment or a line without a letter.
std::optional<Entry> entry_of(const std::string& line, const ListText& text) {
  if (is_comment(line)) return std::nullopt;
  const std::optional<std::string> normal = normalise_list_line(line, text);
  if (!normal || normal->empty()) return std::nullopt;
  Entry entry;
  entry.member = normal->front() == '\t';
  const std::string_view body = std::string_view(*normal).substr(entry.member ? 1 : 0);
  entry.text = joined(words_of(body.substr(0, body.rfind(' '))));
  return entry;
}

// A family of one list: where its lines end and the entries it holds.
struct Family {
  size_t last_line = 0;  // index of its last entry line
  std::vector<std::string> entries;
  std::vector<std::string> added;  // forms new to every list, in order
};

struct ListRead {
  std::string path;
  std::vector<std::string> lines;
  std::vector<Family> families;
};

class FormsOfLists {
 public:
  FormsOfLists(RunContext& ctx, const ListFormsSettings& settings)
      : ctx_(ctx),
        settings_(settings),
        text_(ctx.G_VALID_CHARS, ctx.settings.text),
        reader_(ctx.G_VALID_CHARS, ctx.settings.dialect, ctx.settings.Ignore_Angle) {}

  std::vector<ListFormsFigures> run();

 private:
  void read_list(const std::string& path);
  // Keeps in every family only the forms the corpus files hold.
  void keep_found();
  // An entry's or a form's words as the text's tokenizer reads them, which
  // is how two spellings are told apart or taken as one.
  std::string key_of(const std::string& text) { return std::string(reader_.words(text)); }

  RunContext& ctx_;
  const ListFormsSettings& settings_;
  const ListText text_;
  EntryWords reader_;
  OpenedForms forms_;
  std::vector<ListRead> lists_;
  std::unordered_set<std::string> listed_;  // the key of every entry of every list read
  int32_t capped_ = 0;                      // entries that made too many sequences
  std::string first_capped_;
};

void FormsOfLists::read_list(const std::string& path) {
  ListRead list{path, text_.read_lines(path), {}};
  for (size_t i = 0; i < list.lines.size(); ++i) {
    ctx_.stop.check();
    const std::optional<Entry> entry = entry_of(list.lines[i], text_);
    if (!entry || entry->text.empty()) continue;
    if (!entry->member) list.families.emplace_back();
    if (list.families.empty()) continue;  // members before the first head belong to no family
    list.families.back().last_line = i;
    list.families.back().entries.push_back(entry->text);
    listed_.insert(key_of(entry->text));
  }
  lists_.push_back(std::move(list));
}

void FormsOfLists::keep_found() {
  std::unordered_map<std::string, bool> found;  // by key
  std::vector<size_t> lengths;                  // in words
  for (const ListRead& list : lists_)
    for (const Family& family : list.families)
      for (const std::string& form : family.added) {
        const std::string key = key_of(form);
        found.emplace(key, false);
        const size_t length = words_of(key).size();
        if (std::find(lengths.begin(), lengths.end(), length) == lengths.end()) lengths.push_back(length);
      }
  for (const std::string& file : settings_.found_in) {
    for (const std::string& line : read_text_lines(file, LineEnds::kAnyWithCr, ctx_.settings.text)) {
      ctx_.stop.check();
      const std::vector<std::string> words = words_of(reader_.words(line));
      for (size_t start = 0; start < words.size(); ++start)
        for (const size_t length : lengths) {
          if (start + length > words.size()) continue;
          const auto form = found.find(joined({words.begin() + start, words.begin() + start + length}));
          if (form != found.end()) form->second = true;
        }
    }
  }
  for (ListRead& list : lists_)
    for (Family& family : list.families)
      family.added.erase(std::remove_if(family.added.begin(), family.added.end(),
                                        [&](const std::string& form) { return !found.at(key_of(form)); }),
                         family.added.end());
}

std::vector<ListFormsFigures> FormsOfLists::run() {
  forms_ = open_forms(settings_.source, text_);
  for (const std::string& note : forms_.notes) ctx_.log.WRITE_MSG(note, "", 0);
  for (int32_t N = 1; N <= ctx_.G_BASEWRDMAX; ++N) {
    const std::string path = resolve_name(base_list_name(ctx_.G_ROOT, N));
    if (list_active(ctx_.settings, N) && file_exists(path)) read_list(path);
  }
  std::unordered_set<std::string> added;
  FormSequences sequences(*forms_.forms);
  for (ListRead& list : lists_)
    for (Family& family : list.families)
      for (const std::string& entry : family.entries) {
        std::vector<std::string> forms = sequences.of(entry);
        if (sequences.capped() && capped_++ == 0) first_capped_ = entry;
        for (std::string& form : forms)
          if (!listed_.count(key_of(form)) && added.insert(key_of(form)).second)
            family.added.push_back(std::move(form));
      }
  if (capped_ > 0)
    ctx_.log.WRITE_MSG(capped_forms_note(capped_, first_capped_), "", 0);
  if (!settings_.found_in.empty()) keep_found();

  std::vector<ListFormsFigures> figures;
  ReplacementSet files;
  for (const ListRead& list : lists_) {
    ListFormsFigures figure{list.path, 0, 0};
    std::vector<std::string> lines;
    size_t next = 0;
    for (const Family& family : list.families) {
      if (family.added.empty()) continue;
      ++figure.families;
      lines.insert(lines.end(), list.lines.begin() + next, list.lines.begin() + family.last_line + 1);
      next = family.last_line + 1;
      for (const std::string& form : family.added) {
        ++figure.forms;
        ctx_.log.WRITE_MSG("  " + form + "  (" + family.entries.front() + ")", "", 0);
        lines.push_back("\t\t" + form + " 0");
      }
    }
    ctx_.log.WRITE_MSG(list.path + ": " + std::to_string(figure.forms) + " forms in " +
                           std::to_string(figure.families) + " families" +
                           (settings_.write ? " added" : " would be added"),
                       "", 0);
    if (settings_.write && figure.forms > 0) {
      lines.insert(lines.end(), list.lines.begin() + next, list.lines.end());
      add_replacement(files, list.path, "", lines);
    }
    figures.push_back(figure);
  }
  ctx_.stop.check();
  if (!files.empty()) files.commit(ctx_.settings.keep_backups);
  return figures;
}

}  // namespace

std::vector<ListFormsFigures> add_list_forms(RunContext& ctx, const ListFormsSettings& settings) {
  const ListsLock lock(ctx, false);
  ctx.state.FLAGS.ABORT = !lock.held();
  std::vector<ListFormsFigures> figures;
  if (ctx.state.FLAGS.ABORT) return figures;
  // The classes first: the readers of list text and of the corpus take them when made.
  CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, ctx.settings.dialect, ctx.settings.text);
  run_stoppable(ctx, [&] { figures = FormsOfLists(ctx, settings).run(); });
  return figures;
}

}  // namespace brixtel
