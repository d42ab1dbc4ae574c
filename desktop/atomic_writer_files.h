// Inside the atomic writer: the helpers its protocol shares with the file
// operations of each system, and the few operations the protocol itself
// needs (atomic_writer_posix.cpp, atomic_writer_windows.cpp).
#pragma once

#include <optional>
#include <string>

#include "atomic_writer.h"

namespace vocora::files {

// A WriteError with the C library's words for `code` (an errno value).
WriteError Describe(const std::string& path, const char* what, int code);
std::string FolderOf(const std::string& path);
std::string ResolvedTarget(const std::string& path);
std::string StagedPattern(const std::string& target);

// The whole of a small file of the writer's own, or nothing if it cannot be opened.
std::optional<std::string> ReadNote(const std::string& path);
// A new or emptied file of the writer's own, for writing; a descriptor, or -1.
int CreateNote(const std::string& path);
bool CloseFile(int descriptor);
bool RemoveFile(const std::string& path);
// A plain file by this name itself, not a link, a folder or nothing.
bool IsPlainFile(const std::string& path);

}  // namespace vocora::files
