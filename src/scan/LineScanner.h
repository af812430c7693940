// Phase two of the line matcher CLEANDATA: the collocations of one input line,
// found against the search set. A scanner only reads the set and the class
// table, so scanners on several threads may share them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
  uint32_t begin = 0;
  uint32_t end = 0;
  bool formed = false;
};

class LineScanner {
 public:
  // The set and the table must outlive the scanner.
  LineScanner(const SearchSet& set, const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle);

  // Appends the collocations of line to found, in line order, and returns the
  // line's number of words. With spans, appends where each of them lies too.
  int32_t scan(std::string_view line, TextList& found, std::vector<FoundSpan>* spans = nullptr);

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

  bool worth_trying(size_t j) const;
  bool longer_listed(size_t from, size_t last);

  const SearchSet& set_;
  Tokenizer tokenizer_;
  Tokens tokens_;
  Candidate wrd_;    // WRD
  Candidate ahead_;  // X, the look-ahead text
};

}  // namespace brixtel
