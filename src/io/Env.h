// The operating system as the file layer uses it: opening files by UTF-8
// name, replacing a file by another in one step, hard links, syncing,
// folder locks, file identity and time stamps, mapped files and memory,
// process ids and the local clock. One implementation for POSIX systems and
// one for Windows; Env::system() is the one this program was built for. The
// rest of io/ (and, through it, the engine) reaches the system only here.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace brixtel {

// What makes a file the file it is, whatever it is named: device and inode
// on POSIX, volume serial number and file index on Windows.
struct FileId {
  uint64_t volume = 0;
  uint64_t index = 0;
  auto operator<=>(const FileId&) const = default;
};

struct FileInfo {
  FileId id;
  bool regular = false;  // a plain file (not a folder, device or pipe)
  int64_t size = 0;
  int64_t modified_ns = 0;  // last write of the content, since 1970 UTC
  int64_t changed_ns = 0;   // last change of content or attributes, since 1970 UTC
};

// A lock held on a folder; dropped when destroyed, or by the system when the
// holder ends however it ends.
class HeldLock {
 public:
  virtual ~HeldLock() = default;
};

// A file whose content is reached through mapped windows.
class MappedFile {
 public:
  virtual ~MappedFile() = default;
  // Sets the bytes [from, to) aside on disk, so that writes through a
  // mapping there cannot meet a full disk. Returns the errno value, 0 on success.
  virtual int reserve(int64_t from, int64_t to) = 0;
  // Maps bytes at offset (a multiple of Env::map_granularity()) for reading
  // and writing; nullptr with errno set on failure.
  virtual unsigned char* map(int64_t offset, size_t bytes) = 0;
  virtual void unmap(unsigned char* base, size_t bytes) = 0;
  // Asks for mapped pages to be made ready for writing: a hint.
  virtual void prefault(unsigned char* at, size_t bytes) = 0;
  // Cuts the file to length and closes it (every window unmapped first).
  // Returns the errno value of the cut (0 when it worked); throws IoError
  // when the close fails.
  virtual int close(int64_t length) = 0;
};

class Env {
 public:
  virtual ~Env() = default;

  // The implementation of the system this program runs on; lives as long as
  // the process.
  static Env& system();

  // A short name of the implementation ("posix", "windows").
  virtual const char* name() const = 0;

  // std::fopen by UTF-8 name; the handle is not inherited by child programs.
  // nullptr with errno set on failure.
  virtual std::FILE* open(const std::string& path, const char* mode) = 0;
  // Creates path as a new empty file; false with errno set (EEXIST when the
  // name is taken).
  virtual bool create_new(const std::string& path) = 0;
  // A file for scratch data that no one else sees and that goes when closed
  // (or when the program ends), made under stem + a few letters of its own;
  // stem becomes that name. nullptr with errno set.
  virtual std::FILE* anonymous_file(std::string& stem) = 0;
  // Why the regular file cannot be opened for reading, "" when it can.
  virtual std::string unreadable_reason(const std::string& path) = 0;

  virtual std::optional<FileInfo> info(const std::string& path) = 0;  // links followed
  virtual std::optional<FileInfo> info(std::FILE* file) = 0;
  // Flushes file's buffer and its content to disk; false with errno set.
  virtual bool sync(std::FILE* file) = 0;
  // Makes the renames in folder survive a crash of the system, where the
  // system needs a call for that; false with errno set.
  virtual bool sync_folder(const std::string& folder) = 0;

  // Where path leads: path, or the file its symbolic links end at.
  virtual std::string link_target(const std::string& path) = 0;
  // Renames from to to, taking the place of to in one step when it exists.
  virtual std::error_code replace(const std::string& from, const std::string& to) = 0;
  // A second name to for the file from; false with errno set (EEXIST when
  // the name is taken).
  virtual bool hard_link(const std::string& from, const std::string& to) = 0;
  // Gives the file to what the system keeps of from beyond its content
  // (POSIX: the mode, and with owner the owner where allowed). false with
  // errno set when the mode cannot be set.
  virtual bool take_attributes(const std::string& from, const std::string& to, bool owner) = 0;

  // An exclusive lock on folder, without waiting: nullptr when another
  // holder (in this process or another) has it. Throws IoError when the
  // folder cannot be opened or locked.
  virtual std::unique_ptr<HeldLock> try_lock_folder(const std::string& folder) = 0;

  // A file created empty (replacing any old one) to be mapped; nullptr with
  // errno set.
  virtual std::unique_ptr<MappedFile> create_mapped(const std::string& path) = 0;
  // Offsets of mapped windows are multiples of this.
  virtual size_t map_granularity() = 0;
  // bytes of zero-filled memory in pages of their own (huge pages where
  // offered); nullptr when there is none.
  virtual void* map_memory(size_t bytes) = 0;
  virtual void unmap_memory(void* memory, size_t bytes) = 0;

  // The processors this thread may run on (its affinity mask); 0 when the
  // system does not tell.
  virtual unsigned processors_allowed() = 0;

  virtual int process_id() = 0;
  // Whether a process of that id runs (or cannot be told apart from one
  // that does: a process of another user counts as running).
  virtual bool process_running(int pid) = 0;

  // The program's arguments after its name, as UTF-8 (on Windows read from
  // the wide command line, which argv holds only in the system's code page).
  virtual std::vector<std::string> arguments(int argc, char** argv) = 0;
  // The folder of the running program's file, as UTF-8; "" when the system
  // does not tell.
  virtual std::string program_folder() = 0;
  // Whether the standard error stream is a terminal (a console).
  virtual bool error_stream_is_terminal() = 0;

  // The local calendar time of t.
  virtual std::tm local_time(std::time_t t) = 0;
};

}  // namespace brixtel
