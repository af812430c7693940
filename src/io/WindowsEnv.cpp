// The system seam on Windows. Names are UTF-8 inside the program and wide
// strings at each call here. Where Windows differs (the README tells users):
// no symbolic links are followed and no mode or owner is carried over to a
// replaced file; a rename takes the place of a file other programs hold open
// only when they opened it to allow that; a folder is locked through a
// hidden lock file that goes with its handle; a file's identity is its
// volume serial number and file index.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string>

#include "io/Env.h"
#include "io/IoError.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr const char* kLockLeaf = ".brixtel-lock";

std::string utf8_of(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
  bytes.pop_back();  // the closing NUL
  return bytes;
}

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring text(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), length);
  return text;
}

// The errno value nearest to a Windows error, so that messages read as on
// other systems.
int errno_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    default:
      return EIO;
  }
}

// Sets errno from the last Windows error; for a failed call's return.
void take_last_error() { errno = errno_of(GetLastError()); }

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  HANDLE release() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }

 private:
  HANDLE handle_;
};

HANDLE handle_of(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

// 100-nanosecond ticks since 1601 as nanoseconds since 1970.
int64_t unix_ns(LARGE_INTEGER ticks) { return (ticks.QuadPart - 116444736000000000LL) * 100; }
int64_t unix_ns(FILETIME time) {
  LARGE_INTEGER ticks;
  ticks.LowPart = time.dwLowDateTime;
  ticks.HighPart = static_cast<LONG>(time.dwHighDateTime);
  return unix_ns(ticks);
}

std::optional<FileInfo> info_of(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION by_handle{};
  if (!GetFileInformationByHandle(handle, &by_handle)) {
    take_last_error();
    return std::nullopt;
  }
  FileInfo info;
  info.id = FileId{by_handle.dwVolumeSerialNumber,
                   (uint64_t{by_handle.nFileIndexHigh} << 32) | by_handle.nFileIndexLow};
  info.regular = (by_handle.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
                 GetFileType(handle) == FILE_TYPE_DISK;
  info.size = static_cast<int64_t>((uint64_t{by_handle.nFileSizeHigh} << 32) | by_handle.nFileSizeLow);
  info.modified_ns = unix_ns(by_handle.ftLastWriteTime);
  // The change time of the entry where the file system keeps one.
  FILE_BASIC_INFO basic{};
  info.changed_ns = GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)
                        ? unix_ns(basic.ChangeTime)
                        : info.modified_ns;
  return info;
}

// An exclusive byte-range lock on a lock file that the system deletes when
// the last handle of it closes, also when the holder is killed.
class LockFileHandle final : public HeldLock {
 public:
  explicit LockFileHandle(HANDLE handle) : handle_(handle) {}
  ~LockFileHandle() override { CloseHandle(handle_); }
  LockFileHandle(const LockFileHandle&) = delete;
  LockFileHandle& operator=(const LockFileHandle&) = delete;

 private:
  HANDLE handle_;
};

bool set_length(HANDLE file, int64_t length) {
  LARGE_INTEGER at;
  at.QuadPart = length;
  if (SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file)) return true;
  take_last_error();
  return false;
}

class WindowsMappedFile final : public MappedFile {
 public:
  WindowsMappedFile(HANDLE file, std::string path) : file_(file), path_(std::move(path)) {}
  ~WindowsMappedFile() override {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  WindowsMappedFile(const WindowsMappedFile&) = delete;
  WindowsMappedFile& operator=(const WindowsMappedFile&) = delete;

  // The file grows to the end of the reserve, which allocates its space.
  int reserve(int64_t, int64_t to) override { return set_length(file_, to) ? 0 : errno; }

  // One mapping object per window, as large as the file up to the window's
  // end; the view keeps it alive once its handle is closed.
  unsigned char* map(int64_t offset, size_t bytes) override {
    const auto end = static_cast<uint64_t>(offset) + bytes;
    const Handle mapping(CreateFileMappingW(file_, nullptr, PAGE_READWRITE, static_cast<DWORD>(end >> 32),
                                            static_cast<DWORD>(end), nullptr));
    if (!mapping.valid()) {
      take_last_error();
      return nullptr;
    }
    void* view = MapViewOfFile(mapping.get(), FILE_MAP_READ | FILE_MAP_WRITE,
                               static_cast<DWORD>(static_cast<uint64_t>(offset) >> 32), static_cast<DWORD>(offset),
                               bytes);
    if (view == nullptr) take_last_error();
    return static_cast<unsigned char*>(view);
  }
  void unmap(unsigned char* base, size_t) override { UnmapViewOfFile(base); }
  void prefault(unsigned char*, size_t) override {}  // pages come in as they are touched
  int close(int64_t length) override {
    const HANDLE file = file_;
    file_ = INVALID_HANDLE_VALUE;
    const int cut_error = length < 0 || set_length(file, length) ? 0 : errno;
    if (!CloseHandle(file)) {
      take_last_error();
      throw IoError::from_errno("cannot close", path_);
    }
    return cut_error;
  }

 private:
  HANDLE file_;
  std::string path_;
};

class WindowsEnv final : public Env {
 public:
  const char* name() const override { return "windows"; }

  std::FILE* open(const std::string& path, const char* mode) override {
    const std::wstring name = wide(path);
    std::FILE* file = _wfopen(name.c_str(), wide(std::string(mode) + "N").c_str());
    // Windows refuses a folder opened as a file as it refuses a forbidden
    // one; say which, as other systems do.
    if (file == nullptr && errno == EACCES) {
      const DWORD attributes = GetFileAttributesW(name.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) errno = EISDIR;
    }
    return file;
  }

