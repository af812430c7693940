#include "scan/Tokenizer.h"

#include "io/Text.h"
#include "scan/TextHash.h"

namespace brixtel {

namespace {

constexpr char kCloseTag = '>';
constexpr uint8_t kLetterClass = 2;  // the class whose action is kAppend
constexpr std::string_view kFullStopToken = ".";

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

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

Tokenizer::Tokenizer(const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle)
    : G_VALID_CHARS_(G_VALID_CHARS), dialect_(dialect), ignore_angle_(ignore_angle) {
  for (size_t code = 0; code < actions_.size(); ++code)
    actions_[code] = action_of(G_VALID_CHARS[lower(static_cast<char>(code))], dialect, ignore_angle);
  if (G_VALID_CHARS.unicode) {
    form_ = std::make_unique<UnicodeForm>(G_VALID_CHARS);
    for (size_t code = 0x80; code < actions_.size(); ++code) actions_[code] = Action::kUnicode;
  }
}

int32_t Tokenizer::split(std::string_view line, Tokens& out) {
  out.clear();
  words_ = 0;
  wrd_length_ = 0;
  wrd_hash_ = 0;
  wrd_visible_ = false;
  wrd_full_ = false;
  formed_line_ = false;
  if (line.empty()) return 0;
  if (form_ && form_->apply(line, formed_)) {
    line = formed_;
    formed_line_ = true;
  }
  line_.assign(line);
  line_.push_back(SPACE);
  const size_t n = line_.size();
  for (size_t i = 0; i < n; ++i) {
    const char raw = line_[i];
    Action action = actions_[static_cast<unsigned char>(raw)];
    std::string_view character(&line_[i], 1);
    if (action == Action::kUnicode) {
      size_t length = 1;
      action = action_of(G_VALID_CHARS_.class_at(line_, i, length), dialect_, ignore_angle_);
      character = std::string_view(&line_[i], length);
      i += length - 1;
    }
    switch (action) {
      case Action::kNone:
      case Action::kUnicode:
        break;
      case Action::kDigit:
        if (wrd_visible_ && word_starts_with_letter()) {
          append_character(character);
          wrd_end_ = static_cast<uint32_t>(i + 1);
        }
        break;
      case Action::kAppend:
        if (wrd_length_ == 0) wrd_begin_ = static_cast<uint32_t>(character.data() - line_.data());
        append_character(character);
        // Letters come in runs: take the whole run at once.
        while (i + 1 < n) {
          const Action next = actions_[static_cast<unsigned char>(line_[i + 1])];
          if (next == Action::kAppend) {
            append(lower(line_[++i]));
            continue;
          }
          size_t length = 1;
          if (next != Action::kUnicode || G_VALID_CHARS_.class_at(line_, i + 1, length) != kLetterClass) break;
          append_character(std::string_view(&line_[i + 1], length));
          i += length;
        }
        wrd_end_ = static_cast<uint32_t>(i + 1);
        break;
      case Action::kSeparate:
        if (wrd_visible_) close_word(out, i);
        break;
      case Action::kClose:
        close_word(out, i);
        break;
      case Action::kCloseWithStop:
        close_word(out, i);
        out.add(kFullStopToken, hash_text(0, kFullStopToken), static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1));
        break;
      case Action::kSkipTag:
        // Without a ">" the stretch runs to the end, the appended blank included.
        i = line_.find(kCloseTag, i + 1);
        if (i == std::string::npos) return words_;
        break;
    }
  }
  return words_;  // a word still being built at the end is dropped
}

void Tokenizer::append(char c) {
  if (wrd_length_ == wrd_.size() || wrd_full_) return;
  wrd_[wrd_length_++] = c;
  wrd_hash_ = hash_byte(wrd_hash_, static_cast<unsigned char>(c));
  if (static_cast<unsigned char>(c) > 32) wrd_visible_ = true;
}

void Tokenizer::append_character(std::string_view bytes) {
  if (bytes.size() == 1) {
    append(lower(bytes[0]));
    return;
  }
  if (wrd_length_ + bytes.size() > wrd_.size()) wrd_full_ = true;
  for (char c : bytes) append(c);
}

bool Tokenizer::word_starts_with_letter() const {
  size_t length = 1;
  return G_VALID_CHARS_.class_at(std::string_view(wrd_.data(), wrd_length_), 0, length) == 2;
}

void Tokenizer::close_word(Tokens& out, size_t at) {
  const std::string_view word = trim(std::string_view(wrd_.data(), wrd_length_));
  if (word.empty()) {
    out.add(word, hash_text(0, word), static_cast<uint32_t>(at), static_cast<uint32_t>(at));
  } else {
    // The trimmed bytes lie at the word's two ends.
    const auto leading = static_cast<uint32_t>(word.data() - wrd_.data());
    const auto trailing = static_cast<uint32_t>(wrd_length_ - leading - word.size());
    out.add(word, word.size() == wrd_length_ ? wrd_hash_ : hash_text(0, word), wrd_begin_ + leading,
            wrd_end_ - trailing);
  }
  wrd_length_ = 0;
  wrd_hash_ = 0;
  wrd_visible_ = false;
  wrd_full_ = false;
  ++words_;
}

}  // namespace brixtel
