// Where a forms source finds its data: a folder of that name beside the
// program, as the Windows package ships WordNet's files, else where the
// system's packages install it.
#pragma once

#include <string>

namespace brixtel {

// The folder `name` beside the running program when it exists or when there
// is no installed one (`installed` is ""), else `installed`.
std::string data_folder(const std::string& name, const std::string& installed);

}  // namespace brixtel
