// What the fuzz targets share: a scratch folder made once per process (and
// removed at its end) holding the fixed files of a target, a host that drops
// everything, and an engine over that folder whose set-up prepares a scan.
// Its scratch files stay for the life of the process.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "core/Host.h"

namespace brixtel::fuzz {

class NullHost : public Host {
 public:
  int add_log_line(std::string_view) override { return ++lines_ - 1; }
  std::string log_line(int) const override { return {}; }
  void set_log_line(int, std::string_view) override {}
  int log_line_count() const override { return lines_; }
  void set_progress(int) override {}
  bool ask_ok_cancel(std::string_view) override { return false; }
  void show_message(std::string_view) override {}
  std::vector<std::string> file_list() const override { return files_; }
  void set_file_list(const std::vector<std::string>& lines) override { files_ = lines; }
  void add_result_name(std::string_view) override {}

 private:
  int lines_ = 0;
  std::vector<std::string> files_;
};

// Three small lists and a short text, for targets that vary something else.
inline const char* const kList1 = "make a decision\t4\r\n\tmade a decision\t2\r\n# a comment\r\ntake part 3\r\n";
inline const char* const kList2 = "12\tlook up 5\r\n\t\tlooked up 1\r\n*looking up\r\n";
inline const char* const kList3 = "by the way\r\n in fact 2\r\n";
inline const char* const kText =
    "They make a decision. We made a decision; she looked up, took part and by the way in fact <b>look</b> up!\r\n"
    "Take part 2 times: MAKE A DECISION\rby the way\n";

class FuzzBed {
 public:
  FuzzBed() : dir_(make_dir()), engine_(host_, dir_, dir_) {}
  ~FuzzBed() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string file(const std::string& name) const { return dir_ + name; }
  void write(const std::string& name, const uint8_t* data, size_t size) const {
    std::ofstream(file(name), std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                      static_cast<std::streamsize>(size));
  }
  void write(const std::string& name, const std::string& text) const {
    write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }

  // Writes kList1 to kList3 as BaseCollo1.txt to BaseCollo3.txt.
  void write_lists() const {
    write("BaseCollo1.txt", kList1);
    write("BaseCollo2.txt", kList2);
    write("BaseCollo3.txt", kList3);
  }

  Engine& engine() { return engine_; }
  RunContext& ctx() { return engine_.context(); }

 private:
  static std::string make_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brixtel-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern + "/";
  }

  std::string dir_;
  NullHost host_;
  Engine engine_;
};

// The run state of a profiling run's start. The first call is the driver's
// SETUPRUN; later ones empty the trees, the counters and the store (by its
// record count: its cache block stays) and rebuild the class table, since a
// new cache block per input, as SETUPRUN allocates, would take most of the
// fuzzing time. ABORT is never set here, as every active list is present.
inline void start_run(FuzzBed& bed) {
  RunContext& ctx = bed.ctx();
  if (!ctx.store.file_open()) {
    bed.engine().SETUPRUN();
  } else {
    ctx.trees.reset();
    ctx.state.COUNTERS = COUNTERS_REC{};
    ctx.store.SIZEOFTREE = 0;
    CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, ctx.settings.dialect);
  }
  ctx.state.G_FILENUM = 1;
}

}  // namespace brixtel::fuzz
