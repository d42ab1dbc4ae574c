#include "file_read.h"

#include <cstdio>
#include <filesystem>
#include <memory>


#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace vocora {

namespace {

template <typename Buffer>
Result<Buffer> Read(const FilePath& path, bool hugePages)
{
    if (path.IsEmpty()) return Fail(Problem{});
    std::error_code error;
    // Checked before opening: opening a FIFO for reading would wait for a writer.
    const std::filesystem::path name = path.Native();
    if (!std::filesystem::is_regular_file(name, error)) return Fail(Problem{});
    const auto size = std::filesystem::file_size(name, error);
    if (error || size > MaximumFileBytes) return Fail(Problem{});

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(path.Open("rb"), &std::fclose);
    if (!file) return Fail(Problem{});
    // The stream's own buffer would only add a copy.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    Buffer bytes;
    // One byte more than the size, so that a file that grew since is noticed
    // without a second, tiny read.
    bytes.resize(static_cast<std::size_t>(size) + 1);
    if constexpr (std::is_same_v<Buffer, ByteBuffer>) {
        if (hugePages) AdviseHugePages(bytes.data(), bytes.size());
    }
    std::size_t filled = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // A file that grew since the size was taken is read to its real end.
    char chunk[65536];
    while (filled == bytes.size() && filled <= MaximumFileBytes && !std::ferror(file.get())) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
        filled += got;
    }
    if (std::ferror(file.get()) || filled > MaximumFileBytes) return Fail(Problem{});
    bytes.resize(filled);
    return bytes;
}

}  // namespace

void AdviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Huge = 2u << 20;
    if (bytes < 2 * Huge) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + Huge - 1) & ~(Huge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(Huge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

Result<std::string> ReadWholeFile(const FilePath& path)
{
    return Read<std::string>(path, false);
}

Result<ByteBuffer> ReadFileBytes(const FilePath& path)
{
    return Read<ByteBuffer>(path, true);
}

}  // namespace vocora
