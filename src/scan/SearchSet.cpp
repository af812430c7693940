#include "scan/SearchSet.h"

#include <algorithm>
#include <tuple>

#include "core/BaseListNames.h"
#include "io/FileNames.h"
#include "io/FileStamp.h"
#include "io/Text.h"
#include "io/TextFile.h"
#include "scan/TextHash.h"
#include "scan/TextIds.h"
#include "store/ItemTrees.h"

namespace brixtel {

namespace {

// The longest text the line matcher ever asks about: ten tokens of at most
// MAX_WRD_LENGTH bytes and the nine blanks between them. Longer entries can
// never be found, so the set does not keep them.
constexpr size_t kLongestCandidate = 10 * MAX_WRD_LENGTH + 9;

// A comment ("#" first or second, as the list loader reads it).
bool is_comment_line(std::string_view line) {
  return (!line.empty() && line[0] == '#') || (line.size() > 1 && line[1] == '#');
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The polynomial hash is weak in its low bits; table and filter positions
// come from a mixed copy.
uint64_t mix(uint64_t hash) {
  hash ^= hash >> 31;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 29;
  return hash;
}

size_t slot_index(uint64_t hash, size_t mask) { return static_cast<size_t>(mix(hash)) & mask; }

void prefetch(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

// Two bits of one filter word: the word from the low bits of the mixed hash,
// the bits from its top twelve.
uint64_t filter_bits(uint64_t mixed) { return (1ULL << (mixed >> 58)) | (1ULL << ((mixed >> 52) & 63)); }

}  // namespace

uint64_t SearchSet::hash_of(std::string_view text) { return hash_text(0, text); }

void SearchSet::clear() {
  built_ = false;
  built_paths_.clear();
  built_stamps_.clear();
  keys_.clear();
  spellings_.clear();
  entries_.clear();
  form_refs_.clear();
  entry_forms_.clear();
  next_entry_ = 0;
  entry_at_.clear();
  form_keys_ = 0;
  capped_entries_ = 0;
  first_capped_.clear();
  patterns_.clear();
  slots_.assign(kInitialSlots, Slot{});
  filter_.assign(kInitialSlots / 4, 0);
  used_ = 0;
}

SearchSet::ListFiles SearchSet::active_lists(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const FLAGS_REC& FLAGS) {
  ListFiles lists;
  for (int32_t N = 1; N <= G_BASEWRDMAX; ++N) {
    if (!list_active(FLAGS, N)) continue;
    lists.paths.push_back(resolve_name(base_list_name(G_ROOT, N)));
    lists.stamps.push_back(stamp_of(lists.paths.back()));
  }
  return lists;
}

bool SearchSet::ListFiles::all_stamped() const {
  return std::all_of(stamps.begin(), stamps.end(), [](const auto& s) { return s.has_value(); });
}

bool SearchSet::built_from(const ListFiles& lists) const {
  return built_ && lists.all_stamped() && lists.paths == built_paths_ && lists.stamps == built_stamps_;
}

bool SearchSet::up_to_date(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const FLAGS_REC& FLAGS) const {
  return built_from(active_lists(G_ROOT, G_BASEWRDMAX, FLAGS));
}

void SearchSet::SETCOLLOLINES(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const FLAGS_REC& FLAGS) {
  // The lists are read once a run in the usual case: the set is kept when the
  // same list files are active and none of them has changed since it was built.
  ListFiles lists = active_lists(G_ROOT, G_BASEWRDMAX, FLAGS);
  if (built_from(lists)) return;

  clear();
  std::vector<std::string> texts;
  size_t lines = 0;
  size_t bytes = 0;
  for (const std::string& path : lists.paths) {
    texts.push_back(read_text(path, reading_).text);
    lines += 1 + static_cast<size_t>(std::count(texts.back().begin(), texts.back().end(), '\n'));
    bytes += texts.back().size();
  }
  // Every line makes at most one entry; sized for them, the table regrows at
  // most once more for the beginnings of entries.
  reserve(lines);
  keys_.reserve(bytes);
  for (const std::string& text : texts) {
    // Lines end at LF; a CR before it lies outside every letter span. In a
    // list of lone CR line ends, they end at CR.
    const char line_end = lone_cr_line_ends(text) ? '\r' : '\n';
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find(line_end, start);
      if (end == std::string::npos) end = text.size();
      add_list_line(std::string_view(text).substr(start, end - start));
      start = end + 1;
    }
  }
  if (forms_) add_forms();
  built_ = lists.all_stamped();
  built_paths_ = std::move(lists.paths);
  built_stamps_ = std::move(lists.stamps);
}

void SearchSet::reserve(size_t keys) {
  size_t slots = kInitialSlots;
  while (slots < 2 * keys) slots *= 2;
  if (slots <= slots_.size()) return;
  slots_.assign(slots, Slot{});
  filter_.assign(slots / 4, 0);
}

void SearchSet::set_reading(const G_VALID_CHARS_TYPE& G_VALID_CHARS, const TextReading& reading, Dialect dialect,
                            bool ignore_angle, bool sentences) {
  // The table is filled anew for every run: the set is kept only while
  // entries would read alike.
  const bool same_words = words_ && reading.unicode == reading_.unicode && G_VALID_CHARS.unicode == reading.unicode &&
                          word_classes_ == G_VALID_CHARS.classes && word_named_ == G_VALID_CHARS.named &&
                          word_dialect_ == dialect && word_ignore_angle_ == ignore_angle &&
                          word_sentences_ == sentences;
  if (!same_words || reading.unicode || reading_.unicode) built_ = false;
  reading_ = reading;
  words_ = std::make_unique<EntryWords>(G_VALID_CHARS, dialect, ignore_angle, sentences);
  word_classes_ = G_VALID_CHARS.classes;
  word_named_ = G_VALID_CHARS.named;
  word_dialect_ = dialect;
  word_ignore_angle_ = ignore_angle;
  word_sentences_ = sentences;
}

SearchSet::Entry SearchSet::entry_of(std::string_view line) {
  if (words_) {
    const std::string_view spelling = words_->entry_of(line);
    return Entry{spelling, words_->words()};
  }
  size_t first = 0;
  size_t last = line.size();
  while (first < line.size() && !is_letter(line[first])) ++first;
  while (last > first && !is_letter(line[last - 1])) --last;
  spelling_.assign(line.substr(first, last - first));
  for (char& c : spelling_)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return Entry{spelling_, spelling_};
}

void SearchSet::add_list_line(std::string_view line) {
  built_ = false;
  // A comment is searched for like any line, but it is neither a pattern nor
  // an entry whose forms are wanted.
  const bool comment = is_comment_line(line);
  if (words_ && !comment && may_be_pattern(line)) {
    if (std::optional<EntryPattern> pattern = read_pattern(line, *words_)) {
      if (pattern->fault.empty()) patterns_.add(std::move(*pattern));
      return;
    }
  }
  const auto [span, words] = entry_of(line);
  // Hits are counted in the type tree of the spelling's first letter.
  if (!has_tree(span) || span.size() > kLongestCandidate || words.size() > kLongestCandidate) return;
  const bool listed = (words != span || forms_) && (lookup(hash_of(words), words) & kListed) != 0;
  // The first span with these words gives their spelling.
  const bool respelled = words != span && !listed;
  if (respelled) spellings_.emplace(std::string(words), std::string(span));
  add_key(words, static_cast<uint8_t>(kListed | (respelled ? kRespelled : 0)));
  // An entry that began an earlier entry was a key already, with that one's bytes.
  if (forms_ && !comment && !listed) entries_.push_back(ref_of(slots_[find_slot(hash_of(words), words)]));
}

bool SearchSet::add_key(std::string_view words, uint8_t flags) {
  const auto offset = static_cast<uint32_t>(keys_.size());
  const auto length = static_cast<uint16_t>(words.size());
  keys_.append(words);
  uint64_t hash = 0;
  std::vector<std::pair<uint16_t, uint64_t>>& prefixes = prefixes_;  // (length, hash) before each blank
  prefixes.clear();
  for (size_t i = offset; i < keys_.size(); ++i) {
    const char c = keys_[i];
    if (c == ' ') prefixes.emplace_back(static_cast<uint16_t>(i - offset), hash);
    hash = hash_byte(hash, static_cast<unsigned char>(c));
  }
  if (!insert(hash, offset, length, flags)) {
    // The same text is known already, and with it every prefix it has.
    keys_.resize(offset);
    return false;
  }
  for (const auto& [prefix_length, prefix_hash] : prefixes) insert(prefix_hash, offset, prefix_length, kBeginsEntry);
  return true;
}

void SearchSet::set_forms(const WordForms* forms, const std::string& name) {
  if (forms != forms_ || name != forms_name_) built_ = false;
  forms_ = forms;
  forms_name_ = name;
  sequences_ = forms ? std::make_unique<FormSequences>(*forms) : nullptr;
}

void SearchSet::add_forms() {
  // Entries whose words have the same forms make the same keys: made once,
  // for the first of them. First every entry's shape, so that the table and
  // the buffers are sized once for all the keys.
  TextIds made;
  std::vector<uint32_t> made_by(entries_.size(), TextIds::kNone);  // each entry's number in made
  std::vector<uint8_t> first_made(entries_.size(), 1);
  size_t sequences = 0;
  size_t bytes = 0;
  for (size_t e = 0; e < entries_.size(); ++e) {
    const FormSequences::Shape shape = sequences_->shape_of(text_of(entries_[e]));
    if (!shape.same_key.empty()) {
      const auto [id, added] = made.add(shape.same_key);
      made_by[e] = id;
      first_made[e] = added ? 1 : 0;
    }
    if (!first_made[e]) continue;
    sequences += shape.sequences;
    bytes += shape.bytes;
  }
  keys_.reserve(keys_.size() + bytes);
  form_refs_.reserve(sequences);
  // The table grows once, to hold a key for each sequence filled up to
  // whole rather than half: the count is high, as many sequences are entries
  // of the lists or keys of an earlier entry. It grows again only if the
  // keys need it.
  size_t slots = slots_.size();
  while (slots <= used_ + sequences) slots *= 2;
  if (slots > slots_.size()) grow(slots);

  std::vector<std::pair<uint32_t, uint32_t>> made_ranges(made.size());  // by the number in made
  entry_forms_.reserve(entries_.size());
  std::string entry;
  for (size_t e = 0; e < entries_.size(); ++e) {
    const FormRef ref = entries_[e];
    std::pair<uint32_t, uint32_t> range;
    if (!first_made[e]) {
      range = made_ranges[made_by[e]];
    } else {
      entry = text_of(ref);  // keys_ grows as forms are added: the entry is copied out first
      const auto first = static_cast<uint32_t>(form_refs_.size());
      batch_texts_.clear();
      batch_.clear();
      for (sequences_->start(entry); sequences_->next();) {
        batch_.emplace_back(sequences_->hash(), static_cast<uint32_t>(batch_texts_.size()));
        batch_texts_ += sequences_->sequence();
      }
      add_form_batch();
      if (sequences_->capped() && capped_entries_++ == 0) first_capped_ = entry;
      range = {first, static_cast<uint32_t>(form_refs_.size()) - first};
      if (made_by[e] != TextIds::kNone) made_ranges[made_by[e]] = range;
    }
    entry_forms_.push_back(range);
  }
}

void SearchSet::add_form_batch() {
  // The table is far larger than the caches: every slot a sequence needs is
  // fetched before the first is looked at.
  const size_t mask = slots_.size() - 1;
  for (const auto& [hash, begin] : batch_) {
    prefetch(&slots_[slot_index(hash, mask)]);
    prefetch(&filter_[static_cast<size_t>(mix(hash)) & (filter_.size() - 1)]);
  }
  batch_beginnings_.clear();
  for (size_t i = 0; i < batch_.size(); ++i) {
    const auto [hash, begin] = batch_[i];
    const uint32_t end = i + 1 < batch_.size() ? batch_[i + 1].second : static_cast<uint32_t>(batch_texts_.size());
    const std::string_view form = std::string_view(batch_texts_).substr(begin, end - begin);
    if (form.size() > kLongestCandidate) continue;
    const Slot& slot = slots_[find_slot(hash, form)];
    if ((slot.flags & kListed) != 0 && (slot.flags & kForm) == 0) continue;  // an entry of a list
    if (slot.flags != 0) {
      // A form key already, or a beginning of an entry that becomes a key with that entry's bytes.
      const FormRef ref = ref_of(slot);
      if ((slot.flags & kListed) == 0) {
        insert(hash, ref.offset, ref.length, kListed | kForm);
        ++form_keys_;
      }
      form_refs_.push_back(ref);
      continue;
    }
    ++form_keys_;
    const FormRef ref{static_cast<uint32_t>(keys_.size()), static_cast<uint16_t>(form.size())};
    keys_.append(form);
    // Its beginnings, each once a batch: the sequences of an entry share most of them.
    uint64_t prefix_hash = 0;
    for (uint16_t j = 0; j < ref.length; ++j) {
      const char c = form[j];
      if (c == ' ' && std::find(batch_beginnings_.begin(), batch_beginnings_.end(), std::pair{j, prefix_hash}) ==
                          batch_beginnings_.end()) {
        batch_beginnings_.emplace_back(j, prefix_hash);
        insert(prefix_hash, ref.offset, j, kBeginsEntry);
      }
      prefix_hash = hash_byte(prefix_hash, static_cast<unsigned char>(c));
    }
    insert(hash, ref.offset, ref.length, kListed | kForm);
    form_refs_.push_back(ref);
  }
}

std::span<const SearchSet::FormRef> SearchSet::forms_of_line(std::string_view line) {
  if (form_refs_.empty()) return {};
  const std::string_view words = entry_of(line).words;
  if (words.empty()) return {};
  // Mostly the entry after the one asked last; else found through the table.
  size_t at = next_entry_;
  if (at >= entries_.size() || text_of(entries_[at]) != words) {
    const Slot* entry = listed_slot(words);
    if (entry == nullptr) return {};
    if (entry_at_.empty())
      for (size_t e = 0; e < entries_.size(); ++e) entry_at_.emplace(entries_[e].id(), static_cast<uint32_t>(e));
    const auto found = entry_at_.find(ref_of(*entry).id());
    if (found == entry_at_.end()) return {};
    at = found->second;
  }
  next_entry_ = at + 1;
  return std::span<const FormRef>(form_refs_).subspan(entry_forms_[at].first, entry_forms_[at].second);
}

const SearchSet::Slot* SearchSet::listed_slot(std::string_view text) const {
  if (text.size() > kLongestCandidate) return nullptr;
  const Slot& slot = slots_[find_slot(hash_of(text), text)];
  return (slot.flags & kListed) != 0 ? &slot : nullptr;
}

std::optional<SearchSet::FormRef> SearchSet::form_ref(std::string_view text) const {
  if (form_keys_ == 0) return std::nullopt;
  const Slot* slot = listed_slot(text);
  if (slot == nullptr || (slot->flags & kForm) == 0) return std::nullopt;
  return ref_of(*slot);
}

std::string_view SearchSet::spelling(std::string_view listed) const {
  const auto it = spellings_.find(listed);
  return it == spellings_.end() ? listed : std::string_view(it->second);
}

std::string SearchSet::counted_as(std::string_view line, std::string_view fallback) {
  if (!words_) return std::string(fallback);
  if (!is_comment_line(line) && may_be_pattern(line))
    if (std::optional<EntryPattern> pattern = read_pattern(line, *words_)) return std::move(pattern->text);
  const std::string_view words = entry_of(line).words;
  if (words.empty()) return std::string(fallback);
  // The few respelled entries first; an entry read as written is the same
  // text listed or not, which spares most lines the table.
  if (const auto it = spellings_.find(words); it != spellings_.end()) return it->second;
  if (words == fallback || (lookup(hash_of(words), words) & kListed) != 0) return std::string(words);
  return std::string(fallback);
}

size_t SearchSet::find_slot(uint64_t hash, std::string_view text) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = slot_index(hash, mask);; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.flags == 0) return i;
    if (slot.hash == hash && slot.length == text.size() && FINDCOLLO(key(slot), text) == 0) return i;
  }
}

