// Where a run's collocations occurred: for each type found, its first
// occurrences in file and line order, at most a set number a type, so that
// memory stays bounded on any corpus. Kept by the file scan when
// RunSettings::hits_per_type is set; read by the concordance and the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

  // Keeps the hit `make_hit()` returns when it is one of the first
  // per_type() of `type`. `number`: a number from 0 that stands for the type
  // for the whole run (its node in the type trees), by which its hits are
  // found again without looking its text up; `occurrence`: the type's
  // occurrences so far in the run, this one included. An occurrence past the
  // share costs nothing more; make_hit is called only for a hit that is
  // kept. REQUIRES: occurrences come in file and line order.
  template <class MakeHit>
  void keep(int32_t number, int32_t occurrence, std::string_view type, MakeHit&& make_hit) {
    if (occurrence < 1 || static_cast<size_t>(occurrence) > per_type_) return;
    hits_of(number, type).push_back(make_hit());
  }

  // The hits kept of `type`, in file and line order; empty for a type never found.
  const std::vector<Hit>& of(std::string_view type) const;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  // The hits kept of type `number`, `type`, made empty when it has none yet.
  std::vector<Hit>& hits_of(int32_t number, std::string_view type);

  size_t per_type_ = 0;
  std::vector<std::string> files_;
  // Node-based: the lists stay where they are as the map grows.
  std::unordered_map<std::string, std::vector<Hit>, TextHash, std::equal_to<>> by_type_;
  std::vector<std::vector<Hit>*> by_number_;  // null for a number with no hits yet
};

}  // namespace brixtel
