// Keyness of the bundled example against a small reference text: the
// reference is profiled with the run's lists and settings, and the tables
// folder gets every listed item found in either corpus with its measures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FakeHost.h"
#include "SourceTree.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "io/IoError.h"
#include "io/TextFile.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

const fs::path kReference = test::kSourceTree / "tests" / "data" / "reference" / "reference.txt";

class KeynessTest : public ::testing::Test {
 protected:
  bool run(const std::string& reference, const std::string& forms = "") {
    Engine engine(host, test::kExamples.string() + "/", dir.path());
    RunContext& ctx = engine.context();
    ctx.G_SAVENAME = dir.file("report_collo.txt");
    ctx.settings.dialect = Dialect::k64;
    ctx.settings.save_tables = true;
    ctx.settings.reference_files = {reference};
    ctx.settings.forms = forms;
    for (const char* name : {"fieldwork.txt", "review.txt", "seminar.txt"})
      host.files.push_back((test::kExamples / "corpus" / name).string());
    return engine.PROCESS_FILESCLICK();
  }
  std::string keyness() const { return read_file(dir.file("report_collo_tables/keyness.tsv")); }

  test::TempDir dir;
  test::FakeHost host;
};

TEST_F(KeynessTest, TheExampleAgainstAReferenceText) {
  ASSERT_TRUE(run(kReference.string()));
  const std::string table = keyness();
  EXPECT_EQ(table.substr(0, table.find('\n')),
            "list\thead\titem\trole\tfrequency\tper_million\treference_frequency\treference_per_million\t"
            "log_likelihood\tlog_ratio\tpct_diff\tsignificance");
  // take notes: 2 in the example's 214 words, 5 in the reference's 56; worked
  // out by hand from the four cells 2, 5, 212 and 51. The most key row.
  EXPECT_EQ(table.find("\n1\ttake notes\ttake notes\tfamily\t2\t9345.79\t5\t89285.71\t8.5807\t-3.2560\t-89.5327\t**\n"),
            table.find('\n'));
  // Found in the reference only, and in the example only: a count of 0 is taken as 0.5.
  EXPECT_NE(table.find("\n1\tmake progress\tmake progress\thead\t0\t0.00\t1\t17857.14\t3.1604\t-2.9341\t-86.9159\t\n"),
            std::string::npos);
  EXPECT_NE(table.find("\n2\tkey factor\tkey factor\tfamily\t1\t4672.90\t0\t0.00\t0.4659\t-0.9341\t-47.6636\t\n"),
            std::string::npos);
  bool logged = false;
  for (const std::string& line : host.pane) logged = logged || line.find("Reference corpus: 1 files, 56 running words") != std::string::npos;
  EXPECT_TRUE(logged);
}

// With inflected forms, a form found is a row of its own, named as one.
TEST_F(KeynessTest, AFormFoundIsNamedAForm) {
  ASSERT_TRUE(run(kReference.string(), "en"));
  const std::string table = keyness();
  EXPECT_NE(table.find("\tmake progress\tmakes progress\tform\t"), std::string::npos) << table;
  EXPECT_EQ(table.find("\tmakes progress\tmember\t"), std::string::npos) << table;
}

// A stop asked for while the reference is being profiled ends that profile
// at its next look: the reference's second file is never read.
TEST_F(KeynessTest, AStopDuringTheReferenceEndsItsScan) {
  class StoppingHost : public test::FakeHost {
   public:
    void set_run_progress(const RunProgress& report) override {
      FakeHost::set_run_progress(report);
      if (stop != nullptr) stop->request();
    }
    StopRequest* stop = nullptr;
  } stopping;
  for (const char* name : {"ref1.txt", "ref2.txt"}) fs::copy_file(kReference, dir.file(name));
  Engine engine(stopping, test::kExamples.string() + "/", dir.path());
  RunContext& ctx = engine.context();
  ctx.G_SAVENAME = dir.file("report_collo.txt");
  ctx.settings.save_tables = true;
  ctx.settings.reference_files = {dir.file("ref1.txt"), dir.file("ref2.txt")};
  stopping.files = {(test::kExamples / "corpus" / "review.txt").string()};
  stopping.stop = &ctx.stop;

  EXPECT_FALSE(engine.PROCESS_FILESCLICK());
  EXPECT_TRUE(engine.stopped());
  // The reference's progress reached the run's host, of its first file only.
  ASSERT_FALSE(stopping.run_progress.empty());
  for (const RunProgress& report : stopping.run_progress) {
    EXPECT_EQ(report.files, 2);
    EXPECT_EQ(report.file, 1);
  }
  EXPECT_FALSE(dir.exists("report_collo.txt"));
  EXPECT_FALSE(dir.exists("report_collo_tables"));
}

TEST_F(KeynessTest, AReferenceThatCannotBeReadFailsTheRunAndWritesNothing) {
  EXPECT_THROW(run(dir.file("missing.txt")), IoError);
  EXPECT_FALSE(dir.exists("report_collo.txt"));
  EXPECT_FALSE(dir.exists("report_collo_tables"));
}

}  // namespace
}  // namespace brixtel
