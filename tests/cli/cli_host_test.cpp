// The console host: pane lines reach standard output exactly as the pane
// holds them, and only once they can no longer change.
#include "cli/CliHost.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "core/MessageLog.h"

namespace brixtel::cli {
namespace {

class CliHostTest : public ::testing::Test {
 protected:
  std::ostringstream out;
  std::ostringstream err;
  CliIo io{out, err, false};
  CliHost host{io, false};
  std::optional<TextWriter> no_result_file;
  MessageLog log{host, no_result_file};
};

TEST_F(CliHostTest, ContinuedMessageIsPrintedWhole) {
  log.WRITE_MSG("Reading list", "", 0);
  log.add_pane_line("Start....");
  EXPECT_EQ(out.str(), "");  // the message line may still be continued

  log.WRITE_MSG("done", "", -1);
  log.WRITE_MSG("next", "ERROR", 1);
  EXPECT_EQ(out.str(), " Reading list done\nStart....\nERROR next\n");

  log.WRITE_MSG("more", "", -1);  // continues the blank line after "next"
  host.finish();
  EXPECT_EQ(out.str(), " Reading list done\nStart....\nERROR next\n  more\n");
  // Error lines reach standard error as well, as they are added.
  EXPECT_EQ(err.str(), "ERROR next\n");
}

TEST_F(CliHostTest, BoxesAndQuestionsGoToStandardError) {
  host.show_message("No save file selected, cannot run");
  EXPECT_FALSE(host.ask_ok_cancel("The file BaseCollo2.txt\rseems to be called: b\rWould you like me to fix this?"));
  EXPECT_EQ(err.str(),
            "No save file selected, cannot run\n"
            "The file BaseCollo2.txt\nseems to be called: b\nWould you like me to fix this? [Cancel]\n");
  EXPECT_EQ(out.str(), "");

  CliHost agreeing(io, true);
  EXPECT_TRUE(agreeing.ask_ok_cancel("Fix?"));
}

TEST_F(CliHostTest, ProgressBarOnlyOnATerminal) {
  host.set_progress(50);
  EXPECT_EQ(err.str(), "");

  CliIo terminal{out, err, true};
  CliHost drawing(terminal, false);
  drawing.set_progress(50);
  EXPECT_NE(err.str().find("] 50%"), std::string::npos);
  drawing.finish();
  EXPECT_EQ(err.str().back(), '\r');  // the bar is wiped before the program ends
}

}  // namespace
}  // namespace brixtel::cli
