// The questions the window asks before a list command that writes files the
// user may not expect: what duplicate removal writes, and a move or copy whose
// filter would read lists that hold no counts.
#pragma once

#include <QString>
#include <vector>

#include "forms/ListForms.h"

namespace brixtel {

// folder: where the three files go (the work folder).
QString dedupe_question(const QString& folder);

// Asked when the lists hold no counts; OK ticks "Update Basecollos" instead.
QString no_counts_question();

// After the dry run of adding inflected forms: what each list would gain;
// found_in: only the forms in the files to process were kept.
QString forms_question(const std::vector<ListFormsFigures>& figures, bool found_in);

}  // namespace brixtel
