// The question the window asks before a move: what a dry run of it found,
// list by list, and whether to go on.
#pragma once

#include <QString>
#include <vector>

#include "tools/CopyHeadWords.h"

namespace brixtel {

// target: the name of the target list as the dialog gives it.
QString move_question(const QString& target, const std::vector<copy_head_words::ListMoveFigures>& figures);

}  // namespace brixtel
