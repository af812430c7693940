// The hits a run keeps: file, line and bytes of each occurrence, at most a
// set number a type, in file and line order.
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProfileBed.h"
#include "io/TextDecoding.h"

namespace brixtel {
namespace {

// The hits of the type `text`, found through its figures; none for a type
// the run did not find.
std::span<const Hit> hits_of_type(const RunContext& ctx, const std::string& text) {
  // Hits are filed by node, not by text, so the figures serve to turn the text into its node. The
  // span only views hits held by the context and must not be used after they change.
  for (const TypeFigures& type : ctx.figures.types)
    if (type.text == text) return ctx.hits.of(type.node);
  return {};
}

class RunHitsTest : public ::testing::Test {
 protected:
  // Only list one is written, so lists two and three are switched off. Fifty hits a type is more
  // than the place cases need; tests of the limit set a lower number before they run.
  RunHitsTest() {
    bed.dir.write("BaseCollo1.txt", "make a decision\n\tmade a decision\nprendre une décision\n");
    bed.ctx().settings.Basewrd2_on = false;
    bed.ctx().settings.Basewrd3_on = false;
    bed.ctx().settings.hits_per_type = 50;
  }

  // Profiles inputs of the given texts (in.txt, in2.txt, ...) and returns
  // what the hits of `type` cover, as "file:line:text".
  std::vector<std::string> hits_of(const std::vector<std::string>& texts, const std::string& type) {
    std::vector<std::string> names;
    for (size_t i = 0; i < texts.size(); ++i) {
      names.push_back(i == 0 ? "in.txt" : "in" + std::to_string(i + 1) + ".txt");
      bed.dir.write(names.back(), texts[i]);
    }
    EXPECT_TRUE(bed.run(names));
    const RunHits& hits = bed.ctx().hits;
    std::vector<std::string> out;
    for (const Hit& hit : hits_of_type(bed.ctx(), type)) {
      // A hit's begin and end are offsets into the text as the reader returns it, so the file is
      // read again with the same text settings before the piece is cut out. The end is exclusive.
      const std::string text = read_text(hits.files()[static_cast<size_t>(hit.file)], bed.ctx().settings.text).text;
      // The directory's path ends in a separator, so cutting its length off leaves the bare file
      // name.
      const std::string file = hits.files()[static_cast<size_t>(hit.file)].substr(bed.dir.path().size());
      out.push_back(file + ":" + std::to_string(hit.line) + ":" +
                    text.substr(static_cast<size_t>(hit.begin), static_cast<size_t>(hit.end - hit.begin)));
    }
    return out;
  }

