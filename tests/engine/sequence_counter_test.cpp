#include "ngrams/SequenceCounter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TempDir.h"

namespace brixtel {
namespace {

using Model = std::map<std::string, std::map<int32_t, int64_t>>;

std::string key_of(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string key;
  for (size_t i = from; i < to; ++i) {
    if (i > from) key.push_back(SequenceCounter::kSeparator);
    key += words[i];
  }
  return key;
}

Model merged(SequenceCounter& counter) {
  Model out;
  std::string last;
  counter.merge([&](std::string_view key, std::span<const FileTally> counts) {
    EXPECT_TRUE(out.empty() || last < key) << "keys out of order or repeated";
    last = std::string(key);
    int32_t previous = -1;
    for (const FileTally& c : counts) {
      EXPECT_GT(c.file, previous) << "files out of order";
      previous = c.file;
      out[last][c.file] = c.count;
    }
  });
  return out;
}

// Random sequences of a small vocabulary over several files, counted with a
// budget that forces few runs, many runs, and more runs than one merge takes.
TEST(SequenceCounterTest, AgreesWithAModelWhateverTheMemory) {
  for (const size_t budget : {size_t{64} << 20, size_t{1} << 17, size_t{1} << 15}) {
    test::TempDir dir;
    SequenceCounter counter(1, 3, budget, dir.path());
    Model model;
    std::mt19937 random(7);
    std::vector<std::string> vocabulary = {"a", "b", "take", "notes", "z\xc3\xa9", "ab", "a b"};
    for (int w = 0; w < 30; ++w) vocabulary.push_back("w" + std::to_string(w));
    for (int32_t file = 0; file < 16; ++file) {
      counter.start_file(file);
      std::vector<std::string> sequence;
      for (int i = 0; i < 3000; ++i) {
        if (random() % 9 == 0) {
          counter.break_sequence();
          sequence.clear();
          continue;
        }
        const std::string& word = vocabulary[random() % vocabulary.size()];
        counter.add_word(word);
        sequence.push_back(word);
        for (size_t n = 1; n <= 3 && n <= sequence.size(); ++n)
          ++model[key_of(sequence, sequence.size() - n, sequence.size())][file];
      }
    }
    const size_t runs = counter.runs();
    // The runs' files are gone from the folder while still in use.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_EQ(merged(counter), model) << "budget " << budget << ", " << runs << " runs";
    if (budget == (size_t{1} << 15)) {
      EXPECT_GT(runs, 128u) << runs;
    }
  }
}

TEST(SequenceCounterTest, LengthsOutsideTheRangeAreNotCounted) {
  test::TempDir dir;
  SequenceCounter counter(2, 2, size_t{1} << 20, dir.path());
  counter.start_file(0);
  for (const char* word : {"make", "a", "decision"}) counter.add_word(word);
  counter.break_sequence();
  counter.add_word("now");
  counter.start_file(1);
  counter.add_word("make");
  counter.add_word("a");
  const std::string s(1, SequenceCounter::kSeparator);
  const Model expected = {{"a" + s + "decision", {{0, 1}}}, {"make" + s + "a", {{0, 1}, {1, 1}}}};
  EXPECT_EQ(merged(counter), expected);
}

}  // namespace
}  // namespace brixtel

namespace brixtel {
namespace {

// The filter may let rare sequences through, never hold back one that
// reaches the threshold: what the exact count keeps of those is exact.
TEST(SequenceFilterTest, EverySequenceReachingTheThresholdIsCountedExactly) {
  for (const size_t filter_bytes : {size_t{1} << 10, size_t{1} << 20}) {
    test::TempDir dir;
    SequenceFilter filter(2, 3, filter_bytes);
    SequenceCounter counter(2, 3, size_t{1} << 20, dir.path());
    std::mt19937 random(11);
    std::vector<std::string> words;
    for (int i = 0; i < 2000; ++i) words.push_back("w" + std::to_string(random() % 15));
    for (const std::string& word : words) filter.add_word(word);
    filter.settle(4);
    counter.count_only(filter);
    Model model;
    for (size_t i = 0; i < words.size(); ++i) {
      counter.add_word(words[i]);
      for (size_t n = 2; n <= 3 && n <= i + 1; ++n) ++model[key_of(words, i + 1 - n, i + 1)][0];
    }
    const Model counted = merged(counter);
    size_t reaching = 0;
    for (const auto& [key, counts] : model) {
      if (counts.at(0) < 4) continue;
      ++reaching;
      ASSERT_TRUE(counted.count(key)) << filter_bytes;
      EXPECT_EQ(counted.at(key), counts);
    }
    EXPECT_GT(reaching, 10u);
    // A filter of room enough keeps out nearly all that do not reach it.
    if (filter_bytes == (size_t{1} << 20)) {
      EXPECT_LT(counted.size(), reaching + reaching / 10 + 2);
    }
  }
}

}  // namespace
}  // namespace brixtel
