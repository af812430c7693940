// Phase one of the line matcher: a lower-cased input line becomes word tokens
// by the character classes of G_VALID_CHARS, with the scanner actions of the
// chosen dialect and the "Ignore '<>'" setting. A TAB, which the table cannot
// class, is read as a blank. Used by PROCESS_FILE.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "core/RunSettings.h"
#include "core/Constants.h"
#include "io/ByteScan.h"
#include "scan/CharClasses.h"
#include "scan/Tokens.h"
#include "scan/UnicodeForm.h"

namespace brixtel {

class Tokenizer {
 public:
  // The table must outlive the tokenizer. With sentences, a sentence end
  // (". ! ?" and, with Unicode text, every script's sentence terminals,
  // where their class ends words) also adds a full-stop token, which no
  // collocation spans; the words counted stay the same.
  Tokenizer(const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle, bool sentences = false);

  // Replaces out with the tokens of line, as if a blank were appended to it.
  // Returns the number of words recorded (a full-stop token and the word it
  // closes count once). An empty line gives no token and counts nothing.
  // With Unicode text on, a line that is not all ASCII is split in its
  // UnicodeForm, and a word is cut only between characters. The tokens'
  // places are in the line as given, or in its form when formed() is true.
  int32_t split(std::string_view line, Tokens& out);
  // Whether the line split last was put in its UnicodeForm.
  bool formed() const { return formed_line_; }

  // A line given in pieces, in order, for a line too long to be held whole:
  // start_line(), then add_piece() for each piece, the last with line_end.
  // The pieces together give the tokens and words of split() on the whole
  // line. With keep_text, where each token lies can be told by line_place()
  // until keep_parts_from() lets its part go. The line's first byte lies at
  // `offset` of the text the caller places it in.
  //
  // Lines read across their ends are given alike as one stretch: after the
  // piece that ends a line (line_end, read as followed by a blank),
  // next_line() goes on with the next line, and line_of() tells the line of
  // the stretch (from 0) a place lies in.
  void start_line(bool keep_text, int64_t offset = 0);
  // REQUIRES: the piece given last ended a line. `offset`: where the next
  // line begins, after the line end's bytes.
  void next_line(int64_t offset);
  int64_t line_of(uint32_t place) const;
  // Appends the tokens the piece completes to out; returns the words they record.
  int32_t add_piece(std::string_view piece, bool line_end, Tokens& out);
  // Where place lies in the text given: the byte it names, as a byte of the
  // original text (for an end, just after the last byte of its character).
  int64_t line_place(uint32_t place, bool end);
  // Lets the parts before the one `place` lies in go, but for one a word
  // being built began in.
  void keep_parts_from(uint32_t place);
  // A place in the part split last.
  uint32_t place_now() const { return base_; }

  // With Unicode text off: the words recorded that held bytes above 127
  // (dropped from them), and the first of them as written. Taken: counted
  // afresh from the call on.
  struct HighWords {
    int64_t count = 0;
    std::string example;
  };
  HighWords take_high_words();

 private:
  // A part of a line given in pieces, split by itself: cut where its
  // UnicodeForm is that of the whole line's at those bytes.
  struct Part {
    int64_t offset = 0;  // where it begins in the text given
    int64_t line = 0;    // the line of the stretch it belongs to
    uint32_t base = 0;   // the place of its first byte, as split
    uint32_t length = 0;  // its bytes, as split, with the blank after a line's end
    bool formed = false;
    std::string text;    // formed, with keep_text: the part as given
  };

  enum class Action : uint8_t {
    kNone,           // dropped
    kDigit,          // appended only to a word that starts with a letter
    kAppend,         // appended to the word
    kSeparate,       // ends a word that is not blank
    kClose,          // ends the word, even an empty one
    kCloseWithStop,  // ends the word, even an empty one, and adds a full-stop token
    kSeparateWithStop,  // ends a word that is not blank and adds a full-stop token
    kSkipTag,        // dropped with everything up to the next ">"
    kUnicode,        // a byte above 127 with Unicode text on: the character's class decides
    kHighByte,       // a byte above 127 with Unicode text off: dropped, the word it is in marked
  };
  static Action action_of(uint8_t cls, Dialect dialect, bool ignore_angle);
  // The action of a sentence end whose class gives `action`.
  static Action ending_sentence(Action action);

