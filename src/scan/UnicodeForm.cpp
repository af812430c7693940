#include "scan/UnicodeForm.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "io/IoError.h"
#include "io/Text.h"

namespace brixtel {

namespace {

// The ASCII mark a character is read as, or 0 for none: typographic
// apostrophes, hyphens, and the sentence marks of other scripts and their
// full-width and small forms. ASCII characters stay as they are.
char ascii_counterpart(UChar32 c) {
  if (c < 0x80) return 0;
  switch (c) {
    case 0x2019:  // right single quotation mark
    case 0x02BC:  // modifier letter apostrophe
      return '\'';
    case 0x2010:  // hyphen
    case 0x2011:  // non-breaking hyphen
      return '-';
    case 0x2026:  // horizontal ellipsis
    case 0x3002:  // ideographic full stop
    case 0xFF0E:  // full-width full stop
    case 0xFF61:  // half-width ideographic full stop
    case 0xFE52:  // small full stop
      return '.';
    case 0xFF01:  // full-width exclamation mark
    case 0xFE57:  // small exclamation mark
      return '!';
    case 0xFF1F:  // full-width question mark
    case 0xFE56:  // small question mark
      return '?';
    default:
      return u_charType(c) == U_SPACE_SEPARATOR ? ' ' : 0;
  }
}

// Letters and marks of the scripts whose words are not separated by spaces.
bool in_unspaced_script(UChar32 c) {
  if (!(U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK))) return false;
  for (const UScriptCode script : {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_THAI, USCRIPT_LAO,
                                   USCRIPT_KHMER, USCRIPT_MYANMAR})
    if (uscript_hasScript(c, script)) return true;
  return false;
}

// The first such character, looked up once: the scripts of Europe and most
// others come before it and need no property calls.
UChar32 first_unspaced() {
  static const UChar32 first = [] {
    UChar32 c = 0;
    while (c <= UCHAR_MAX_VALUE && !in_unspaced_script(c)) ++c;
    return c;
  }();
  return first;
}

bool needs_segmenting(UChar32 c) { return c >= first_unspaced() && in_unspaced_script(c); }

void check(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) throw IoError(what, "ICU", u_errorName(status));
}

}  // namespace

UnicodeForm::UnicodeForm(const G_VALID_CHARS_TYPE& G_VALID_CHARS) : G_VALID_CHARS_(G_VALID_CHARS) {}

UnicodeForm::~UnicodeForm() = default;

bool UnicodeForm::ends_words(UChar32 c) const {
  const char mark = ascii_counterpart(c);
  if (mark == ' ' || c == ' ') return true;
  uint8_t cls = 0;
  if (c < 0x80) {
    cls = G_VALID_CHARS_[static_cast<unsigned char>(c)];
  } else if (mark != 0 && !G_VALID_CHARS_.named.contains(static_cast<char32_t>(c))) {
    cls = G_VALID_CHARS_[mark];
  } else {
    cls = G_VALID_CHARS_.class_of(static_cast<char32_t>(c));
  }
  return cls == 3 || cls == 6 || cls == 9;
}

const UnicodeForm::Alone& UnicodeForm::alone(uint32_t c) {
  std::unique_ptr<std::array<Alone, 256>>& block = alone_[c >> 8];
  if (!block) block = std::make_unique<std::array<Alone, 256>>();
  Alone& entry = (*block)[c & 0xFF];
  if (entry.state != Alone::kUnknown) return entry;
  entry.state = Alone::kNotAlone;
  const icu::Locale& root = icu::Locale::getRoot();
  const icu::UnicodeString one(static_cast<UChar32>(c));
  icu::UnicodeString lowered(one);
  lowered.toLower(root);
  // The same lower case after and before a cased letter (a capital sigma
  // fails this: at the end of a word its lower case differs).
  const auto beside_letter = [&](bool before, bool after) {
    icu::UnicodeString text(before ? u"A" : u""), expected(before ? u"a" : u"");
    text.append(one);
    expected.append(lowered);
    if (after) {
      text.append(u'A');
      expected.append(u'a');
    }
    return text.toLower(root) == expected;
  };
  if (!beside_letter(true, false) || !beside_letter(false, true) || !beside_letter(true, true)) return entry;
  std::string form;
  for (int32_t i = 0; i < lowered.length();) {
    const UChar32 d = lowered.char32At(i);
    i += U16_LENGTH(d);
    // A starter that is in NFC in any string: nothing before or after it
    // can compose with it or be reordered around it.
    if (u_getIntPropertyValue(d, UCHAR_NFC_QUICK_CHECK) != UNORM_YES || u_getCombiningClass(d) != 0 ||
        needs_segmenting(d))
      return entry;
    const char mark = ascii_counterpart(d);
    if (mark != 0 && !G_VALID_CHARS_.named.contains(static_cast<char32_t>(d))) {
      form.push_back(mark);
    } else {
      icu::UnicodeString(d).toUTF8String(form);
    }
  }
  if (form.size() > sizeof entry.bytes) return entry;
  form.copy(entry.bytes, form.size());
  entry.length = static_cast<uint8_t>(form.size());
  entry.state = Alone::kAlone;
  return entry;
}

