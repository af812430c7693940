#include "scan/CharClasses.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cctype>
#include <optional>
#include <utility>
#include <vector>
#include <string_view>

#include "core/Constants.h"
#include "io/FileNames.h"
#include "io/TextDecoding.h"
#include "io/TextFile.h"

namespace brixtel {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Highest character code with a table entry; codes above it stay class 0.
constexpr unsigned char kLastClassified = 'z';

void set_class(G_VALID_CHARS_TYPE& table, char c, uint8_t cls) { table.classes[static_cast<unsigned char>(c)] = cls; }

void set_defaults(G_VALID_CHARS_TYPE& table, Dialect dialect) {
  for (char c = 'a'; c <= 'z'; ++c) set_class(table, c, 2);
  for (char c = '0'; c <= '9'; ++c) set_class(table, c, 1);
  for (char c : {SPACE, QUOTE, COMMA, HYPHEN}) set_class(table, c, 3);
  // Sentence marks: the 32-bit tokenizer turns every one into a full-stop token.
  const uint8_t sentence_mark = dialect == Dialect::k32 ? 9 : 6;
  for (char c : {RETURN, '!', ':', ';', '?'}) set_class(table, c, sentence_mark);
  set_class(table, DOT, 9);
  if (dialect == Dialect::k64) {
    set_class(table, '<', 4);
    set_class(table, '>', 5);
  }
}

// With Unicode text on, the ASCII punctuation and symbols the defaults leave
// unclassed end a word, as those of other scripts do: "take/notes" is two
// words. The 32-bit tokenizer's angle brackets stay dropped.
void set_unicode_defaults(G_VALID_CHARS_TYPE& table) {
  for (unsigned code = 0x21; code < 0x7F; ++code) {
    const auto c = static_cast<char>(code);
    if (table[c] == 0 && std::ispunct(static_cast<unsigned char>(c)) && c != '<' && c != '>')
      set_class(table, c, 3);
  }
}

// The class number of a settings line: optional blanks and TABs, then decimal
// digits up to the end of the line. Only the low 8 bits are kept.
std::optional<uint8_t> parse_class(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == SPACE || text[i] == TAB)) ++i;
  if (i == text.size()) return std::nullopt;
  unsigned value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = (value * 10 + static_cast<unsigned>(text[i] - '0')) & 0xFFu;
  }
  return static_cast<uint8_t>(value);
}

// One line of the letter settings file: [TABs] character class.
void apply_settings_line(G_VALID_CHARS_TYPE& table, std::string_view line) {
  if (line.empty() || line[0] == HASH) return;
  const size_t at = line.find_first_not_of(TAB);
  if (at == std::string_view::npos) return;
  const auto code = static_cast<unsigned char>(line[at]);
  if (table.unicode && code >= 0x80) {
    UChar32 c = 0;
    auto i = static_cast<int32_t>(at);
    U8_NEXT(reinterpret_cast<const uint8_t*>(line.data()), i, static_cast<int32_t>(line.size()), c);
    if (c < 0) return;
    if (const std::optional<uint8_t> cls = parse_class(line.substr(static_cast<size_t>(i)))) {
      // Text is lower-cased before it is classed.
      table.named[static_cast<char32_t>(c)] = *cls;
      table.named[static_cast<char32_t>(u_tolower(c))] = *cls;
    }
    return;
  }
  if (code == 0 || code > kLastClassified) return;
  if (const std::optional<uint8_t> cls = parse_class(line.substr(at + 1))) table.classes[code] = *cls;
}

}  // namespace

uint8_t G_VALID_CHARS_TYPE::class_of(char32_t c) const {
  if (c < plane0.size()) return plane0[c];
  if (!named.empty()) {
    if (const auto it = named.find(c); it != named.end()) return it->second;
  }
  const auto category = U_GET_GC_MASK(static_cast<UChar32>(c));
  if (category & (U_GC_L_MASK | U_GC_M_MASK)) return 2;
  if (category & U_GC_ND_MASK) return 1;
  if (u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_S_TERM)) return 9;
  // The replacement of an invalid sequence stands for a character unknown,
  // more often a letter than not: dropped, as invalid bytes are.
  if (c == kReplacementCharacter) return 0;
  if (category & (U_GC_P_MASK | U_GC_S_MASK | U_GC_Z_MASK)) return 3;
  return 0;
}

uint8_t G_VALID_CHARS_TYPE::class_at(std::string_view text, size_t pos, size_t& length) const {
  const auto code = static_cast<unsigned char>(text[pos]);
  length = 1;
  if (!unicode || code < 0x80) return classes[code];
  UChar32 c = 0;
  auto i = static_cast<int32_t>(pos);
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
  if (c < 0) return 0;
  length = static_cast<size_t>(i) - pos;
  return class_of(static_cast<char32_t>(c));
}

void CUSTOMISELETTERS(G_VALID_CHARS_TYPE& G_VALID_CHARS, const std::string& G_ROOT, Dialect dialect,
                      const TextReading& reading) {
  G_VALID_CHARS.classes.fill(0);
  G_VALID_CHARS.unicode = reading.unicode;
  G_VALID_CHARS.named.clear();
  G_VALID_CHARS.plane0.clear();
  const std::string settings = resolve_name(G_ROOT + "tolvane" + std::string(EXTENSION));
  if (!file_exists(settings)) {
    set_defaults(G_VALID_CHARS, dialect);
    if (reading.unicode) set_unicode_defaults(G_VALID_CHARS);
  } else {
    for (const std::string& line : read_text_lines(settings, LineEnds::kLfOrCrLf, reading))
      apply_settings_line(G_VALID_CHARS, line);
  }
  if (!reading.unicode) return;
  // Text is mostly of the first plane: its classes are read from a table
  // rather than asked of ICU a character at a time.
  std::vector<uint8_t> plane0(0x10000);
  for (char32_t c = 0; c < plane0.size(); ++c) plane0[c] = G_VALID_CHARS.class_of(c);
  G_VALID_CHARS.plane0 = std::move(plane0);
}

}  // namespace brixtel