  // Splits text, a line or a part of one (places from base_ on); the
  // end blank only at the line's end.
  void run(std::string_view text, bool line_end, Tokens& out);
  // Splits the plain bytes of line_ from i on, ASCII bytes whose action is
  // kAppend or kSeparate, many at a time; returns where the first other
  // byte lies, or n, the line's end.
  size_t take_plain(size_t i, size_t n, Tokens& out);
  // Appends bytes of plain ASCII to WRD, as append() one by one would.
  void append_run(const char* bytes, size_t length);
  // Splits the next part of a line: text at offset in the line.
  void add_part(std::string_view text, int64_t offset, bool line_end, Tokens& out);
  void reset_word();
  uint32_t place(size_t at) const { return base_ + static_cast<uint32_t>(at); }
  static bool holds(const Part& part, uint32_t place) { return place - part.base <= part.length; }
  // The last part held that holds place. REQUIRES: one does.
  const Part& part_holding(uint32_t place) const;
  void append(char c);
  void append_character(std::string_view bytes);
  bool word_starts_with_letter() const;
  // Ends WRD at position `at` of the line, where its closing byte lies.
  void close_word(Tokens& out, size_t at);

  const G_VALID_CHARS_TYPE& G_VALID_CHARS_;
  const Dialect dialect_;
  const bool ignore_angle_;
  const bool sentences_;
  std::array<Action, 256> actions_{};  // by byte of the line before lower-casing
  AsciiSet appending_;                 // the ASCII bytes of action kAppend
  AsciiSet separating_;                // and of action kSeparate
  std::array<bool, 256> plain_{};      // in either set
  // The classes of the 64 bytes of line_ from window_at_ (kNoWindow: none yet).
  static constexpr size_t kNoWindow = ~size_t{0};
  size_t window_at_ = kNoWindow;
  ByteMasks window_;
  bool appends_blank_ = false;         // some ASCII byte of action kAppend or kDigit is kept as a blank or below
  std::unique_ptr<UnicodeForm> form_;  // with Unicode text on
  std::string formed_;                 // the UnicodeForm of the line
  bool formed_line_ = false;
  std::string line_;                   // the line being split, lower-cased, with its blank
  int32_t words_ = 0;
  bool in_tag_ = false;                // skipping up to a ">" not yet met
  // A line given in pieces:
  std::deque<Part> parts_;  // the last of them being split
  uint32_t base_ = 0;       // the place of the first byte of the part being split
  int64_t offset_ = 0;      // where the carried bytes begin in the text given
  int64_t lines_ = 0;       // lines of the stretch ended
  std::string carried_;     // with Unicode text on: bytes not yet split, for lack of a place to cut
  bool keep_text_ = false;
  // WRD, the word being built: at most MAX_WRD_LENGTH bytes, the rest
  // dropped; 8 bytes more, so that plain runs are stored 8 bytes at a time.
  static constexpr size_t kMaxWrd = MAX_WRD_LENGTH;
  std::array<char, kMaxWrd + 8> wrd_{};
  size_t wrd_length_ = 0;
  uint64_t wrd_hash_ = 0;     // TextHash of WRD as it stands
  bool wrd_visible_ = false;  // some byte above 32: not blank once trimmed
  bool wrd_full_ = false;     // a character did not fit: the rest of the word is dropped
  bool wrd_high_ = false;     // a byte above 127 was dropped in it or just before it
  HighWords high_words_;
  uint32_t wrd_begin_ = 0;    // where WRD's first byte lies
  uint32_t wrd_end_ = 0;      // just after its last byte
};

}  // namespace brixtel
