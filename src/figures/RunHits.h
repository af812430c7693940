// Where a run's collocations occurred: for each type found, its first
// occurrences in file and line order, at most a set number a type, so that
// memory stays bounded on any corpus. Kept by the file scan when
// RunSettings::hits_per_type is set; read by the concordance and the window.
// A type's hits are found by its node in the type trees, which its figures
// carry (TypeFigures::node).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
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
  // Keeps `hit`, a wanted occurrence of the type whose node is `node`.
  // REQUIRES: occurrences come in file and line order.
  void keep(int32_t node, const Hit& hit) { kept_.push_back(Kept{node, hit}); }

  // Puts the hits together by type; of() reads them after it. Called once a
  // run's files are scanned: hits come in scan order, and are grouped once at
  // the end rather than kept apart as they come.
  void group();

  // The hits of the type whose node is `node`, in file and line order; empty
  // for a type never found. REQUIRES: group() since the last keep().
  std::span<const Hit> of(int32_t node) const;

 private:
  struct Kept {
    int32_t node;
    Hit hit;
  };

  size_t per_type_ = 0;
  std::vector<std::string> files_;
  std::deque<Kept> kept_;      // in scan order, not yet grouped; grows without copying
  std::vector<Hit> grouped_;   // by node, each node's in scan order
  std::vector<size_t> starts_;  // node n's hits: grouped_[starts_[n]] to grouped_[starts_[n + 1]]
};

}  // namespace brixtel