  test::ProfileBed bed;
};

struct PlaceCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string text;
  bool unicode;
  std::string type;
  std::vector<std::string> expected;
};

class HitPlaceTest : public RunHitsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(HitPlaceTest, CoversTheOccurrenceInTheFileAsRead) {
  const PlaceCase& c = GetParam();
  // Must be set before hits_of(), which uses it both for the run and for reading the text back.
  bed.ctx().settings.text.unicode = c.unicode;
  EXPECT_EQ(hits_of({c.text}, c.type), c.expected);
}

// The expected pieces keep the input's own capitals, repeated blanks and combining marks, not the
// list's spelling. Blank lines count towards the line number. The literals are split after \x81
// because the C of CISION is a hexadecimal digit and would otherwise be read as part of the
// escape.
const PlaceCase kPlaceCases[] = {
    {"LineStartAndEnd", "Make a decision now\nso we make a decision\n", false, "make a decision",
     {"in.txt:1:Make a decision", "in.txt:2:make a decision"}},
    {"NoLineEndAtTheEnd", "x\nwe MADE a decision", false, "made a decision", {"in.txt:2:MADE a decision"}},
    {"CrLfLines", "one\r\n\r\nmake a decision\r\nthen make  a   decision, again\r\n", false, "make a decision",
     {"in.txt:3:make a decision", "in.txt:4:make  a   decision"}},
    {"SeveralInALine", "make a decision, made a decision and make a decision.", false, "make a decision",
     {"in.txt:1:make a decision", "in.txt:1:make a decision"}},
    {"AfterACombiningMark", "Ame\xCC\x81lie: make a decision", true, "make a decision",
     {"in.txt:1:make a decision"}},
    {"UnicodeCaseAndMarks", "x\nIl faut PRENDRE UNE DE\xCC\x81" "CISION vite\n", true, "prendre une décision",
     {"in.txt:2:PRENDRE UNE DE\xCC\x81" "CISION"}},
    {"WithABom", "\xEF\xBB\xBFmake a decision", true, "make a decision", {"in.txt:1:make a decision"}},
};
INSTANTIATE_TEST_SUITE_P(Places, HitPlaceTest, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RunHitsTest, KeepsTheFirstHitsOfATypeInFileAndLineOrder) {
  bed.ctx().settings.hits_per_type = 3;
  bed.ctx().settings.threads = 2;
  std::string big;  // more lines than one scanning job takes
  for (int i = 0; i < 3000; ++i) big += i == 2500 ? "make a decision\n" : "nothing here\n";
  const auto hits = hits_of({"a\nmake a decision\n", big, "make a decision twice: make a decision\n"},
                            "make a decision");
  // One hit each from the first two files leaves room for one more, so the second occurrence in
  // the third file is dropped. Two threads must not change which hits are kept.
  EXPECT_EQ(hits, (std::vector<std::string>{"in.txt:2:make a decision", "in2.txt:2501:make a decision",
                                            "in3.txt:1:make a decision"}));
  // The cap bounds the hits, not the counts.
  EXPECT_EQ(bed.ctx().figures.types.at(0).frequency, 4);
}

TEST_F(RunHitsTest, EachTypeHasItsOwnShare) {
  // Each type occurs three times in the text, so both reach the limit of 2 and lose their last
  // hit, without either using up the other's share.
  bed.ctx().settings.hits_per_type = 2;
  const std::vector<std::string> text = {"made a decision, make a decision\nmake a decision; made a decision\n"
                                         "made a decision\nmake a decision\n"};
  EXPECT_EQ(hits_of(text, "make a decision"),
            (std::vector<std::string>{"in.txt:1:make a decision", "in.txt:2:make a decision"}));
  // The second call profiles the same text again and still expects two hits, so each run has to
  // start with none.
  EXPECT_EQ(hits_of(text, "made a decision"),
            (std::vector<std::string>{"in.txt:1:made a decision", "in.txt:2:made a decision"}));
}

TEST_F(RunHitsTest, NoneKeptWhenOff) {
  bed.ctx().settings.hits_per_type = 0;
  EXPECT_TRUE(hits_of({"make a decision\n"}, "make a decision").empty());
  // With hits off, the input files' names are not kept either.
  EXPECT_TRUE(bed.ctx().hits.files().empty());
}

// The front end's reader of a report runs once a report, with the figures and
// hits whole, and its failure fails the run.
TEST_F(RunHitsTest, ReportReaderSeesEachReportsWholeFigures) {
  std::vector<size_t> types, hits;
  // The reader stays set for later runs, so the batch run below adds to the same vectors; this is
  // why the type counts are cleared first.
  bed.engine.set_report_reader([&](const RunContext& ctx) {
    types.push_back(ctx.figures.types.size());
    hits.push_back(hits_of_type(ctx, "make a decision").size());
  });
  hits_of({"make a decision\n", "made a decision\nmake a decision\n"}, "make a decision");
  EXPECT_EQ(types, (std::vector<size_t>{2}));
  EXPECT_EQ(hits, (std::vector<size_t>{2}));
  // Batch mode: a report a file.
  types.clear();
  bed.ctx().settings.BatchFiles = true;
  hits_of({"make a decision\n", "made a decision\nmake a decision\n"}, "make a decision");
  // Each batch report sees only its own file: one type in the first, both in the second.
  EXPECT_EQ(types, (std::vector<size_t>{1, 2}));

  bed.ctx().settings.BatchFiles = false;
  bed.engine.set_report_reader([](const RunContext&) { throw std::runtime_error("reader failed"); });
  // The file in.txt is still there from the earlier calls. The exception must come out of run()
  // itself.
  EXPECT_THROW(bed.run({"in.txt"}), std::runtime_error);
}

}  // namespace
}  // namespace brixtel
