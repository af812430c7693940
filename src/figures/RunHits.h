// Where a run's collocations occurred: for each type found, its first
// occurrences in file and line order, at most a set number a type, so that
// memory stays bounded on any corpus. Kept by the file scan when
// RunSettings::hits_per_type is set; read by the concordance and the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brixtel {

// One occurrence: its input file (an index into RunHits::files()), its line
// (from 1) and its bytes in the file's text as the run read it (after
// decoding), `begin` to `end`, not included.
struct Hit {
  int32_t file = 0;
  int32_t line = 0;
  int64_t begin = 0;
  int64_t end = 0;
};

class RunHits {
 public:
  // Empties the hits for a new run that keeps at most `per_type` a type
  // (0: none kept).
  void reset(size_t per_type);

  bool keeping() const { return per_type_ > 0; }
  size_t per_type() const { return per_type_; }

  // Adds the next input file of the run and returns its index.
  int32_t add_file(const std::string& path);
  const std::vector<std::string>& files() const { return files_; }

  // Whether a type's `occurrence`-th occurrence in the run (from 1) is one of
  // those kept: checked before anything is made for it.
  bool wanted(int64_t occurrence) const {
    return occurrence >= 1 && static_cast<uint64_t>(occurrence) <= per_type_;
  }
  // Keeps `hit`, a wanted occurrence of the type `text`. `number`: a number
  // from 0 that stands for the type for the whole run (its node in the type
  // trees), by which its hits are put together; `first`: whether this is the
  // type's first occurrence. REQUIRES: occurrences come in file and line
  // order.
  void keep(int32_t number, std::string_view text, bool first, const Hit& hit);

  // Puts the hits together by type; of() reads them after it. Called once a
  // run's files are scanned, and once only: hits come in scan order, and are
  // grouped at the end rather than kept apart as they come.
  void group();

  // The hits of `type`, in file and line order; empty for a type never
  // found. REQUIRES: group().
  std::span<const Hit> of(std::string_view type) const;

 private:
  struct Kept {
    int32_t number;
    Hit hit;
  };
  struct Named {
    int32_t number;
    size_t text_at;  // in texts_
    size_t text_size;
  };
  struct Range {
    size_t begin;
    size_t end;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  size_t per_type_ = 0;
  std::vector<std::string> files_;
  std::vector<Kept> kept_;   // in scan order, not yet grouped
  std::vector<Named> named_;  // each type with hits, once
  std::string texts_;         // the texts of named_, one after another
  std::vector<Hit> grouped_;  // by type, each in scan order
  std::unordered_map<std::string_view, Range, TextHash, std::equal_to<>> by_type_;  // views into texts_
};

}  // namespace brixtel
