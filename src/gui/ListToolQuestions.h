// The questions the window asks before a list command that writes files the
// user may not expect: what duplicate removal writes, and a move or copy whose
// filter would read lists that hold no counts.
#pragma once

#include <QString>

namespace brixtel {

// folder: where the three files go (the work folder).
QString dedupe_question(const QString& folder);

// Asked when the lists hold no counts; OK ticks "Update Basecollos" instead.
QString no_counts_question();

}  // namespace brixtel