bool UnicodeForm::apply_alone(std::string_view text, std::string& out) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  out.clear();
  for (int32_t i = 0; i < length;) {
    const uint8_t b = bytes[i];
    if (b < 0x80) {
      out.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b));
      ++i;
      continue;
    }
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0 || c > 0xFFFF) return false;
    const Alone& entry = alone(static_cast<uint32_t>(c));
    if (entry.state != Alone::kAlone) return false;
    out.append(entry.bytes, entry.length);
  }
  return true;
}

bool UnicodeForm::apply(std::string_view text, std::string& out) {
  if (is_ascii(text)) return false;
  // Most lines of alphabetic scripts: a character at a time, without the
  // round trip through UTF-16 and the passes of ICU over the whole line.
  if (text.size() <= static_cast<size_t>(INT32_MAX) && apply_alone(text, out)) return true;
  icu::UnicodeString lowered =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  lowered.toLower(icu::Locale::getRoot());
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  check(status, "Cannot load the normal form data of");
  const icu::UnicodeString normal = nfc->normalize(lowered, status);
  check(status, "Cannot normalise text with");

  icu::UnicodeString form;
  const int32_t length = normal.length();
  int32_t kept = 0;  // normal[kept, i) still to be appended as it is
  for (int32_t i = 0; i < length;) {
    const UChar32 c = normal.char32At(i);
    if (!needs_segmenting(c)) {
      const char mark = ascii_counterpart(c);
      if (mark != 0 && !G_VALID_CHARS_.named.contains(static_cast<char32_t>(c))) {
        form.append(normal, kept, i - kept);
        form.append(static_cast<UChar>(mark));
        kept = i + U16_LENGTH(c);
      }
      i += U16_LENGTH(c);
      continue;
    }
    form.append(normal, kept, i - kept);
    // A run of such scripts: a blank between each two of its words.
    int32_t end = i;
    while (end < length && needs_segmenting(normal.char32At(end))) end += U16_LENGTH(normal.char32At(end));
    const icu::UnicodeString run(normal, i, end - i);
    if (!words_) {
      words_.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
      check(status, "Cannot load the word boundaries of");
    }
    words_->setText(run);
    // The run is set apart from letters of other scripts around it too.
    if (!form.isEmpty() && form.charAt(form.length() - 1) != ' ') form.append(static_cast<UChar>(' '));
    int32_t from = words_->first();
    for (int32_t to = words_->next(); to != icu::BreakIterator::DONE; from = to, to = words_->next()) {
      if (from > 0) form.append(static_cast<UChar>(' '));
      form.append(run, from, to - from);
    }
    if (end < length && !ends_words(normal.char32At(end))) form.append(static_cast<UChar>(' '));
    i = end;
    kept = end;
  }
  form.append(normal, kept, length - kept);
  out.clear();
  form.toUTF8String(out);
  return true;
}

std::pair<size_t, size_t> UnicodeForm::original_span(std::string_view text, size_t begin, size_t end) {
  std::vector<size_t> bounds;  // where characters start, and the end
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) bounds.push_back(i);
  bounds.push_back(text.size());
  std::string formed;
  const auto form_length = [&](size_t prefix) {
    return apply(text.substr(0, prefix), formed) ? formed.size() : prefix;
  };
  // The form of a longer beginning is never shorter, so both ends are found
  // by halving: the last beginning formed within `begin` bytes, and the
  // first formed to at least `end` bytes.
  const auto after_begin = std::partition_point(bounds.begin(), bounds.end(),
                                                [&](size_t b) { return form_length(b) <= begin; });
  const size_t from = after_begin == bounds.begin() ? 0 : *(after_begin - 1);
  const auto to_it = std::partition_point(bounds.begin(), bounds.end(), [&](size_t b) { return form_length(b) < end; });
  const size_t to = to_it == bounds.end() ? text.size() : *to_it;
  return {from, std::max(from, to)};
}

size_t display_width(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  size_t width = 0;
  for (int32_t i = 0; i < length;) {
    if (bytes[i] < 0x80) {
      ++i;
      ++width;
      continue;
    }
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      ++width;
      continue;
    }
    if (U_GET_GC_MASK(c) & (U_GC_MN_MASK | U_GC_ME_MASK | U_GC_CF_MASK)) continue;
    const auto east_asian = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    width += east_asian == U_EA_WIDE || east_asian == U_EA_FULLWIDTH ? 2 : 1;
  }
  return width;
}

size_t utf8_fit(std::string_view text, size_t cap) {
  if (text.size() <= cap) return text.size();
  size_t end = cap;
  // Step back over continuation bytes (10xxxxxx) to the start of a character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

}  // namespace brixtel
