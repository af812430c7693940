// What the window says and shows about a file list with missing or doubled
// names before a run: the text of its question and the marks in the list.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "engine/InputCheck.h"


namespace brixtel {

class FileListPane;

// "2 files not found: a, b; 1 file listed twice: c" (at most a few names of
// each, then "and N more"); empty for a clean check.
QString input_problems_text(const InputCheck& check);

// Marks each row of the list that is one of names; an empty names clears the
// marks. The marks go when the list changes.
void mark_lines(FileListPane& list, const std::vector<std::string>& names);

}  // namespace brixtel
