// The system seam on Linux and other POSIX systems.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "io/Env.h"
#include "io/IoError.h"
#include "io/PathText.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

FileInfo info_of(const struct stat& st) {
  FileInfo info;
  // Inode numbers repeat from one file system to the next, so the device number is needed to tell
  // two files apart.
  info.id = FileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
  info.regular = S_ISREG(st.st_mode);
  info.size = static_cast<int64_t>(st.st_size);
  // The seconds are widened to 64 bits before the multiplication, so a narrower time_t cannot
  // overflow: 2 s and 5 ns give 2000000005.
  info.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  info.changed_ns = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return info;
}

class FolderHandle final : public HeldLock {
 public:
  explicit FolderHandle(int fd) : fd_(fd) {}
  ~FolderHandle() override { ::close(fd_); }  // closing the only handle drops the lock
  // A copy would close the same descriptor twice, and the first close would end the lock early.
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;

 private:
  int fd_;
};

// Owns the descriptor until close or destruction. Mappings stay with the caller, who has to unmap
// each one: the destructor does not.
class PosixMappedFile final : public MappedFile {
 public:
  PosixMappedFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixMappedFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixMappedFile(const PosixMappedFile&) = delete;
  PosixMappedFile& operator=(const PosixMappedFile&) = delete;

  int reserve(int64_t from, int64_t to) override {
    // posix_fallocate takes a length, not an end, and returns the error number instead of setting
    // errno. RecordFile::map_window passes that number to strerror.
    return ::posix_fallocate(fd_, static_cast<off_t>(from), static_cast<off_t>(to - from));
  }
  unsigned char* map(int64_t offset, size_t bytes) override {
    // MAP_SHARED carries writes through to the file. The offset must be a multiple of the page
    // size, which RecordFile gets by building its windows from map_granularity.
    void* base = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, static_cast<off_t>(offset));
    return base == MAP_FAILED ? nullptr : static_cast<unsigned char*>(base);
  }
  void unmap(unsigned char* base, size_t bytes) override { ::munmap(base, bytes); }
  void prefault([[maybe_unused]] unsigned char* at, [[maybe_unused]] size_t bytes) override {
#ifdef MADV_POPULATE_WRITE
    // A hint: where it fails, the pages come in one fault at a time.
    ::madvise(at, bytes, MADV_POPULATE_WRITE);
#endif
  }
  int close(int64_t length) override {
    const int fd = fd_;
    // Given up before any step can fail, so the destructor does not close the descriptor a second
    // time, even after the throw below.
    fd_ = -1;
    // A negative length leaves the file's size alone. errno is read here because the close below
    // may change it; the descriptor is closed even when the cut fails.
    const int cut_error = length < 0 || ::ftruncate(fd, static_cast<off_t>(length)) == 0 ? 0 : errno;
    if (::close(fd) != 0) throw IoError::from_errno("cannot close", path_);
    return cut_error;
  }

 private:
  int fd_;
  std::string path_;
};

class PosixEnv final : public Env {
 public:
  const char* name() const override { return "posix"; }

  std::FILE* open(const std::string& path, const char* mode) override {
    // With glibc, "e" opens the file close-on-exec, so programs started later do not inherit it:
    // "rb" becomes "rbe".
    return std::fopen(path.c_str(), (std::string(mode) + "e").c_str());
  }

