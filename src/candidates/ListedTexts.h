// The texts of the base lists a run would read, split into words by the
// tokenizer as input text is, so that a sequence of words found in the text
// can be told to be listed. Used by the candidates run for its in_list column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "candidates/FrequentWords.h"
#include "run/RunContext.h"

namespace brixtel {

class ListedTexts {
 public:
  // Reads lists 1 to ctx.G_BASEWRDMAX of ctx.G_ROOT that ctx.settings switch
  // on; a list not there is logged and left out. REQUIRES: ctx.G_VALID_CHARS
  // is filled. Throws IoError when a list cannot be read.
  explicit ListedTexts(RunContext& ctx);

  // The listed sequences all of whose words are frequent, keyed as sequences
  // of those words' numbers are (SequenceWindow), in key order, with the
  // names of the lists that hold them ("BaseCollo1, BaseCollo3"): what a
  // stream of keys in order is matched against.
  using Keyed = std::vector<std::pair<std::string, std::string>>;
  Keyed keyed(const FrequentWords& frequent) const;

 private:
  static std::string names_of(const std::vector<int32_t>& lists);

  std::unordered_map<std::string, std::vector<int32_t>> lists_;
};

}  // namespace brixtel
