#include "candidates/Candidates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>
#include <atomic>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "io/IoError.h"
#include "io/PathText.h"
#include "io/TextFile.h"

namespace brixtel {
namespace {

// Two files whose sequences are counted by hand: no sequence crosses a line end.
//   a: take notes | we take notes here | and take | notes now   (10 words)
//   b: we take notes and take notes                               (6 words)
// take notes 2 + 2, we take 1 + 1, and take 1 + 1, we take notes 1 + 1; every
// other sequence is found once. take and notes 5 times each, we and and twice.
class CandidatesTest : public ::testing::Test {
 protected:
  static constexpr size_t kMemory = size_t{16} << 20;

  void SetUp() override {
    write("a.txt", "Take notes\nWe take notes here\nand take\nnotes now\n");
    write("b.txt", "we take notes and take notes\n");
    // The entries are marked once split into words as text is.
    write("Basecollo1.txt", "Take-Notes\n\twe take  notes 12\n");
    write("Basecollo2.txt", "and take\n");
    host.files = {dir.file("a.txt"), dir.file("b.txt")};
    options.min_frequency = 2;
    options.memory_bytes = kMemory;
  }
  void write(const std::string& name, const std::string& text) {
    TextWriter out(dir.file(name), TextWriter::Mode::kCreate);
    out.write(text);
    out.close();
  }
  CandidateFigures find() {
    RunContext ctx(host, dir.path(), dir.path());
    ctx.settings = settings;
    ctx.settings.threads = threads;
    return find_candidates(ctx, options);
  }
  static std::string texts(const CandidateFigures& figures) {
    std::string out;
    for (const Candidate& c : figures.rows) out += c.text + ";";
    return out;
  }
  static std::string rendered(const CandidateFigures& figures) {
    std::ostringstream out;
    out.precision(12);
    for (const Candidate& c : figures.rows)
      out << c.text << ' ' << c.n << ' ' << c.frequency << ' ' << c.range << ' ' << c.per_million << ' ' << c.dp
          << ' ' << c.mi << ' ' << c.t_score << ' ' << c.log_dice << ' ' << c.log_likelihood << ' ' << c.in_list
          << '\n';
    return out.str();
  }

