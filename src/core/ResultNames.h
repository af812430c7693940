// Names of result files: the Save command's rule for a name chosen by the
// user, and the name batch mode makes from an input file's name. Shared by the
// window, the command line and the run driver. "/" separates folders; the
// extension starts at the last "." of the file-name part.
#pragma once

#include <string>

namespace brixtel {

// The Save command's candidate: the extension replaced by ".txt" (or ".txt"
// added), then, unless "_collo." occurs anywhere in it, every "." of the
// file-name part replaced by "_collo.". "report" gives "report_collo.txt";
// "x_collo.txt" stays as it is.
std::string save_result_name(const std::string& chosen);

// Batch mode's result name for an input file: the extension replaced by ".txt",
// then every "." of the file-name part replaced by "_collo.".
// "corpus/a.b.doc" gives "corpus/a_collo.b_collo.txt".
std::string batch_result_name(const std::string& input);

}  // namespace brixtel
