/*
 * Finds the other forms of an English word by joining WordNet's lemmas and exception lists with
 * regular spelling rules. The constructor reads the files into tables indexed by word id, and the
 * const methods then only read them. forms_of strips endings to propose lemmas, kind_lemmas keeps
 * those that really yield the word, and kind_forms spells out the forms of each. Every step works
 * within one kind, so a noun is not given verb endings unless it is listed as a verb too.
 */
#include "forms/EnglishForms.h"

#include <algorithm>
#include <sstream>

#include "forms/DataFolder.h"
#include "forms/EnglishRules.h"
#include "io/PathText.h"
#include "io/TextFile.h"

#ifndef BRIXTEL_WORDNET_DIR
// Stands unless the build defines its own folder; default_folder uses it when no wordnet folder
// lies beside the program.
#define BRIXTEL_WORDNET_DIR "/usr/share/wordnet"
#endif

namespace brixtel {
namespace {

// Indexed by Kind, so the order must match the enum: the same number picks the files to read and
// the bit set for a lemma.
constexpr const char* kKindNames[] = {"noun", "verb", "adj", "adv"};

bool ends_with(std::string_view word, std::string_view end) {
  return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

// The linear search keeps the order in which items were added, which a set would lose; the lists
// are short. except is the one value that must stay out, usually the word itself.
template <typename T, typename U>
void add_once(std::vector<T>& out, const U& item, const U& except) {
  if (item != except && std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
}

void add_once(std::vector<std::string>& out, std::string_view form, std::string_view word) {
  if (form != word && std::find(out.begin(), out.end(), form) == out.end()) out.emplace_back(form);
}

// Lets the two lookups below return a reference even for a word without exceptions.
const std::vector<uint32_t> kNoWords;

}  // namespace

std::string EnglishForms::default_folder() { return data_folder("wordnet", BRIXTEL_WORDNET_DIR); }

// A new word gets a slot in each vector indexed by word id. All three must grow together here, or
// a later id would index past the end of one.
EnglishForms::WordId EnglishForms::add_word(std::string_view word) {
  const auto [id, added] = words_.add(word);
  if (added) {
    lemma_kinds_.push_back(0);
    exception_lemma_kinds_.push_back(0);
    exceptions_at_.push_back(TextIds::kNone);
  }
  return id;
}

// Makes the word's entry on first use. Most words have no exceptions, so exceptions_at_ holds just
// an index for each, kNone until one is needed.
EnglishForms::Exceptions& EnglishForms::exceptions_of(WordId word) {
  if (exceptions_at_[word] == TextIds::kNone) {
    exceptions_at_[word] = static_cast<uint32_t>(exceptions_.size());
    exceptions_.emplace_back();
  }
  return exceptions_[exceptions_at_[word]];
}

const std::vector<EnglishForms::WordId>& EnglishForms::irregular_forms(Kind kind, WordId word) const {
  if (word == TextIds::kNone || exceptions_at_[word] == TextIds::kNone) return kNoWords;
  return exceptions_[exceptions_at_[word]].forms[kind];
}

const std::vector<EnglishForms::WordId>& EnglishForms::irregular_lemmas(Kind kind, WordId word) const {
  if (word == TextIds::kNone || exceptions_at_[word] == TextIds::kNone) return kNoWords;
  return exceptions_[exceptions_at_[word]].lemmas[kind];
}

EnglishForms::EnglishForms(const std::string& wordnet_folder) {
  const std::filesystem::path folder = fs_path(wordnet_folder);
  for (int kind = 0; kind < kKinds; ++kind) {
    // An index line starts with its lemma; the licence at the top starts
    // with blanks. Only the lemmas are wanted from these large files.
    const std::string index = read_file(path_text(folder / ("index." + std::string(kKindNames[kind]))));
    // A last line without a newline ends at index.size(), and start then passes the end and stops
    // the loop. A licence line gives an empty lemma, as its first character is a blank.
    for (size_t start = 0; start < index.size();) {
      const size_t end = std::min(index.find('\n', start), index.size());
      std::string_view lemma = std::string_view(index).substr(start, end - start);
      lemma = lemma.substr(0, lemma.find(' '));
      if (!lemma.empty() && lemma.back() == '\r') lemma.remove_suffix(1);
      start = end + 1;
      if (!english::plain_word(lemma)) continue;
      const WordId id = add_word(lemma);
      // Kinds are gathered as bits: a word in both the noun and the verb index ends with 1 | 2 =
      // 3.
      lemma_kinds_[id] = static_cast<uint8_t>(lemma_kinds_[id] | (1u << kind));
    }
    // An exception line: the form, then the lemmas it is a form of.
    for (const std::string& line : read_lines(path_text(folder / (std::string(kKindNames[kind]) + ".exc")), LineEnds::kLfOrCrLf)) {
      std::istringstream fields(line);
      std::string form, lemma;
      fields >> form;
      if (!english::plain_word(form)) continue;
      while (fields >> lemma) {
        if (!english::plain_word(lemma)) continue;
        const WordId form_id = add_word(form);
        const WordId lemma_id = add_word(lemma);
        // Set even when the form equals the lemma, which add_once leaves out of both lists. The
        // bits stay apart from lemma_kinds_, so the two sources can be told apart.
        exception_lemma_kinds_[lemma_id] = static_cast<uint8_t>(exception_lemma_kinds_[lemma_id] | (1u << kind));
        // Each pair is stored both ways: for the line "geese goose", goose gets the form geese and
        // geese gets the lemma goose.
        add_once(exceptions_of(lemma_id).forms[kind], form_id, lemma_id);
        add_once(exceptions_of(form_id).lemmas[kind], lemma_id, form_id);
      }
    }
  }
}

// Irregular forms come first, then the regular ones they do not replace. A word that is no lemma
// of this kind gets its irregular forms only, as do adverbs, for which there is no rule.
std::vector<std::string> EnglishForms::kind_forms(Kind kind, WordId lemma) const {
  std::vector<std::string> out;
  for (const WordId form : irregular_forms(kind, lemma)) out.emplace_back(words_.text(form));
  if (!is_lemma(kind, lemma)) return out;
  const std::string_view word = words_.text(lemma);
  // A copy, because out grows below and the tests must see the exceptions only, not forms the
  // rules have just added.
  const std::vector<std::string> listed = out;
  switch (kind) {
    case kNoun:
      // Nouns of one or two letters are mostly letters and symbols (a, as,
      // in), whose plural would turn function words into forms.
      if (listed.empty() && word.size() > 2) add_once(out, english::noun_plural(word), word);
      break;
    case kVerb: {
      // An exception of a kind stands for the rule of that kind: stopping
      // for "stoping", made for "maked", is for "bes". A past participle
      // alone (shown, proven) leaves the regular past (showed, proved).
      const auto third = [](const std::string& f) { return ends_with(f, "s") && !ends_with(f, "ss"); };
      const auto present = [](const std::string& f) { return ends_with(f, "ing"); };
      const auto participle = [](const std::string& f) {
        return ends_with(f, "en") || ends_with(f, "wn") || ends_with(f, "ne");
      };
      const auto has = [&](auto test) { return std::any_of(listed.begin(), listed.end(), test); };
      if (!has(third)) add_once(out, english::third_person(word), word);
      // Whatever is neither third person, -ing form nor participle counts as a past. For go, went
      // is such a form and blocks "goed", while gone alone would not.
      if (!has([&](const std::string& f) { return !third(f) && !present(f) && !participle(f); }))
        add_once(out, english::past(word), word);
      if (!has(present)) add_once(out, english::present_participle(word), word);
      break;
    }
    case kAdjective:
      if (listed.empty())
        for (const std::string& form : english::comparison(word)) add_once(out, form, word);
      break;
    default:
      break;
  }
  return out;
}

// Collects the lemmas of one kind that word may belong to: itself, those the exceptions name, and
// the candidates that pass a check. A stripped ending proves nothing, so a candidate counts only
// if kind_forms gives word back. From "caring" come car and care; car, a noun, has no such form
// and is dropped.
std::vector<EnglishForms::WordId> EnglishForms::kind_lemmas(Kind kind, std::string_view word, WordId id,
                                                            const std::vector<WordId>& candidates) const {
  std::vector<WordId> lemmas;
  // id is kNone for a word WordNet does not have, so it must be tested before it is used as an
  // index.
  if (is_lemma(kind, id) || (id != TextIds::kNone && (exception_lemma_kinds_[id] >> kind & 1u) != 0))
    lemmas.push_back(id);
  for (const WordId lemma : irregular_lemmas(kind, id)) add_once(lemmas, lemma, TextIds::kNone);
  for (const WordId lemma : candidates) {
    if (lemma == id || !is_lemma(kind, lemma)) continue;
    const std::vector<std::string> forms = kind_forms(kind, lemma);
    if (std::find(forms.begin(), forms.end(), word) != forms.end()) add_once(lemmas, lemma, TextIds::kNone);
  }
  return lemmas;
}

// Returns the lemmas of word and all their forms, without word itself and without repeats. The
// word need not be known to WordNet, as long as an ending leads to a lemma that is.
std::vector<std::string> EnglishForms::forms_of(std::string_view word) const {
  // The endings the regular rules add, each with what it may have replaced.
  static constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
      {"s", ""},   {"es", ""},  {"es", "e"}, {"ies", "y"}, {"ied", "y"}, {"ed", ""},
      {"ed", "e"}, {"ing", ""}, {"ing", "e"}, {"ying", "ie"}, {"er", ""},  {"er", "e"},
      {"est", ""}, {"est", "e"}, {"ier", "y"}, {"iest", "y"}};
  std::vector<std::string> out;
  if (!english::plain_word(word)) return out;
  const WordId id = words_.find(word);
  // The words the endings may have been added to, known to WordNet, in the
  // order of the endings; a doubled consonant goes with the ending (stopped, bigger).
  std::vector<WordId> candidates;
  std::string lemma;
  for (const auto& [ending, replaced] : kEndings) {
    if (!ends_with(word, ending)) continue;
    std::string_view stem = word.substr(0, word.size() - ending.size());
    // The stem is tried as it stands, then once without its doubled last letter. "stopped" gives
    // "stopp", which is unknown, then "stop"; "falling" finds "fall" at the first try. One lemma
    // may be proposed twice, as make is for "makes" by both "s" and "es"; kind_lemmas drops the
    // repeat.
    for (int undouble = 0; undouble < 2; ++undouble) {
      lemma.assign(stem).append(replaced);
      if (const WordId known = words_.find(lemma); known != TextIds::kNone) candidates.push_back(known);
      if (stem.size() < 2 || stem.back() != stem[stem.size() - 2]) break;
      stem.remove_suffix(1);
    }
  }
  for (int kind = 0; kind < kKinds; ++kind) {
    for (const WordId lemma_id : kind_lemmas(static_cast<Kind>(kind), word, id, candidates)) {
      add_once(out, words_.text(lemma_id), word);
      for (const std::string& form : kind_forms(static_cast<Kind>(kind), lemma_id)) add_once(out, form, word);
    }
  }
  return out;
}

}  // namespace brixtel
