#include "forms/FormsSource.h"

#include <filesystem>

#include "forms/EnglishForms.h"
#include "forms/HunspellForms.h"
#include "forms/LemmaList.h"
#include "io/IoError.h"
#include "io/PathText.h"

namespace brixtel {

OpenedForms open_forms(const std::string& source, const ListText& text) {
  OpenedForms opened;
  if (source == "en") {
    const std::string folder = EnglishForms::default_folder();
    if (!std::filesystem::exists(fs_path(folder) / "verb.exc"))
      throw IoError("read", folder + "/verb.exc",
                    "English forms need WordNet's data (Debian: apt-get install wordnet-base; elsewhere a "
                    "wordnet folder beside the program)");
    opened.forms = std::make_unique<EnglishForms>(folder);
    return opened;
  }
  // A language code names a Hunspell dictionary, unless a file of that name is meant.
  if (HunspellForms::language_code(source) && !std::filesystem::is_regular_file(fs_path(source))) {
    opened.forms = std::make_unique<HunspellForms>(source);
    return opened;
  }
  if (!std::filesystem::is_regular_file(fs_path(source)))
    throw IoError("read", source, "no such lemma list file, and not \"en\" or a language code such as \"de\"");
  std::vector<std::string> lines = text.read_lines(source);
  for (std::string& line : lines) line = text.lower(line);
  auto list = std::make_unique<LemmaList>(lines);
  for (const size_t line : list->bad_lines())
    opened.notes.push_back("Lemma list " + source + ", line " + std::to_string(line) +
                           ": neither \"lemma -> form, form\" nor \"form<TAB>lemma\"; skipped");
  opened.forms = std::move(list);
  return opened;
}

}  // namespace brixtel
