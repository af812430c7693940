#include "core/ResultNames.h"

#include <gtest/gtest.h>

namespace brixtel {
namespace {

struct NameCase {
  const char* given;
  const char* save_name;
  const char* batch_name;
};

class ResultNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResultNamesTest, SaveRuleAndBatchName) {
  EXPECT_EQ(save_result_name(GetParam().given), GetParam().save_name);
  EXPECT_EQ(batch_result_name(GetParam().given), GetParam().batch_name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ResultNamesTest,
    ::testing::Values(
        NameCase{"report", "report_collo.txt", "report_collo.txt"},
        NameCase{"/data/essay1.txt", "/data/essay1_collo.txt", "/data/essay1_collo.txt"},
        NameCase{"x_collo.txt", "x_collo.txt", "x_collo_collo.txt"},
        NameCase{"x_collo", "x_collo.txt", "x_collo_collo.txt"},
        NameCase{"a.b.doc", "a_collo.b_collo.txt", "a_collo.b_collo.txt"},
        // Dots of the folder part are no extension and are never marked.
        NameCase{"my.dir/notes", "my.dir/notes_collo.txt", "my.dir/notes_collo.txt"},
        // "_collo." anywhere, the folder part included, keeps the candidate.
        NameCase{"out_collo.d/run", "out_collo.d/run.txt", "out_collo.d/run_collo.txt"},
        NameCase{"Report.TXT", "Report_collo.txt", "Report_collo.txt"}));

}  // namespace
}  // namespace brixtel
