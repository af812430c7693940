#include "ngrams/SequenceCounter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/StopRequest.h"
#include "ngrams/KeyCounter.h"
#include "ngrams/WordHash.h"

namespace brixtel {
namespace {

using Model = std::map<std::string, std::map<int32_t, int64_t>>;

std::string key_of(const std::vector<uint32_t>& words, size_t from, size_t to) {
  std::string key;
  for (size_t i = from; i < to; ++i) SequenceWindow::append_word(key, words[i]);
  return key;
}

template <typename Counter>
Model merged(Counter& counter) {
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

// Word numbers whose bytes differ high and low, so that the keys' order is
// the numbers' order only when they are written highest byte first.
std::vector<uint32_t> vocabulary() {
  std::vector<uint32_t> words = {0, 1, 255, 256, 0x01000000, 0xff000001, 0x00ff00ff, 0xfffffffe};
  for (uint32_t w = 0; w < 30; ++w) words.push_back(1000 + w);
  return words;
}

// The runs' files are gone from the folder while still in use. Windows
// keeps a file's name until it is closed: there they are hidden until the
// counter is gone.
void expect_runs_unseen(const test::TempDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(fs_path(dir.path()))) {
    EXPECT_FALSE(test::kNamesGoWhileOpen) << path_text(entry.path().filename());
    EXPECT_TRUE(path_text(entry.path().filename()).starts_with(".brixtel-counts-"));
  }
}

// Random sequences of a small vocabulary over several files, counted with a
// budget that forces few runs, many runs, and more runs than one merge takes.
TEST(SequenceCounterTest, AgreesWithAModelWhateverTheMemory) {
  const std::vector<uint32_t> words = vocabulary();
  for (const size_t budget : {size_t{64} << 20, size_t{1} << 17, size_t{1} << 15}) {
    test::TempDir dir;
    std::optional<SequenceCounter> made(std::in_place, 1, 3, budget, dir.path());
    SequenceCounter& counter = *made;
    Model model;
    std::mt19937 random(7);
    for (int32_t file = 0; file < 16; ++file) {
      counter.start_file(file);
      std::vector<uint32_t> sequence;
      for (int i = 0; i < 3000; ++i) {
        if (random() % 9 == 0) {
          counter.break_sequence();
          sequence.clear();
          continue;
        }
        const uint32_t word = words[random() % words.size()];
        counter.add_word(word, word_hash(word));
        sequence.push_back(word);
        for (size_t n = 1; n <= 3 && n <= sequence.size(); ++n)
          ++model[key_of(sequence, sequence.size() - n, sequence.size())][file];
      }
    }
    const size_t runs = counter.runs();
    expect_runs_unseen(dir);
    EXPECT_EQ(merged(counter), model) << "budget " << budget << ", " << runs << " runs";
    made.reset();
    EXPECT_TRUE(std::filesystem::is_empty(fs_path(dir.path())));
    if (budget == (size_t{1} << 15)) {
      EXPECT_GT(runs, 128u) << runs;
    }
  }
}

TEST(SequenceCounterTest, LengthsOutsideTheRangeAreNotCounted) {
  test::TempDir dir;
  SequenceCounter counter(2, 2, size_t{1} << 20, dir.path());
  counter.start_file(0);
  for (const uint32_t word : {7u, 1u, 9u}) counter.add_word(word, word_hash(word));
  counter.break_sequence();
  counter.add_word(3, word_hash(3));
  counter.start_file(1);
  counter.add_word(7, word_hash(7));
  counter.add_word(1, word_hash(1));
  const Model expected = {{key_of({1, 9}, 0, 2), {{0, 1}}}, {key_of({7, 1}, 0, 2), {{0, 1}, {1, 1}}}};
  EXPECT_EQ(merged(counter), expected);
}

// Keys of any bytes and length, held in their slots (short) or apart (long),
// some sharing their first bytes; equal hashes for unequal keys too.
TEST(KeyCounterTest, AgreesWithAModelForShortAndLongKeys) {
  std::vector<std::string> keys = {"a", "ab", std::string("a\0b", 3), std::string(24, 'x'), std::string(25, 'x'),
                                   std::string(40, 'x') + "y", std::string(40, 'x') + "z", "\xff\xfe", "zz"};
  for (int i = 0; i < 40; ++i) keys.push_back("key" + std::to_string(i) + std::string(static_cast<size_t>(i), 'q'));
  for (const size_t budget : {size_t{64} << 20, size_t{1} << 14}) {
    test::TempDir dir;
    KeyCounter counter(budget, dir.path());
    Model model;
    std::mt19937 random(5);
    for (int32_t file = 0; file < 12; ++file) {
      counter.start_file(file);
      for (int i = 0; i < 2000; ++i) {
        const size_t k = random() % keys.size();
        // Every fourth key shares one hash: only its bytes tell it apart.
        counter.add(keys[k], k % 4 == 0 ? 42 : word_hash(k));
        ++model[keys[k]][file];
      }
    }
    EXPECT_EQ(merged(counter), model) << "budget " << budget << ", " << counter.runs() << " runs";
  }
}

// The merges of many runs (in groups, before the last) look at a stop: one
// asked for before the merge ends it before any key is handed on.
TEST(KeyCounterTest, AStopEndsTheMergeOfManyRuns) {
  test::TempDir dir;
  StopRequest stop;
  std::optional<KeyCounter> made(std::in_place, size_t{1} << 12, dir.path(), &stop);
  KeyCounter& counter = *made;
  std::mt19937 random(3);
  for (int i = 0; i < 20000; ++i) {
    const std::string key = "k" + std::to_string(random() % 2000);
    counter.add(key, word_hash(std::hash<std::string>{}(key)));
  }
  ASSERT_GT(counter.runs(), 200u);
  bool looked = false;
  stop.set_look_hook([&](RunPhase phase) { looked = looked || phase == RunPhase::kCandidates; });
  stop.request();
  size_t keys = 0;
  EXPECT_THROW(counter.merge([&](std::string_view, std::span<const FileTally>) { ++keys; }), StopReached);
  EXPECT_TRUE(looked);
  EXPECT_LT(keys, PhaseLooks::kEvery);
  expect_runs_unseen(dir);
  made.reset();
  EXPECT_TRUE(std::filesystem::is_empty(fs_path(dir.path())));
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
    std::vector<uint32_t> words;
    for (int i = 0; i < 2000; ++i) words.push_back(static_cast<uint32_t>(random() % 15));
    for (const uint32_t word : words) filter.add_word(word_hash(word));
    filter.settle(4);
    counter.count_only(filter);
    Model model;
    for (size_t i = 0; i < words.size(); ++i) {
      counter.add_word(words[i], word_hash(words[i]));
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