  bool create_new(const std::string& path) override {
    // O_EXCL makes the test and the creation one step: of two processes asking for the same name,
    // one gets true. A file already there is left untouched.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }

  std::FILE* anonymous_file(std::string& stem) override {
    // mkostemp replaces these six letters in place, so the caller's stem ends up holding the name
    // that was used.
    stem += "XXXXXX";
    const int fd = ::mkostemp(stem.data(), O_CLOEXEC);
    if (fd < 0) return nullptr;
    ::unlink(stem.c_str());
    // Once unlinked, the file lives only as long as its descriptor, and the system frees its space
    // however the process ends.
    std::FILE* file = ::fdopen(fd, "w+b");
    if (file == nullptr) {
      const int error = errno;
      ::close(fd);
      errno = error;
    }
    return file;
  }

  std::string unreadable_reason(const std::string& path) override {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return {};
  }

  std::optional<FileInfo> info(const std::string& path) override {
    struct stat st {};
    // stat follows symbolic links, so the result describes the target, and a link that leads
    // nowhere gives none.
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return info_of(st);
  }

  std::optional<FileInfo> info(std::FILE* file) override {
    struct stat st {};
    if (::fstat(::fileno(file), &st) != 0) return std::nullopt;
    return info_of(st);
  }

  // The order matters: fsync sees only what the kernel holds, so the stream's own buffer has to be
  // flushed first.
  bool sync(std::FILE* file) override { return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0; }

  bool sync_folder(const std::string& folder) override {
    // A new or renamed entry is part of the folder's data, which syncing the file itself need not
    // write out. An empty name means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    // Puts back the reason fsync left, which the close may have overwritten.
    errno = error;
    return synced;
  }

  std::string link_target(const std::string& path) override {
    fs::path at = fs_path(path);
    std::error_code ec;
    // Follows links in the last part of the path only. A relative target counts from the link's
    // own folder: "/a/x" pointing to "b" gives "/a/b". The limit of 40 ends a ring of links.
    for (int hops = 0; hops < 40 && fs::is_symlink(at, ec); ++hops) {
      const fs::path link = fs::read_symlink(at, ec);
      if (ec) break;
      at = link.is_absolute() ? link : at.parent_path() / link;
    }
    return path_text(at);
  }

  std::error_code replace(const std::string& from, const std::string& to) override {
    // rename swaps the name in one step, so a reader of the target finds the old file or the new
    // one, not a gap. Both names must be on one file system.
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    return std::error_code(errno, std::generic_category());
  }

  bool hard_link(const std::string& from, const std::string& to) override {
    return ::link(from.c_str(), to.c_str()) == 0;
  }

  bool take_attributes(const std::string& from, const std::string& to, bool owner) override {
    struct stat old {};
    if (::stat(from.c_str(), &old) != 0) return true;  // a new file keeps the mode it was made with
    // The owner first: a change of owner can clear mode bits. Only the owner's
    // own account or the administrator may give a file away; otherwise the
    // new version belongs to whoever runs the command.
    if (owner && ::chown(to.c_str(), old.st_uid, old.st_gid) != 0) {
      // An owner of -1 leaves the owner as it is, so just the group is tried. Failure here is
      // accepted.
      const int ignored = ::chown(to.c_str(), static_cast<uid_t>(-1), old.st_gid);
      static_cast<void>(ignored);
    }
    // The mask drops the file type and keeps the permissions with the set-id and sticky bits:
    // 0100644 gives 0644.
    return ::chmod(to.c_str(), old.st_mode & 07777) == 0;
  }

  // flock on a handle of the folder itself, so no lock file is ever left
  // behind; two handles conflict whether in one process or two.
  std::unique_ptr<HeldLock> try_lock_folder(const std::string& folder) override {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw IoError::from_errno("cannot open", folder);
    // LOCK_NB returns at once instead of waiting. A lock held elsewhere gives null, which callers
    // must tell apart from the exceptions thrown for real failures.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) return nullptr;
      errno = error;
      throw IoError::from_errno("cannot lock", folder);
    }
    return std::make_unique<FolderHandle>(fd);
  }

  std::unique_ptr<MappedFile> create_mapped(const std::string& path) override {
    // A shared writable mapping needs a descriptor open for reading as well. On failure errno is
    // left for the caller, and RecordFile::create builds its error from it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixMappedFile>(fd, path);
  }

  size_t map_granularity() override { return static_cast<size_t>(::sysconf(_SC_PAGESIZE)); }

  void* map_memory(size_t bytes) override {
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure with MAP_FAILED, which is not null, so it is translated here.
    if (memory == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
    ::madvise(memory, bytes, MADV_HUGEPAGE);  // a hint: without it the memory still works
#endif
    return memory;
  }

  void unmap_memory(void* memory, size_t bytes) override { ::munmap(memory, bytes); }

  // The mask is grown until it holds every processor.
  unsigned processors_allowed() override {
    // EINVAL means that the kernel's mask is larger than ours, so the size doubles from 1024 up to
    // 1048576. A result of 0 means the count is not known.
    for (int processors = 1024; processors <= (1 << 20); processors *= 2) {
      cpu_set_t* mask = CPU_ALLOC(static_cast<size_t>(processors));
      if (mask == nullptr) return 0;
      const size_t bytes = CPU_ALLOC_SIZE(static_cast<size_t>(processors));
      CPU_ZERO_S(bytes, mask);
      const int got = sched_getaffinity(0, bytes, mask);
      const int count = got == 0 ? CPU_COUNT_S(bytes, mask) : 0;
      CPU_FREE(mask);
      if (got == 0) return static_cast<unsigned>(count);
      if (errno != EINVAL) return 0;
    }
    return 0;
  }

  int process_id() override { return static_cast<int>(::getpid()); }

  bool process_running(int pid) override {
    // kill takes 0 and negative numbers as process groups, so they are refused first. Signal 0
    // delivers nothing and only tests whether the process can be reached.
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
  }

  std::string program_folder() override {
    std::error_code ec;
    // Relies on the /proc of Linux; where the link cannot be read, the result is empty.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : program.parent_path().string();
  }

  std::vector<std::string> arguments(int argc, char** argv) override {
    // Leaves out argv[0], the program's name, so argc must be at least 1.
    return std::vector<std::string>(argv + 1, argv + argc);
  }

  bool error_stream_is_terminal() override { return ::isatty(STDERR_FILENO) == 1; }

  std::tm local_time(std::time_t t) override {
    std::tm local{};
    ::localtime_r(&t, &local);
    return local;
  }
};

}  // namespace

Env& Env::system() {
  // Built on the first call, which C++ makes thread-safe, and shared by all callers after that.
  static PosixEnv env;
  return env;
}

}  // namespace brixtel
