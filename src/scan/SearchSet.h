// The collocation search set G_BASETREE: the letter span of every non-blank
// line of the active base lists, read into words as input text is read
// (EntryWords), brought up to date by PROCESS_FILE at the start of every input
// file (rebuilt when a list file changed). It answers whether a text is
// listed, by exact byte equality, and whether a text followed by a blank
// begins a listed text, which lets the line matcher stop extending a
// candidate early. An entry whose words differ from its span ("don't know",
// read as "don t know") keeps its span as the spelling its hits are counted
// under; of several spans with the same words, the first in list order.
// A line with a wildcard or a gap (EntryPattern) is no key: the set keeps it
// in its PatternIndex, which the line matcher asks as well.
// With a forms source, the sequences of each entry's inflected forms that no
// list holds (FormSequences) are keys too, marked kForm: each is counted
// under its own words, and the list loader gives it to the entry's family.
//
// Inside it is an open-addressing hash table over TextHash hashes, so the
// matcher's lookups cost one probe sequence and one byte comparison on a hit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/RunState.h"
#include "io/FileStamp.h"
#include "io/HugePages.h"
#include "io/TextDecoding.h"
#include "scan/CharClasses.h"
#include "scan/EntryWords.h"
#include "scan/FormSequences.h"
#include "scan/PatternIndex.h"
#include "scan/UnicodeForm.h"
#include "scan/WordForms.h"

