// The sequences of an entry's forms: their order, their hashes (made from the
// words' hashes, not the bytes), the cap, and which entries make the same ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/LemmaList.h"
#include "scan/FormSequences.h"
#include "scan/SearchSet.h"

namespace brixtel {
namespace {

TEST(FormSequencesTest, EverySequenceOnceFirstWordFastestHashedAsItsBytes) {
  const LemmaList forms({"make -> makes, made", "decision -> decisions"});
  FormSequences sequences(forms);
  EXPECT_EQ(sequences.of("make a decision"),
            (std::vector<std::string>{"makes a decision", "made a decision", "make a decisions", "makes a decisions",
                                      "made a decisions"}));
  EXPECT_FALSE(sequences.capped());
  for (sequences.start("made decisions"); sequences.next();)
    EXPECT_EQ(sequences.hash(), SearchSet::hash_of(sequences.sequence())) << sequences.sequence();
  EXPECT_TRUE(sequences.of("of the").empty());
}

TEST(FormSequencesTest, CappedEntriesAndEntriesThatMakeTheSameSequences) {
  // Four words of five choices make 624 sequences.
  const LemmaList forms({"a -> a1, a2, a3, a4", "b -> b1, b2, b3, b4", "make -> makes, made"});
  FormSequences sequences(forms);
  EXPECT_EQ(sequences.of("a b a b").size(), FormSequences::kMaxPerEntry);
  EXPECT_TRUE(sequences.capped());
  EXPECT_EQ(sequences.shape_of("a b a b").same_key, "");

  EXPECT_NE(sequences.shape_of("make it").same_key, "");
  EXPECT_EQ(sequences.shape_of("make it").same_key, sequences.shape_of("made it").same_key);
  EXPECT_NE(sequences.shape_of("make it").same_key, sequences.shape_of("it make").same_key);
  EXPECT_NE(sequences.shape_of("make it").same_key, sequences.shape_of("make its").same_key);

  // The count is what the walk makes, and the bytes bound theirs, capped or not.
  for (const char* words : {"a b a b", "make it", "made a b", "it", "of the"}) {
    const FormSequences::Shape shape = sequences.shape_of(words);
    const std::vector<std::string> made = sequences.of(words);
    size_t bytes = 0;
    for (const std::string& sequence : made) bytes += sequence.size();
    EXPECT_EQ(shape.sequences, made.size()) << words;
    EXPECT_GE(shape.bytes, bytes) << words;
  }
}

}  // namespace
}  // namespace brixtel
