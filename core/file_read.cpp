#include "file_read.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace vocora {

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    if (path.empty()) return std::nullopt;
    std::error_code error;
    // Checked before opening: opening a FIFO for reading would wait for a writer.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > MaximumFileBytes) return std::nullopt;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t filled = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // A file that grew since the size was taken is read to its real end.
    char chunk[65536];
    while (filled == bytes.size() && filled <= MaximumFileBytes && !std::ferror(file.get())) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        if (got == 0) break;
        bytes.append(chunk, got);
        filled += got;
    }
    if (std::ferror(file.get()) || filled > MaximumFileBytes) return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

}  // namespace vocora