  bool create_new(const std::string& path) override {
    const Handle file(
        CreateFileW(wide(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) take_last_error();
    return file.valid();
  }

  // The name stays in the folder while the file is open: Windows deletes a
  // file on close, not while it is in use.
  std::FILE* anonymous_file(std::string& stem) override {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::mt19937 random(device());
    const std::string base = stem;
    for (;;) {
      stem = base;
      for (int i = 0; i < 6; ++i) stem.push_back(kLetters[random() % (sizeof kLetters - 1)]);
      Handle file(CreateFileW(wide(stem).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
      if (!file.valid()) {
        if (GetLastError() == ERROR_FILE_EXISTS) continue;
        take_last_error();
        return nullptr;
      }
      const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file.get()), _O_RDWR | _O_BINARY);
      if (fd < 0) return nullptr;
      file.release();
      std::FILE* stream = _fdopen(fd, "w+b");
      if (stream == nullptr) _close(fd);
      return stream;
    }
  }

  std::string unreadable_reason(const std::string& path) override {
    const Handle file(
        CreateFileW(wide(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid()) return {};
    return std::strerror(errno_of(GetLastError()));
  }

  std::optional<FileInfo> info(const std::string& path) override {
    // Backup semantics, so that a folder opens too.
    const Handle file(CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
      take_last_error();
      return std::nullopt;
    }
    return info_of(file.get());
  }

  std::optional<FileInfo> info(std::FILE* file) override { return info_of(handle_of(file)); }

  bool sync(std::FILE* file) override {
    if (std::fflush(file) != 0) return false;
    if (FlushFileBuffers(handle_of(file))) return true;
    take_last_error();
    return false;
  }

  // NTFS journals its folder entries itself; Windows offers no flush of a
  // folder to programs without administrator rights.
  bool sync_folder(const std::string&) override { return true; }

  std::string link_target(const std::string& path) override { return path; }

  // A file that another program holds open (a virus scanner, an indexer)
  // refuses the rename for a moment: a few tries before giving up.
  std::error_code replace(const std::string& from, const std::string& to) override {
    const std::wstring source = wide(from);
    const std::wstring target = wide(to);
    for (int attempt = 0;; ++attempt) {
      if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
      const DWORD error = GetLastError();
      if (attempt == 4 || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
        return std::error_code(errno_of(error), std::generic_category());
      Sleep(50);
    }
  }

  bool hard_link(const std::string& from, const std::string& to) override {
    if (CreateHardLinkW(wide(to).c_str(), wide(from).c_str(), nullptr)) return true;
    take_last_error();
    return false;
  }

  bool take_attributes(const std::string&, const std::string&, bool) override { return true; }

  std::unique_ptr<HeldLock> try_lock_folder(const std::string& folder) override {
    const DWORD attributes = GetFileAttributesW(wide(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      errno = attributes == INVALID_FILE_ATTRIBUTES ? errno_of(GetLastError()) : ENOTDIR;
      throw IoError::from_errno("cannot open", folder);
    }
    const std::string lock_file = with_separator(folder) + kLockLeaf;
    // A lock file of a holder just gone is deleted once its last handle
    // closes; until then it cannot be opened again.
    for (int attempt = 0;; ++attempt) {
      Handle file(CreateFileW(wide(lock_file).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
      if (!file.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED && attempt < 20) {
          Sleep(10);
          continue;
        }
        errno = errno_of(error);
        throw IoError::from_errno("cannot lock", folder);
      }
      OVERLAPPED at{};
      if (LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return std::make_unique<LockFileHandle>(file.release());
      const DWORD error = GetLastError();
      if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return nullptr;
      errno = errno_of(error);
      throw IoError::from_errno("cannot lock", folder);
    }
  }

  std::unique_ptr<MappedFile> create_mapped(const std::string& path) override {
    const HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      take_last_error();
      return nullptr;
    }
    return std::make_unique<WindowsMappedFile>(file, path);
  }

  size_t map_granularity() override {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return system.dwAllocationGranularity;
  }

  // Committed pages read as zero. Large pages need a privilege that users
  // rarely hold, so these are ordinary ones.
  void* map_memory(size_t bytes) override {
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  }

  void unmap_memory(void* memory, size_t) override { VirtualFree(memory, 0, MEM_RELEASE); }

  // The processors of the process's affinity mask within its processor group.
  unsigned processors_allowed() override {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 0;
    unsigned count = 0;
    for (; process != 0; process &= process - 1) ++count;
    return count;
  }

  int process_id() override { return static_cast<int>(GetCurrentProcessId()); }

  bool process_running(int pid) override {
    if (pid <= 0) return false;
    const Handle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid)));
    if (!process.valid()) return GetLastError() == ERROR_ACCESS_DENIED;
    return WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
  }

  std::string program_folder() override {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
      const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
      if (length == 0) return {};
      if (length < name.size()) {
        name.resize(length);
        break;
      }
      name.resize(name.size() * 2);
    }
    const std::string program = utf8_of(name.c_str());
    const size_t cut = program.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : program.substr(0, cut);
  }

  std::vector<std::string> arguments(int, char**) override {
    int count = 0;
    wchar_t** wide_arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> texts;
    for (int i = 1; i < count; ++i) texts.push_back(utf8_of(wide_arguments[i]));
    LocalFree(wide_arguments);
    return texts;
  }

  bool error_stream_is_terminal() override { return _isatty(_fileno(stderr)) != 0; }

  std::tm local_time(std::time_t t) override {
    std::tm local{};
    localtime_s(&local, &t);
    return local;
  }
};

}  // namespace

Env& Env::system() {
  static WindowsEnv env;
  return env;
}

}  // namespace brixtel
