// The forms source a run or tool names: "en" for English (WordNet's
// exceptions and the regular rules), another language code ("de", "fr") for
// an installed Hunspell dictionary, or the path of a lemma list file, read
// as list text is (encoding, Unicode setting, lower-casing).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scan/WordForms.h"
#include "tools/ListText.h"

namespace brixtel {

struct OpenedForms {
  std::unique_ptr<WordForms> forms;
  std::vector<std::string> notes;  // log lines: bad lines of a lemma list
};

// Throws IoError when the source's files cannot be read, also when the name
// is neither "en" nor an existing file.
OpenedForms open_forms(const std::string& source, const ListText& text);

}  // namespace brixtel
