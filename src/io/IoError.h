// The one error the engine raises for a failed file operation. It names the
// operation, the file and the system's reason; the command boundary (window
// handler or command-line main) catches it and shows its text.
#pragma once

#include <stdexcept>
#include <string>

namespace brixtel {

class IoError : public std::runtime_error {
 public:
  IoError(const std::string& operation, const std::string& path, const std::string& reason)
      : std::runtime_error(operation + " " + path + ": " + reason), path_(path) {}

  // Builds the error from the current errno.
  static IoError from_errno(const std::string& operation, const std::string& path);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace brixtel