uint8_t SearchSet::lookup(uint64_t hash, std::string_view text) const {
  if (!may_contain(hash)) return 0;
  const size_t mask = slots_.size() - 1;
  uint8_t hint = 0;
  for (size_t i = slot_index(hash, mask);; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.flags == 0) return hint;
    if (slot.hash != hash || slot.length != text.size()) continue;
    if (slot.flags & kListed) {
      if (FINDCOLLO(key(slot), text) == 0) return slot.flags;
    } else {
      hint |= slot.flags;  // a listed text of the same hash may still follow
    }
  }
}

void SearchSet::add_to_filter(uint64_t hash) {
  const uint64_t mixed = mix(hash);
  filter_[static_cast<size_t>(mixed) & (filter_.size() - 1)] |= filter_bits(mixed);
}

bool SearchSet::may_contain(uint64_t hash) const {
  const uint64_t mixed = mix(hash);
  const uint64_t bits = filter_bits(mixed);
  return (filter_[static_cast<size_t>(mixed) & (filter_.size() - 1)] & bits) == bits;
}

bool SearchSet::insert(uint64_t hash, uint32_t offset, uint16_t length, uint8_t flags) {
  Slot& slot = slots_[find_slot(hash, std::string_view(keys_).substr(offset, length))];
  if (slot.flags != 0) {
    slot.flags = static_cast<uint8_t>(slot.flags | flags);
    return false;
  }
  slot = Slot{hash, offset, length, flags};
  add_to_filter(hash);
  if (++used_ * 2 > slots_.size()) grow(2 * slots_.size());
  return true;
}

void SearchSet::grow(size_t slots) {
  decltype(slots_) old(slots);
  old.swap(slots_);
  filter_.assign(slots_.size() / 4, 0);
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.flags == 0) continue;
    size_t i = slot_index(slot.hash, mask);
    while (slots_[i].flags != 0) i = (i + 1) & mask;
    slots_[i] = slot;
    add_to_filter(slot.hash);
  }
}

}  // namespace brixtel
