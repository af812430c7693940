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

  // Keeps the hit `make_hit()` returns unless `type` has its share already,
  // with one look-up of `type`; make_hit is called only for a hit that is
  // kept. REQUIRES: hits come in file and line order.
  template <class MakeHit>
  void keep(std::string_view type, MakeHit&& make_hit) {
    if (per_type_ == 0) return;
    std::vector<Hit>& kept = hits_of(type);
    if (kept.size() < per_type_) kept.push_back(make_hit());
  }

  // The hits kept of `type`, in file and line order; empty for a type never found.
  const std::vector<Hit>& of(std::string_view type) const;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  // The hits kept of `type`, made empty when it has none yet.
  std::vector<Hit>& hits_of(std::string_view type);

  size_t per_type_ = 0;
  std::vector<std::string> files_;
  std::unordered_map<std::string, std::vector<Hit>, TextHash, std::equal_to<>> by_type_;
};

}  // namespace brixtel
