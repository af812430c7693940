// Run settings files: what is written reads back as the same run, relative
// names are read against the file's folder, and a line that cannot be read
// is refused with its number rather than run differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/RunRecipe.h"

namespace brixtel {
namespace {

// A name from the root of the system's files: on Windows after a drive.
std::string rooted(const std::string& name) {
#ifdef _WIN32
  // The name must begin with a slash: "C:" before a bare name would mean the drive's current
  // folder, not its root.
  return "C:" + name;
#else
  return name;
#endif
}

// A rooted name as the program joins it with another: Windows writes "\".
std::string joined(const std::string& name) {
  std::string text = rooted(name);
#ifdef _WIN32
  // The slash after the drive is turned as well, so "/x/ref.txt" comes out as "C:\x\ref.txt".
  std::replace(text.begin(), text.end(), '/', '\\');
#endif
  return text;
}

TEST(RunRecipe, WrittenSettingsReadBackAsTheSameRun) {
  RunRecipe recipe;
  recipe.lists_folder = rooted("/lists");
  // Five differs from the 3 that a text without the key gives, so a lost "lists" line would show.
  recipe.lists = 5;
  RunSettings& s = recipe.settings;
  s.Basewrd2_on = false;
  s.sortbyalpha = false;
  s.sortbyrange = true;
  s.Udate_Basewords = true;
  s.Zero_base = true;
  s.Ignore_Angle = true;
  s.save_tables = true;
  s.save_workbook = true;
  s.tables_format = TablesFormat::kCsv;
  s.text = {true, Encoding::kUtf16};
  s.within_sentences = true;
  s.across_lines = true;
  s.forms = rooted("/lemmas/mine.txt");
  s.reference_files = {rooted("/reference/a.txt"), rooted("/reference/more")};
  recipe.result = rooted("/out/a b_collo.txt");
  recipe.inputs = {rooted("/corpus/seminar.txt"), rooted("/corpus/review.txt"), rooted("/corpus/fieldwork.txt")};

  const std::string text = run_recipe_text(recipe);
  // The line ends on both sides pin a whole line, so a longer key or value that only contains this
  // text does not match.
  EXPECT_NE(text.find("\nsort = range\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nlist2 = off\n"), std::string::npos) << text;
  // None of the names lie under this folder. As they are all rooted, reading must leave them as
  // they are and not join them to it.
  const RunRecipe back = read_run_recipe(text, rooted("/elsewhere"));
  // Equal texts cover whatever the writer puts out. A setting it left out would be missing from
  // both texts, so fields are also compared one by one below.
  EXPECT_EQ(run_recipe_text(back), text);
  EXPECT_EQ(back.inputs, recipe.inputs);
  EXPECT_EQ(back.result, recipe.result);
  EXPECT_EQ(back.lists, 5);
  // Three flags share the one key "sort", so reading "range" must leave just that flag set.
  EXPECT_TRUE(back.settings.sortbyrange && !back.settings.sortbyalpha && !back.settings.sortbyfreq);
  EXPECT_TRUE(back.settings.Zero_base && back.settings.text.unicode);
  EXPECT_EQ(back.settings.text.encoding, Encoding::kUtf16);
  EXPECT_EQ(back.settings.tables_format, TablesFormat::kCsv);
  EXPECT_TRUE(back.settings.within_sentences && back.settings.across_lines);
  EXPECT_EQ(back.settings.forms, rooted("/lemmas/mine.txt"));
  EXPECT_EQ(back.settings.reference_files, s.reference_files);
  EXPECT_EQ(read_run_recipe("reference = ref.txt\n", rooted("/x")).settings.reference_files,
            std::vector<std::string>{joined("/x/ref.txt")});
  // "en" is kept as written and "off" gives an empty string, while "mine.txt" is taken as a file
  // name and joined to the folder.
  EXPECT_EQ(read_run_recipe("forms = en\n", rooted("/x")).settings.forms, "en");
  EXPECT_EQ(read_run_recipe("forms = off\n", rooted("/x")).settings.forms, "");
  EXPECT_EQ(read_run_recipe("forms = mine.txt\n", rooted("/x")).settings.forms, joined("/x/mine.txt"));
}

TEST(RunRecipe, KeysLeftOutKeepDefaultsAndRelativeNamesFollowTheFile) {
  // Covers a comment, an empty line, blanks around key and value, none around "=", and CR LF ends.
  // The repeated "input" key adds a file each time, in the order of the lines.
  const RunRecipe recipe = read_run_recipe("# by hand\r\n\r\n  input = texts/b.txt  \r\ninput=" + rooted("/abs/a.txt") +
                                               "\r\nresult = ../out\r\nlists-folder = lists\r\n",
                                           rooted("/study/run"));
  EXPECT_EQ(recipe.inputs, (std::vector<std::string>{joined("/study/run/texts/b.txt"), rooted("/abs/a.txt")}));
  // The ".." is worked out and not kept in the name: from /study/run, "../out" gives /study/out.
  EXPECT_EQ(recipe.result, joined("/study/out"));
  EXPECT_EQ(recipe.lists_folder, joined("/study/run/lists"));
  EXPECT_EQ(recipe.lists, 3);
  // The expected run holds untouched settings, so equal texts show that reading changed no written
  // setting that the file left out.
  EXPECT_EQ(run_recipe_text(RunRecipe{recipe.lists_folder, 3, RunSettings{}, recipe.result, recipe.inputs}),
            run_recipe_text(recipe));
}

TEST(RunRecipe, UnreadableLinesAreRefusedWithTheirNumber) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"sort = alpha\nsortt = freq\n", "line 2: unknown setting sortt"},
      {"list1 = yes\n", "line 1: list1 takes on or off"},
      {"lists = 3x\n", "line 1: lists takes a number from 0 to 256"},
      {"lists = 300\n", "line 1: lists takes a number from 0 to 256"},
      {"\nsort = size\n", "line 2: sort takes alpha, freq, range or none"},
      {"encoding = latin-1\n", "line 1: encoding takes auto, utf-8, utf-16 or windows-1252"},
      {"input\n", "line 1: no \"key = value\""},
      {"input =\n", "line 1: input needs a file name"},
      {"reference =\n", "line 1: reference needs a file or folder name"},
      {"zero = on\n", "zero = on needs update = on"},
  };
  for (const auto& c : cases) {
    try {
      read_run_recipe(c.text, "/");
      // Reached only when the text was read without an exception, which is a failure for each of
      // these cases.
      ADD_FAILURE() << "read: " << c.text;
    } catch (const RunRecipeError& error) {
      EXPECT_EQ(std::string(error.what()), c.error) << c.text;
    }
  }
}

TEST(RunRecipe, TheFileBesideAResultIsNamedAfterIt) {
  // An ending such as ".txt" is replaced, and a name without one gets the new ending added.
  EXPECT_EQ(run_recipe_name("/out/report_collo.txt"), "/out/report_collo.run-settings");
  EXPECT_EQ(run_recipe_name("report_collo"), "report_collo.run-settings");
}

}  // namespace
}  // namespace brixtel
