#include "forms/HunspellForms.h"

#include <hunspell/hunspell.hxx>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <filesystem>

#include "forms/DataFolder.h"
#include "io/IoError.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

bool utf8_named(const std::string& encoding) { return encoding == "UTF-8" || encoding == "utf-8"; }

std::string converted(const std::string& text, const char* to, const char* from) {
  UErrorCode status = U_ZERO_ERROR;
  std::string out(text.size() * 4 + 4, '\0');
  const int32_t length = ucnv_convert(to, from, out.data(), static_cast<int32_t>(out.size()), text.data(),
                                      static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<size_t>(length));
  return out;
}

std::string lower(const std::string& utf8) {
  std::string out;
  icu::UnicodeString::fromUTF8(utf8).toLower().toUTF8String(out);
  return out;
}

std::string capitalised(std::string_view utf8) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  if (text.isEmpty()) return {};
  const int32_t first = text.moveIndex32(0, 1);
  icu::UnicodeString head(text, 0, first);
  head.toUpper();
  text.replace(0, first, head);
  std::string out;
  text.toUTF8String(out);
  return out;
}

void add_once(std::vector<std::string>& out, const std::string& form, std::string_view word) {
  if (!form.empty() && form != word && std::find(out.begin(), out.end(), form) == out.end()) out.push_back(form);
}

// The affix file of language in folder: language_REGION.aff, the region the
// language's own first (de_DE before de_AT), else any language_*.aff.
std::filesystem::path affix_file(const std::string& language, const std::string& folder) {
  const std::filesystem::path dir = fs_path(folder);
  std::string region = language;
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const std::string& name : {language + ".aff", language + "_" + region + ".aff"})
    if (std::filesystem::exists(dir / fs_path(name))) return dir / fs_path(name);
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    if (entry.path().extension() == ".aff" && path_text(entry.path().filename()).rfind(language + "_", 0) == 0)
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found.empty() ? std::filesystem::path() : found.front();
}

}  // namespace

std::string HunspellForms::default_folder() { return data_folder("hunspell", "/usr/share/hunspell"); }

bool HunspellForms::language_code(const std::string& name) {
  const auto letters = [&](size_t from, size_t to) {
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from), name.begin() + static_cast<std::ptrdiff_t>(to),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  };
  const size_t bar = name.find('_');
  const size_t language = bar == std::string::npos ? name.size() : bar;
  if (language < 2 || language > 3 || !letters(0, language)) return false;
  return bar == std::string::npos || (name.size() - bar - 1 == 2 && letters(bar + 1, name.size()));
}

HunspellForms::HunspellForms(const std::string& language, const std::string& folder) {
  const std::filesystem::path affixes = affix_file(language, folder);
  std::filesystem::path words = affixes;
  words.replace_extension(".dic");
  if (affixes.empty() || !std::filesystem::exists(words)) {
    std::string package = language;
    for (char& c : package) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    throw IoError("read", folder + "/" + language + "_*.aff",
                  "no Hunspell dictionary for \"" + language + "\" is installed (Debian: apt-get install hunspell-" +
                      package + ", or the package of its region such as hunspell-de-de)");
  }
  speller_ = std::make_unique<Hunspell>(path_text(affixes).c_str(), path_text(words).c_str());
  encoding_ = speller_->get_dict_encoding();
}

HunspellForms::~HunspellForms() = default;

std::string HunspellForms::to_dictionary(std::string_view utf8) const {
  return utf8_named(encoding_) ? std::string(utf8) : converted(std::string(utf8), encoding_.c_str(), "UTF-8");
}

std::string HunspellForms::from_dictionary(const std::string& text) const {
  return utf8_named(encoding_) ? text : converted(text, "UTF-8", encoding_.c_str());
}

std::vector<std::string> HunspellForms::forms_of(std::string_view word) const {
  std::vector<std::string> out;
  // The word as written and as a noun is listed; each stem it has, and the
  // words that stem makes with a suffix.
  for (const std::string& spelling : {std::string(word), capitalised(word)}) {
    const std::string looked_up = to_dictionary(spelling);
    if (looked_up.empty() || !speller_->spell(looked_up)) continue;
    std::vector<std::string> stems = speller_->stem(looked_up);
    if (std::find(stems.begin(), stems.end(), looked_up) == stems.end()) stems.push_back(looked_up);
    for (const std::string& stem : stems) {
      add_once(out, lower(from_dictionary(stem)), word);
      for (const std::string& form : speller_->suffix_suggest(stem)) {
        // A trailing hyphen marks a word to be compounded, not a form.
        if (form.empty() || form.back() == '-') continue;
        add_once(out, lower(from_dictionary(form)), word);
      }
    }
  }
  return out;
}

}  // namespace brixtel