  test::TempDir dir;
  test::FakeHost host;
  CandidateOptions options;
  RunSettings settings;
  unsigned threads = 0;
};

TEST_F(CandidatesTest, CountsMeasuresAndListsOfAHandWorkedCorpus) {
  const CandidateFigures figures = find();
  EXPECT_EQ(figures.words, 16);
  ASSERT_EQ(texts(figures), "take notes;and take;we take;we take notes;");
  const Candidate& take_notes = figures.rows[0];
  EXPECT_EQ(take_notes.n, 2);
  EXPECT_EQ(take_notes.frequency, 4);
  EXPECT_EQ(take_notes.range, 2);
  EXPECT_DOUBLE_EQ(take_notes.per_million, 250000.0);
  // Shares of the words 10/16 and 6/16 against 2/4 and 2/4: DP 0.125, over 1 - 6/16.
  EXPECT_NEAR(take_notes.dp, 0.2, 1e-12);
  EXPECT_NEAR(take_notes.mi, std::log2(4.0 * 16 / 25), 1e-12);
  EXPECT_NEAR(take_notes.log_dice, 14 + std::log2(8.0 / 10), 1e-12);
  EXPECT_GT(take_notes.log_likelihood, 0.0);
  EXPECT_EQ(take_notes.in_list, "BaseCollo1");
  // Three words against the two they begin with (2 times) and the last (5).
  const Candidate& we_take_notes = figures.rows[3];
  EXPECT_EQ(we_take_notes.n, 3);
  EXPECT_NEAR(we_take_notes.mi, std::log2(2.0 * 16 / (2 * 5)), 1e-12);
  EXPECT_EQ(we_take_notes.log_likelihood, 0.0);
  EXPECT_EQ(we_take_notes.in_list, "BaseCollo1");
  EXPECT_EQ(figures.rows[1].in_list, "BaseCollo2");
  EXPECT_EQ(figures.rows[2].in_list, "");
}

// A pattern entry names no fixed sequence, though its fixed words begin one.
TEST_F(CandidatesTest, APatternEntryListsNoSequence) {
  write("Basecollo2.txt", "and take *\n");
  const CandidateFigures figures = find();
  ASSERT_EQ(texts(figures), "take notes;and take;we take;we take notes;");
  EXPECT_EQ(figures.rows[1].in_list, "");
  EXPECT_EQ(figures.rows[0].in_list, "BaseCollo1");
}

TEST_F(CandidatesTest, ThresholdsLengthsAndRanking) {
  struct Case {
    const char* name;
    std::function<void(CandidateOptions&)> change;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"three words only", [](CandidateOptions& o) { o.shortest = o.longest = 3; }, "we take notes;"},
      {"found once in one file",
       [](CandidateOptions& o) {
         o.min_frequency = o.min_range = 1;
         o.longest = 2;
       },
       "take notes;and take;we take;notes and;notes here;notes now;"},
      {"the best two", [](CandidateOptions& o) { o.top = 2; }, "take notes;and take;"},
      // MI log2(3.2) for the three, log2(2.56) for take notes; ties by frequency, then text.
      {"by mutual information", [](CandidateOptions& o) { o.rank_by = CandidateMeasure::kMi; },
       "and take;we take;we take notes;take notes;"},
      {"a higher least frequency", [](CandidateOptions& o) { o.min_frequency = 3; }, "take notes;"},
  };
  for (const Case& c : cases) {
    options = CandidateOptions();
    options.min_frequency = 2;
    options.memory_bytes = kMemory;
    c.change(options);
    EXPECT_EQ(texts(find()), c.expected) << c.name;
  }
}

TEST_F(CandidatesTest, FollowTheProfilesLineAndSentenceRules) {
  settings.across_lines = true;
  EXPECT_EQ(texts(find()), "take notes;and take;and take notes;we take;we take notes;");
  settings = RunSettings();
  settings.dialect = Dialect::k64;  // whose full stop alone ends no window
  write("c.txt", "We take. Notes here\n");
  write("d.txt", "we take. notes here\n");
  host.files = {dir.file("c.txt"), dir.file("d.txt")};
  EXPECT_EQ(texts(find()), "notes here;take notes;take notes here;we take;we take notes;we take notes here;");
  settings.within_sentences = true;
  EXPECT_EQ(texts(find()), "notes here;we take;");
}

TEST_F(CandidatesTest, SharesAndScratchRunsGiveTheSameFiguresAsOneTable) {
  threads = 1;
  const std::string whole = rendered(find());
  ASSERT_NE(whole, "");
  for (const unsigned shares : {1u, 3u}) {
    threads = shares;
    // A run for nearly every sequence, and no room to keep the first
    // reading's words: the files are read again.
    options.memory_bytes = 1024;
    EXPECT_EQ(rendered(find()), whole) << shares << " shares";
  }
}

// Both readings report as one run over the files: each file by its place,
// the whole run's percent going up to 100. A stop asked for during the first
// reading ends the run there.
TEST_F(CandidatesTest, ProgressOfBothReadingsAndAStopDuringThem) {
  const CandidateFigures figures = find();
  ASSERT_FALSE(figures.rows.empty());
  ASSERT_FALSE(host.run_progress.empty());
  std::vector<int32_t> files;
  int32_t percent = 0;
  const int64_t corpus_bytes = static_cast<int64_t>(dir.read("a.txt").size() + dir.read("b.txt").size());
  for (const RunProgress& report : host.run_progress) {
    EXPECT_EQ(report.files, 2);
    EXPECT_EQ(report.bytes_total, corpus_bytes);
    EXPECT_LE(report.bytes_done, corpus_bytes);
    EXPECT_GE(report.percent, percent);
    percent = report.percent;
    if (files.empty() || files.back() != report.file) files.push_back(report.file);
  }
  EXPECT_EQ(files, (std::vector<int32_t>{1, 2, 1, 2}));
  EXPECT_EQ(percent, 100);
  EXPECT_EQ(host.progress.back(), 100);

  // Every sequence reported (no filter): both readings again, the rows those
  // found at least twice and more.
  const auto at_least_twice = rendered(figures);
  host.run_progress.clear();
  options.min_frequency = 1;
  CandidateFigures all = find();
  files.clear();
  for (const RunProgress& report : host.run_progress)
    if (files.empty() || files.back() != report.file) files.push_back(report.file);
  EXPECT_EQ(files, (std::vector<int32_t>{1, 2, 1, 2}));
  EXPECT_EQ(host.run_progress.back().percent, 100);
  std::erase_if(all.rows, [](const Candidate& c) { return c.frequency < 2; });
  EXPECT_EQ(rendered(all), at_least_twice);
  options.min_frequency = 2;

  class StoppingHost : public test::FakeHost {
   public:
    void set_run_progress(const RunProgress& report) override {
      FakeHost::set_run_progress(report);
      if (report.file == 2 && stop != nullptr) stop->request();
    }
    StopRequest* stop = nullptr;
  } stopping;
  stopping.files = host.files;
  RunContext ctx(stopping, dir.path(), dir.path());
  stopping.stop = &ctx.stop;
  EXPECT_THROW(find_candidates(ctx, options), StopReached);
  EXPECT_EQ(stopping.run_progress.back().file, 2);
  EXPECT_LT(stopping.run_progress.back().percent, 50);
}

// The merge and measures, on threads of their own after both readings, look
// at a stop too.
TEST_F(CandidatesTest, AStopDuringTheMeasuresEndsThem) {
  // Hundreds of sequences found twice, so that the merge looks more than once.
  std::string text;
  for (int i = 0; i < 400; ++i) text += "w" + std::to_string(i) + (i % 10 == 9 ? "\n" : " ");
  write("a.txt", text);
  write("b.txt", text);
  RunContext ctx(host, dir.path(), dir.path());
  ctx.settings.threads = 2;
  const std::thread::id reading = std::this_thread::get_id();
  std::atomic<bool> measuring_looked = false;
  ctx.stop.set_look_hook([&](RunPhase phase) {
    if (phase != RunPhase::kCandidates || std::this_thread::get_id() == reading) return;
    measuring_looked = true;
    ctx.stop.request();
  });
  EXPECT_THROW(find_candidates(ctx, options), StopReached);
  EXPECT_TRUE(measuring_looked);
}

// A file that changes between the two readings of its text would give counts
// of neither: the run fails and names it.
TEST_F(CandidatesTest, AFileChangedBetweenTheReadingsFailsTheRun) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"written to", [&] { write("a.txt", "Take notes\nWe take notes here\nand take\nnotes now and then\n"); }},
      {"replaced by a file of the same size",
       [&] {
         write("c.txt", "Make notes\nWe take notes here\nand take\nnotes now\n");
         std::filesystem::rename(fs_path(dir.file("c.txt")), fs_path(dir.file("a.txt")));
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    // No room to keep the first reading's words: the files are read again.
    options.memory_bytes = 1024;
    // Changed once the second reading has begun with the first file, which
    // it had found unchanged.
    class ChangingHost : public test::FakeHost {
     public:
      void set_run_progress(const RunProgress& report) override {
        FakeHost::set_run_progress(report);
        if (report.file == 2) second_file_seen = true;
        if (second_file_seen && report.file == 1 && change) std::exchange(change, nullptr)();
      }
      bool second_file_seen = false;
      std::function<void()> change;
    } changing;
    changing.files = host.files;
    changing.change = c.change;
    RunContext ctx(changing, dir.path(), dir.path());
    try {
      find_candidates(ctx, options);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.path(), dir.file("a.txt")) << c.name;
      EXPECT_NE(std::string(e.what()).find("changed between the two readings"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(changing.change == nullptr) << c.name << ": not changed during the run";
  }
}

}  // namespace
}  // namespace brixtel
