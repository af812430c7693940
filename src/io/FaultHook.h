// A seam in the file layer through which tests make a file step fail: the
// text-file functions and rename_file consult one process-wide hook before
// each open, read, write, rename and close. No hook is set outside tests, and
// then every step goes on as usual.
#pragma once

#include <functional>
#include <string>

namespace brixtel {

enum class FileStep { kOpen, kRead, kWrite, kRename, kClose };

// Returns the errno value the step fails with, or 0 to let it go on. For a
// rename, path is the name the file is renamed to.
using FaultHook = std::function<int(FileStep step, const std::string& path)>;

// Installs the hook (an empty one removes it). REQUIRES: no file step runs
// meanwhile, in any thread.
void set_fault_hook(FaultHook hook);

// True when the hook fails this step; errno then holds its value.
bool fault_injected(FileStep step, const std::string& path);

}  // namespace brixtel