namespace brixtel {

// The byte order of listed texts: unsigned bytes, a text before every longer
// text it begins. Negative, zero or positive.
inline int32_t FINDCOLLO(std::string_view DATA1, std::string_view DATA2) {
  const int result = DATA1.compare(DATA2);
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

class SearchSet {
 public:
  // What a lookup learns about a text.
  enum Flags : uint8_t {
    kListed = 1,      // the text is an entry
    kBeginsEntry = 2,  // text + " " begins an entry
    kRespelled = 4,    // the entry's hits are counted under spelling()
    kForm = 8          // a sequence of an entry's forms, not an entry itself
  };

  // SETCOLLOLINES: replaces the set with the entries of base lists 1 to
  // G_BASEWRDMAX, leaving out lists 1 to 3 when their switches in FLAGS are
  // off. Throws IoError when a list cannot be read.
  void SETCOLLOLINES(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const FLAGS_REC& FLAGS);
  // True when SETCOLLOLINES would keep the set as it is.
  bool up_to_date(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const FLAGS_REC& FLAGS) const;

  // How the lists are read from now on. With Unicode text they are decoded,
  // every line is taken in its UnicodeForm and letters of every script count.
  // Entries are split into words by the tokenizer of these settings. The
  // table must outlive the set. Without a call, entries are kept as spelled.
  void set_reading(const G_VALID_CHARS_TYPE& G_VALID_CHARS, const TextReading& reading, Dialect dialect,
                   bool ignore_angle, bool sentences);

  // The forms source the next SETCOLLOLINES adds the forms of entries from;
  // null for none. `name` tells sources apart: the set is rebuilt when it
  // changes. The source must outlive the set.
  void set_forms(const WordForms* forms, const std::string& name);
  // What the last build added for the forms: keys, and the entries that made
  // more sequences than FormSequences keeps (with the first of them).
  size_t form_keys() const { return form_keys_; }
  int32_t capped_entries() const { return capped_entries_; }
  const std::string& first_capped() const { return first_capped_; }
  // A form key's place in the set: equal for the same key.
  struct FormRef {
    uint32_t offset = 0;  // of its text in the set
    uint16_t length = 0;
    uint64_t id() const { return (uint64_t{offset} << 16) | length; }
  };
  // The form keys of the entry of a list line; none without a forms source.
  // Valid until the set changes.
  std::span<const FormRef> forms_of_line(std::string_view line);
  std::string_view text_of(FormRef form) const { return std::string_view(keys_).substr(form.offset, form.length); }
  // The form key text is, if it is one.
  std::optional<FormRef> form_ref(std::string_view text) const;

  // The pattern entries of the lists, and the most words a gap stands for.
  const PatternIndex& patterns() const { return patterns_; }
  void set_max_gap(int32_t max_gap) { patterns_.set_max_gap(max_gap); }

  // Adds the entry of one list line: read into words by EntryWords or, when
  // entries are kept as spelled, the line lower-cased from its first to its
  // last letter a-z. A line without words, or whose spelling begins with a
  // character no type tree holds, adds nothing.
  void add_list_line(std::string_view line);

  // The text the hits of a listed text are counted under: its spelling when
  // kRespelled, else the text itself.
  std::string_view spelling(std::string_view listed) const;
  // The text the hits of the entry of a list line are counted under, as
  // add_list_line reads the line; `fallback` when the set lists no such
  // entry (or reads entries as spelled). A pattern's is its text as written.
  std::string counted_as(std::string_view line, std::string_view fallback);

  void clear();
  // Sizes the empty set for `keys` texts and beginnings of texts, so that
  // adding that many never regrows the table. REQUIRES: the set is empty.
  void reserve(size_t keys);

  // True when an entry equals DATA1.
  bool SEARCHBASETREE(std::string_view DATA1) const { return (lookup(hash_of(DATA1), DATA1) & kListed) != 0; }

  // The Flags of text, given its TextHash hash. kListed is exact. kBeginsEntry
  // is never missed, but may be set for a text that only shares its hash and
  // length with one that begins an entry (bytes are compared for listed texts
  // alone): such a false hint costs the matcher one needless step.
  uint8_t lookup(uint64_t hash, std::string_view text) const;

  // False when no text of the set, entry or beginning of one, has this
  // TextHash hash; true for all of them and, rarely, for others.
  bool may_contain(uint64_t hash) const;

  static uint64_t hash_of(std::string_view text);

 private:
  // The entry of a list line: as spelled, and its words (EntryWords). Kept
  // as spelled, both are the line's lower-cased letter span. Valid until the
  // next call.
  struct Entry {
    std::string_view spelling;
    std::string_view words;
  };
  Entry entry_of(std::string_view line);
  // Adds words as a key with flags, and its beginnings; false when the text
  // was a key already (its flags are then joined).
  bool add_key(std::string_view words, uint8_t flags);
  // Adds the forms of every entry added so far, in the order they were added.
  void add_forms();
  // Adds the sequences of forms now in sequences_ for one entry, the
  // entries of the lists left out, and their refs to form_refs_.
  void add_form_batch();

  struct Slot {
    uint64_t hash = 0;
    uint32_t offset = 0;  // of the text in keys_
    uint16_t length = 0;
    uint8_t flags = 0;  // 0: empty slot
  };

  // The active list files and their stamps as they are now.
  struct ListFiles {
    std::vector<std::string> paths;
    std::vector<std::optional<FileStamp>> stamps;
    bool all_stamped() const;
  };
  static ListFiles active_lists(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const FLAGS_REC& FLAGS);
  bool built_from(const ListFiles& lists) const;

  static FormRef ref_of(const Slot& slot) { return FormRef{slot.offset, slot.length}; }
  // The slot of text when text is listed (an entry or a form), else null.
  const Slot* listed_slot(std::string_view text) const;

  // Inserts the key keys_[offset, offset + length); true when it was new.
  bool insert(uint64_t hash, uint32_t offset, uint16_t length, uint8_t flags);
  size_t find_slot(uint64_t hash, std::string_view text) const;
  std::string_view key(const Slot& slot) const { return std::string_view(keys_).substr(slot.offset, slot.length); }
  // Moves the keys into a table of slots (a power of two, larger).
  void grow(size_t slots);

  // A Bloom filter over the hashes of all keys, 16 bits a slot's worth: most
  // candidates of the matcher are no key at all and are turned away by one
  // cache-resident word instead of a probe into the table.
  void add_to_filter(uint64_t hash);

  std::string keys_;  // the bytes of every distinct entry; prefixes point into them
  // Both are large and filled at once: they take huge pages.
  std::vector<Slot, HugePageAllocator<Slot>> slots_ = decltype(slots_)(kInitialSlots);
  std::vector<uint64_t, HugePageAllocator<uint64_t>> filter_ = decltype(filter_)(kInitialSlots / 4);
  size_t used_ = 0;
  std::vector<std::pair<uint16_t, uint64_t>> prefixes_;  // add_list_line's scratch

  TextReading reading_;      // how the list files are decoded
  std::string spelling_;     // entry_of's, for entries kept as spelled
  // The tokenizer entries are read with, and the settings it was made for.
  std::unique_ptr<EntryWords> words_;
  std::array<uint8_t, 256> word_classes_{};
  std::unordered_map<char32_t, uint8_t> word_named_;
  Dialect word_dialect_ = Dialect::k64;
  bool word_ignore_angle_ = false;
  bool word_sentences_ = false;
  // The spellings of the kRespelled entries, by their words.
  struct TextHasher {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<std::string, std::string, TextHasher, std::equal_to<>> spellings_;

  // The forms source, and the entries (as keys) whose forms it gives.
  const WordForms* forms_ = nullptr;
  std::string forms_name_;
  std::unique_ptr<FormSequences> sequences_;
  std::vector<FormRef> entries_;
  // The form keys of every entry, by its place in entries_: where its range
  // of form_refs_ begins and how long it is. Entries whose words have the
  // same forms share a range.
  std::vector<FormRef> form_refs_;
  std::vector<std::pair<uint32_t, uint32_t>> entry_forms_;
  // forms_of_line's: the place after the entry asked last, as the loader
  // asks for them in list order, and every entry's place by its
  // FormRef::id, made when one is asked out of that order.
  size_t next_entry_ = 0;
  std::unordered_map<uint64_t, uint32_t> entry_at_;
  // add_form_batch's: the sequences of one entry, their hashes and where each begins.
  std::string batch_texts_;
  std::vector<std::pair<uint64_t, uint32_t>> batch_;
  std::vector<std::pair<uint16_t, uint64_t>> batch_beginnings_;  // (length, hash) of the beginnings inserted
  size_t form_keys_ = 0;
  int32_t capped_entries_ = 0;
  std::string first_capped_;

  PatternIndex patterns_;

  // The list files the set was built from, while it is known to match them.
  bool built_ = false;
  std::vector<std::string> built_paths_;
  std::vector<std::optional<FileStamp>> built_stamps_;

  static constexpr size_t kInitialSlots = 1024;
};

}  // namespace brixtel
