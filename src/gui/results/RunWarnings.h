// What a run warned of, shown beside its summary in the "Results" tab: the
// warnings it logged (a binary input, list entries that can never be found)
// and the inputs with invalid byte sequences.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "figures/RunFigures.h"

namespace brixtel {

// logged: the run's warning lines without "WARNING ".
QStringList run_warnings(const std::vector<FileFigures>& files, const std::vector<std::string>& logged);

}  // namespace brixtel
