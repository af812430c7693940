// Phase two of the line matcher CLEANDATA: the collocations of one input line,
// found against the search set. A scanner only reads the set and the class
// table, so scanners on several threads may share them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/RunSettings.h"
#include "scan/CharClasses.h"
#include "scan/SearchSet.h"
#include "scan/TextList.h"
#include "scan/Tokenizer.h"
#include "scan/Tokens.h"

namespace brixtel {

// Where a collocation found lies in its line: bytes begin to end (not
// included), in the line as given, or in its UnicodeForm when `formed`.
struct FoundSpan {
  int64_t begin = 0;
  int64_t end = 0;
  bool formed = false;
};

// The hits of pattern entries a scan found: for each, its place in the
// found list it went to, and the words of the text that filled it.
struct PatternHits {
  std::vector<uint32_t> at;
  TextList words;
};

class LineScanner {
 public:
  // The set and the table must outlive the scanner.
  // sentences: no collocation spans a sentence end (see Tokenizer).
  LineScanner(const SearchSet& set, const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle,
              bool sentences = false);

  // Appends the collocations of line to found, in line order, and returns the
  // line's number of words. With spans, appends where each of them lies too.
  int32_t scan(std::string_view line, TextList& found, std::vector<FoundSpan>* spans = nullptr);

  // A line too long to be held whole, given in pieces: start_line(), then
  // scan_piece() for each piece in order, the last with line_end. Together
  // they find what scan() finds in the whole line, each collocation once the
  // tokens after it have arrived; spans are given in the text the line lies
  // in, its first byte at `offset`.
  void start_line(bool spans, int64_t offset = 0);
  int32_t scan_piece(std::string_view piece, bool line_end, TextList& found, std::vector<FoundSpan>* spans = nullptr);

  // The lines of a paragraph, read across their ends: start_line(), then
  // scan_paragraph_piece() for each piece of each line in order, a line's
  // last with line_end and where the next line begins, then
  // end_paragraph(). A line end reads as a blank. With lines, appends the
  // line of the paragraph (from 0) each collocation found begins on.
  int32_t scan_paragraph_piece(std::string_view piece, bool line_end, int64_t next_line, TextList& found,
                               std::vector<FoundSpan>* spans, std::vector<uint32_t>* lines);
  void end_paragraph(TextList& found, std::vector<FoundSpan>* spans, std::vector<uint32_t>* lines);

  // The words scanned that held bytes above 127 with Unicode text off (see
  // Tokenizer), taken.
  Tokenizer::HighWords take_high_words() { return tokenizer_.take_high_words(); }
  // The hits of pattern entries found since the last call, taken.
  PatternHits take_pattern_hits() { return std::exchange(pattern_hits_, PatternHits{}); }

 private:
  // A candidate text built from tokens, with its TextHash hash kept up to date.
  struct Candidate {
    void assign(const Tokens& tokens, size_t i);
    void assign(const Candidate& other);
    // Appends " " + token k; bytes beyond cap are dropped, and never a part
    // of a character. Once cut, the text stays as it is.
    void extend(const Tokens& tokens, size_t k, size_t cap);

    std::string text;
    uint64_t hash = 0;
    bool cut = false;
  };

  // Tries the start tokens before `ready`, whose windows have arrived.
  void match(size_t ready, TextList& found, std::vector<FoundSpan>* spans, std::vector<uint32_t>* lines = nullptr);
  // Tries the start tokens of a stretch given in pieces whose windows have
  // arrived (all of them at its end) and lets them go.
  void match_arrived(bool stretch_end, TextList& found, std::vector<FoundSpan>* spans, std::vector<uint32_t>* lines);
  FoundSpan span_of(size_t j, size_t k);
  bool worth_trying(size_t j) const;
  bool longer_listed(size_t from, size_t last);
  // Counts the pattern match that begins at token j.
  void add_pattern_hit(size_t j, const PatternIndex::Match& match, TextList& found, std::vector<FoundSpan>* spans,
                       std::vector<uint32_t>* lines);

  const SearchSet& set_;
  Tokenizer tokenizer_;
  Tokens tokens_;   // of a line given in pieces: those not yet tried as start tokens
  size_t skip_ = 0;  // S: tokens covered by the collocation found last
  bool pieces_ = false;
  Candidate wrd_;    // WRD
  Candidate ahead_;  // X, the look-ahead text
  PatternHits pattern_hits_;
  std::string realised_;  // add_pattern_hit's
};

}  // namespace brixtel
