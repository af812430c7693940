// Counts keys (byte strings), input file by input file, in bounded memory:
// tallies are kept in a table of fixed budget, written out as a sorted run
// when it is full (CountRuns), and merged at the end. The caller hashes the
// keys, so that a key met many times is hashed once where it is made. A
// short key is held in its slot of the table, so that counting it again
// touches one place in memory, which prefetch() fetches ahead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/StopRequest.h"
#include "ngrams/CountRuns.h"

namespace brixtel {

class KeyCounter {
 public:
  // Tallies of at most about `memory_bytes` (what sorting them for a run
  // takes included); runs go to scratch files in `folder`; the merges of runs
  // look at `stop`, when given (see CountRuns).
  KeyCounter(size_t memory_bytes, std::string folder, const StopRequest* stop = nullptr);

  // The keys from here on are of input file `file`. REQUIRES: files come in
  // increasing order.
  void start_file(int32_t file) { file_ = file; }
  // One more of key in the current file. `hash`: the same for equal keys,
  // its bits well mixed. Throws IoError, StopReached.
  void add(std::string_view key, uint64_t hash);

  // Where add(key, hash) will look; asked a little ahead, the slot is in the
  // cache by then.
  void prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[static_cast<size_t>(hash) & (slots_.size() - 1)]); }

  // Every key counted, in key order (bytes compared unsigned), with its
  // counts by file in file order. Once only. Throws IoError, StopReached.
  void merge(const CountRuns::KeySink& sink);

  // Runs written so far.
  size_t runs() const { return runs_.runs(); }

 private:
  static constexpr size_t kShortKey = 24;
  static constexpr int32_t kEmpty = -1;
  struct Tally {
    uint64_t hash = 0;
    int64_t count = 0;     // in `file`
    int32_t file = kEmpty;  // the file counted last; kEmpty for an empty slot
    uint32_t length = 0;
    // A short key's bytes, 0 after its end; a longer one's offset in long_keys_.
    std::array<uint64_t, kShortKey / 8> key{};
  };
  // A tally's count of a file before its last.
  struct Earlier {
    uint32_t slot;
    int32_t file;
    int64_t count;
  };
  using Packed = std::array<uint64_t, kShortKey / 8>;
  static_assert(kShortKey == 3 * sizeof(uint64_t), "holds() compares three words");

  std::string_view key_of(const Tally& tally) const;
  bool holds(const Tally& tally, std::string_view key, const Packed& packed) const;
  // The bytes taken with `more_tallies` more tallies, `more_key_bytes` more
  // bytes of long keys and `more_earlier` more earlier counts.
  size_t memory_after(size_t more_tallies, size_t more_key_bytes, size_t more_earlier) const;
  void grow();
  // Every tally in key order, with its counts by file in file order.
  void sorted(const CountRuns::KeySink& sink) const;
  void clear_tallies();
  // Writes the tallies as a run and starts afresh.
  void spill();

  const size_t memory_bytes_;
  int32_t file_ = 0;
  std::vector<Tally> slots_;  // open addressing by hash, at most half in use
  size_t used_ = 0;
  std::vector<Earlier> earlier_;
  std::string long_keys_;
  CountRuns runs_;
};

}  // namespace brixtel
