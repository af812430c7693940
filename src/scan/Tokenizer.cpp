#include "scan/Tokenizer.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "io/Text.h"
#include "scan/TextHash.h"

namespace brixtel {

namespace {

constexpr char kCloseTag = '>';
constexpr uint8_t kLetterClass = 2;  // the class whose action is kAppend
constexpr std::string_view kFullStopToken = ".";
constexpr std::string_view kSentenceMarks = ".!?";

// Whether the UTF-8 character is a sentence terminal of some script.
bool is_sentence_terminal(std::string_view character) {
  UChar32 c = 0;
  int32_t i = 0;
  U8_NEXT(reinterpret_cast<const uint8_t*>(character.data()), i, static_cast<int32_t>(character.size()), c);
  return c >= 0 && u_hasBinaryProperty(c, UCHAR_S_TERM);
}

// The byte a word keeps for each byte of the line: A to Z lower-cased, and
// a TAB read as the blank it stands for in text copied out of tables.
constexpr std::array<char, 256> kFolded = [] {
  std::array<char, 256> folded{};
  for (size_t code = 0; code < folded.size(); ++code) folded[code] = static_cast<char>(code);
  for (char c = 'A'; c <= 'Z'; ++c) folded[static_cast<unsigned char>(c)] = static_cast<char>(c - 'A' + 'a');
  folded[static_cast<unsigned char>(TAB)] = SPACE;
  return folded;
}();

char fold(char c) { return kFolded[static_cast<unsigned char>(c)]; }

// fold() of eight ASCII bytes at once: A to Z lower-cased (no TAB among them).
constexpr uint64_t fold_ascii(uint64_t bytes) {
  constexpr uint64_t kEach = 0x0101010101010101ULL;
  const uint64_t from_a = bytes + kEach * (0x80 - 'A');      // top bit: at least 'A'
  const uint64_t past_z = bytes + kEach * (0x80 - 'Z' - 1);  // top bit: beyond 'Z'
  return bytes | (((from_a & ~past_z) & (kEach * 0x80)) >> 2);
}

// Sum over m < n of B^m: what the + 1 of each of n bytes adds to a hash.
constexpr std::array<uint64_t, 9> kHashOnes = [] {
  std::array<uint64_t, 9> ones{};
  for (size_t n = 1; n < ones.size(); ++n) ones[n] = ones[n - 1] * kHashBase + 1;
  return ones;
}();

// The hash_text() of the last `count` bytes of a little-endian word (the
// bytes below them zero), begun from 0: each byte times its power at once,
// rather than one multiply after another.
constexpr uint64_t hash_high_bytes(uint64_t bytes, size_t count) {
  uint64_t hash = kHashOnes[count];
  for (size_t j = 0; j < 8; ++j) hash += ((bytes >> (8 * j)) & 0xFF) * kHashPowers[7 - j];
  return hash;
}

// The bytes that only append to words or separate them are taken this many at a time.
constexpr size_t kPlainWindow = 64;

// A line given in pieces is put in its UnicodeForm a part of about this
// size at a time, so that where a hit lies in a part is told cheaply.
constexpr size_t kPartBytes = size_t{1} << 10;
// Bytes held for lack of a place to cut before one is made anyway.
constexpr size_t kMostCarried = size_t{16} << 20;

// Whether the form of text is that of its two sides formed apart when cut
// before byte p: between two ASCII bytes, the first no letter (a sigma's
// lower case depends on the letters after it) and none of the marks case
// mapping looks through to find them; no composition has an ASCII second
// character, and a run of a script written without spaces stops at both.
bool cut_place(std::string_view text, size_t p) {
  const auto before = static_cast<unsigned char>(text[p - 1]);
  const auto after = static_cast<unsigned char>(text[p]);
  if (before >= 0x80 || after >= 0x80) return false;
  if ((before | 0x20) >= 'a' && (before | 0x20) <= 'z') return false;
  return std::string_view(".:'^`").find(static_cast<char>(before)) == std::string_view::npos;
}

// The length of the next part of rest to split by itself; 0 when none can
// be cut before more of the line is given. At the line's end the rest is
// one part once no place to cut lies in it.
size_t part_end(std::string_view rest, bool line_end) {
  if (rest.empty() || (line_end && rest.size() <= kPartBytes)) return rest.size();
  const size_t within = std::min(rest.size() - 1, kPartBytes);
  for (size_t p = within; p > 0; --p)
    if (cut_place(rest, p)) return p;
  for (size_t p = within + 1; p < rest.size(); ++p)
    if (cut_place(rest, p)) return p;
  if (line_end) return rest.size();
  // A stretch with no such place, as in a script written without spaces and
  // no ASCII: cut between two characters to bound memory.
  if (rest.size() > kMostCarried) return std::max<size_t>(utf8_fit(rest, rest.size() - kPartBytes), 1);
  return 0;
}

}  // namespace

Tokenizer::Action Tokenizer::action_of(uint8_t cls, Dialect dialect, bool ignore_angle) {
  const bool k32 = dialect == Dialect::k32;
  switch (cls) {
    case 1:
      return Action::kDigit;
    case 2:
      return Action::kAppend;
    case 3:
      return Action::kSeparate;
    case 4:
      if (k32) return ignore_angle ? Action::kNone : Action::kSkipTag;
      return ignore_angle ? Action::kClose : Action::kAppend;
    case 5:
      if (k32) return Action::kNone;
      return ignore_angle ? Action::kClose : Action::kAppend;
    case 6:
      return k32 ? Action::kNone : Action::kClose;
    case 9:
      return k32 ? Action::kCloseWithStop : Action::kClose;
    default:
      return Action::kNone;
  }
}

Tokenizer::Action Tokenizer::ending_sentence(Action action) {
  if (action == Action::kClose) return Action::kCloseWithStop;
  if (action == Action::kSeparate) return Action::kSeparateWithStop;
  return action;
}

Tokenizer::Tokenizer(const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle, bool sentences)
    : G_VALID_CHARS_(G_VALID_CHARS), dialect_(dialect), ignore_angle_(ignore_angle), sentences_(sentences) {
  for (size_t code = 0; code < actions_.size(); ++code)
    actions_[code] = action_of(G_VALID_CHARS[fold(static_cast<char>(code))], dialect, ignore_angle);
  if (sentences) {
    for (const char mark : kSentenceMarks) {
      Action& action = actions_[static_cast<unsigned char>(mark)];
      action = ending_sentence(action);
    }
  }
  for (unsigned char code = 0; code < 0x80; ++code) {
    if (actions_[code] == Action::kAppend) appending_.add(code);
    if (actions_[code] == Action::kSeparate) separating_.add(code);
    plain_[code] = actions_[code] == Action::kAppend || actions_[code] == Action::kSeparate;
    const bool kept = actions_[code] == Action::kAppend || actions_[code] == Action::kDigit;
    if (kept && static_cast<unsigned char>(fold(static_cast<char>(code))) <= 32) appends_blank_ = true;
  }
  if (G_VALID_CHARS.unicode) {
    form_ = std::make_unique<UnicodeForm>(G_VALID_CHARS);
    for (size_t code = 0x80; code < actions_.size(); ++code) actions_[code] = Action::kUnicode;
  } else {
    for (size_t code = 0x80; code < actions_.size(); ++code)
      if (actions_[code] == Action::kNone) actions_[code] = Action::kHighByte;
  }
}

int32_t Tokenizer::split(std::string_view line, Tokens& out) {
  out.clear();
  words_ = 0;
  reset_word();
  in_tag_ = false;
  base_ = 0;
  formed_line_ = false;
  if (line.empty()) return 0;
  if (form_ && form_->apply(line, formed_)) {
    line = formed_;
    formed_line_ = true;
  }
  run(line, true, out);
  return words_;
}

void Tokenizer::start_line(bool keep_text, int64_t offset) {
  words_ = 0;
  reset_word();
  in_tag_ = false;
  formed_line_ = false;
  parts_.clear();
  base_ = 0;
  offset_ = offset;
  lines_ = 0;
  carried_.clear();
  keep_text_ = keep_text;
}

int32_t Tokenizer::add_piece(std::string_view piece, bool line_end, Tokens& out) {
  const int32_t before = words_;
  if (!form_) {
    // Bytes are split alike whatever they are cut into.
    add_part(piece, offset_, line_end, out);
    offset_ += static_cast<int64_t>(piece.size());
    return words_ - before;
  }
  carried_.append(piece);
  std::string_view rest = carried_;
  for (size_t cut = part_end(rest, line_end); cut > 0 && cut < rest.size(); cut = part_end(rest, line_end)) {
    add_part(rest.substr(0, cut), offset_, false, out);
    offset_ += static_cast<int64_t>(cut);
    rest.remove_prefix(cut);
  }
  if (line_end) {
    add_part(rest, offset_, true, out);
    offset_ += static_cast<int64_t>(rest.size());
    rest = {};
  }
  carried_.erase(0, carried_.size() - rest.size());
  return words_ - before;
}

void Tokenizer::next_line(int64_t offset) {
  offset_ = offset;
  ++lines_;
}

const Tokenizer::Part& Tokenizer::part_holding(uint32_t place) const {
  // Places count on modulo 2^32: the parts held span far less, so counted
  // from the first part's they keep their order. The parts lie one after the
  // other: the last one holding place is the last that begins at or before
  // it, found by halving (a long line held in pieces has thousands).
  const uint32_t first = parts_.front().base;
  const auto after = std::upper_bound(parts_.begin(), parts_.end(), place - first,
                                      [first](uint32_t at, const Part& part) { return at < part.base - first; });
  return *(after - 1);
}

int64_t Tokenizer::line_of(uint32_t place) const { return part_holding(place).line; }

int64_t Tokenizer::line_place(uint32_t place, bool end) {
  const Part* const part = &part_holding(place);
  const uint32_t at = place - part->base;
  if (!part->formed) return part->offset + at;
  const auto span = end ? form_->original_span(part->text, 0, at) : form_->original_span(part->text, at, at);
  return part->offset + static_cast<int64_t>(end ? span.second : span.first);
}

void Tokenizer::keep_parts_from(uint32_t place) {
  while (parts_.size() > 1 && !holds(parts_.front(), place) &&
         !(wrd_length_ > 0 && holds(parts_.front(), wrd_begin_)))
    parts_.pop_front();
}

void Tokenizer::add_part(std::string_view text, int64_t offset, bool line_end, Tokens& out) {
  if (!parts_.empty()) base_ = parts_.back().base + parts_.back().length;
  Part& part = parts_.emplace_back();
  part.offset = offset;
  part.line = lines_;
  part.base = base_;
  if (form_ && form_->apply(text, formed_)) {
    part.formed = true;
    if (keep_text_) part.text.assign(text);
    text = formed_;
  }
  // The blank a line's end is read as has a place of its own.
  part.length = static_cast<uint32_t>(text.size() + (line_end ? 1 : 0));
  run(text, line_end, out);
}

void Tokenizer::run(std::string_view text, bool line_end, Tokens& out) {
  line_.assign(text);
  if (line_end) line_.push_back(SPACE);
  const size_t n = line_.size();
  // Bytes after the line's end, so that the plain runs are read 64 bytes at a time.
  line_.append(kPlainWindow, '\0');
  window_at_ = kNoWindow;
  const std::string_view line(line_.data(), n);
  const uint32_t base = base_;  // kept in a register: stores of bytes may alias a member
  const auto place = [base](size_t at) { return base + static_cast<uint32_t>(at); };
  size_t i = 0;
  if (in_tag_) {
    i = line.find(kCloseTag);
    if (i == std::string::npos) return;
    in_tag_ = false;
    ++i;
  }
  for (; i < n; ++i) {
    if (plain_[static_cast<unsigned char>(line[i])]) {
      i = take_plain(i, n, out);
      if (i == n) break;
    }
    const char raw = line[i];
    Action action = actions_[static_cast<unsigned char>(raw)];
    std::string_view character(&line[i], 1);
    if (action == Action::kUnicode) {
      size_t length = 1;
      action = action_of(G_VALID_CHARS_.class_at(line, i, length), dialect_, ignore_angle_);
      character = std::string_view(&line[i], length);
      if (sentences_ && (action == Action::kClose || action == Action::kSeparate) && is_sentence_terminal(character))
        action = ending_sentence(action);
      i += length - 1;
    }
    switch (action) {
      case Action::kNone:
      case Action::kUnicode:
        break;
      case Action::kHighByte:
        wrd_high_ = true;
        break;
      case Action::kDigit:
        if (wrd_visible_ && word_starts_with_letter()) {
          append_character(character);
          wrd_end_ = place(i + 1);
        }
        break;
      case Action::kAppend:
        if (wrd_length_ == 0) wrd_begin_ = place(static_cast<size_t>(character.data() - line.data()));
        append_character(character);
        // Letters come in runs: take the whole run at once.
        while (i + 1 < n) {
          const Action next = actions_[static_cast<unsigned char>(line[i + 1])];
          if (next == Action::kAppend) {
            append(fold(line[++i]));
            continue;
          }
          size_t length = 1;
          if (next != Action::kUnicode || G_VALID_CHARS_.class_at(line, i + 1, length) != kLetterClass) break;
          append_character(std::string_view(&line[i + 1], length));
          i += length;
        }
        wrd_end_ = place(i + 1);
        break;
      case Action::kSeparate:
        if (wrd_visible_) {
          close_word(out, i);
        } else {
          wrd_high_ = false;
        }
        break;
      case Action::kClose:
        close_word(out, i);
        break;
      case Action::kCloseWithStop:
        close_word(out, i);
        out.add(kFullStopToken, hash_text(0, kFullStopToken), place(i), place(i + 1));
        break;
      case Action::kSeparateWithStop:
        if (wrd_visible_) close_word(out, i);
        out.add(kFullStopToken, hash_text(0, kFullStopToken), place(i), place(i + 1));
        break;
      case Action::kSkipTag:
        // Without a ">" the stretch runs to the end, the appended blank included.
        i = line.find(kCloseTag, i + 1);
        if (i == std::string::npos) {
          in_tag_ = true;
          return;
        }
        break;
    }
  }
  // A word still being built at the line's end is dropped.
}

size_t Tokenizer::take_plain(size_t i, size_t n, Tokens& out) {
  while (i < n) {
    // The bytes classed last are used again after a byte the slow path took.
    if (!(i >= window_at_ && i - window_at_ < kPlainWindow)) {
      window_ = classify_64(line_.data() + i, appending_, separating_);
      window_at_ = i;
    }
    const size_t shift = i - window_at_;
    // The bytes of the window from i on, within the line.
    const size_t span = std::min(kPlainWindow - shift, n - i);
    const uint64_t in_span = span == kPlainWindow ? ~uint64_t{0} : (uint64_t{1} << span) - 1;
    const uint64_t plain = ((window_.first | window_.second) >> shift) & in_span;
    // Bytes [0, limit) from i are plain.
    const size_t limit = plain == in_span ? span : static_cast<size_t>(std::countr_zero(~plain));
    const uint64_t appends = (window_.first >> shift) & in_span;
    for (size_t p = 0; p < limit;) {
      if ((appends >> p) & 1u) {
        const uint64_t after = ~appends >> p;
        const size_t end = std::min(limit, after == 0 ? kPlainWindow : p + static_cast<size_t>(std::countr_zero(after)));
        if (wrd_length_ == 0) wrd_begin_ = place(i + p);
        append_run(line_.data() + i + p, end - p);
        wrd_end_ = place(i + end);
        p = end;
      } else {
        // The first of a run of separating bytes ends a word that is not
        // blank; those after it find no word to end.
        if (!wrd_visible_) {
          wrd_high_ = false;
        } else if (!appends_blank_ && !wrd_high_) {
          // Nothing to trim, nothing to warn of.
          out.add(std::string_view(wrd_.data(), wrd_length_), wrd_hash_, wrd_begin_, wrd_end_);
          reset_word();
          ++words_;
        } else {
          close_word(out, i + p);
        }
        const uint64_t next = appends >> p;
        p = std::min(limit, next == 0 ? kPlainWindow : p + static_cast<size_t>(std::countr_zero(next)));
      }
    }
    i += limit;
    if (limit < span) break;
  }
  return i;
}

void Tokenizer::append_run(const char* bytes, size_t length) {
  if (wrd_full_) return;
  const size_t taken = std::min(length, kMaxWrd - wrd_length_);
  char* const into = wrd_.data() + wrd_length_;
  if constexpr (std::endian::native == std::endian::little) {
    if (!appends_blank_) {
      // Eight bytes at a time; every byte kept is visible.
      uint64_t hash = wrd_hash_;
      for (size_t k = 0; k < taken; k += 8) {
        const size_t count = std::min<size_t>(8, taken - k);
        uint64_t chunk = 0;
        std::memcpy(&chunk, bytes + k, sizeof chunk);
        chunk = fold_ascii(chunk << (8 * (8 - count)));
        hash = hash * kHashPowers[count] + hash_high_bytes(chunk, count);
        chunk >>= 8 * (8 - count);
        std::memcpy(into + k, &chunk, sizeof chunk);
      }
      wrd_length_ += taken;
      wrd_hash_ = hash;
      wrd_visible_ = wrd_visible_ || taken > 0;
      return;
    }
  }
  uint64_t hash = wrd_hash_;
  bool visible = false;
  for (size_t k = 0; k < taken; ++k) {
    const char c = fold(bytes[k]);
    into[k] = c;
    hash = hash_byte(hash, static_cast<unsigned char>(c));
    visible = visible || static_cast<unsigned char>(c) > 32;
  }
  wrd_length_ += taken;
  wrd_hash_ = hash;
  wrd_visible_ = wrd_visible_ || visible;
}

void Tokenizer::reset_word() {
  wrd_length_ = 0;
  wrd_hash_ = 0;
  wrd_visible_ = false;
  wrd_full_ = false;
  wrd_high_ = false;
}

Tokenizer::HighWords Tokenizer::take_high_words() {
  HighWords taken = std::move(high_words_);
  high_words_ = HighWords{};
  return taken;
}

void Tokenizer::append(char c) {
  if (wrd_length_ == kMaxWrd || wrd_full_) return;
  wrd_[wrd_length_++] = c;
  wrd_hash_ = hash_byte(wrd_hash_, static_cast<unsigned char>(c));
  if (static_cast<unsigned char>(c) > 32) wrd_visible_ = true;
}

void Tokenizer::append_character(std::string_view bytes) {
  if (bytes.size() == 1) {
    append(fold(bytes[0]));
    return;
  }
  if (wrd_length_ + bytes.size() > kMaxWrd) wrd_full_ = true;
  for (char c : bytes) append(c);
}

bool Tokenizer::word_starts_with_letter() const {
  size_t length = 1;
  return G_VALID_CHARS_.class_at(std::string_view(wrd_.data(), wrd_length_), 0, length) == 2;
}

void Tokenizer::close_word(Tokens& out, size_t at) {
  const std::string_view word = trim(std::string_view(wrd_.data(), wrd_length_));
  if (wrd_high_ && !word.empty()) {
    ++high_words_.count;
    if (high_words_.example.empty()) {
      // The word as written: the bytes of words and dropped high bytes before its end.
      size_t from = at;
      while (from > 0) {
        const Action action = actions_[static_cast<unsigned char>(line_[from - 1])];
        if (action != Action::kAppend && action != Action::kDigit && action != Action::kHighByte) break;
        --from;
      }
      high_words_.example.assign(line_, from, at - from);
    }
  }
  if (word.empty()) {
    out.add(word, hash_text(0, word), place(at), place(at));
  } else {
    // The trimmed bytes lie at the word's two ends.
    const auto leading = static_cast<uint32_t>(word.data() - wrd_.data());
    const auto trailing = static_cast<uint32_t>(wrd_length_ - leading - word.size());
    out.add(word, word.size() == wrd_length_ ? wrd_hash_ : hash_text(0, word),
            wrd_begin_ + leading, wrd_end_ - trailing);
  }
  reset_word();
  ++words_;
}

}  // namespace brixtel
