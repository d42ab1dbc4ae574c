// A scratch folder for one test, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vocora::testing {

class TempDir {
public:
    TempDir()
    {
#ifdef _WIN32
        // No mkdtemp on Windows: a random name, made only if it is new.
        std::random_device random;
        std::error_code error;
        do {
            Path_ = std::filesystem::temp_directory_path() /
                    ("vocora-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(Path_, error) && !error);
#else
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vocora-test-XXXXXX").string();
        Path_ = ::mkdtemp(pattern.data());
#endif
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::permissions(Path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return Path_; }

    std::string Write(const std::string& name, std::string_view bytes) const
    {
        const std::filesystem::path file = Path_ / name;
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

private:
    std::filesystem::path Path_;
};

// The whole of a file, empty when it cannot be read.
inline std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Files in the folder other than the given ones: leftovers of a save.
inline std::vector<std::string> Strays(const std::filesystem::path& folder,
                                       const std::vector<std::string>& known)
{
    std::vector<std::string> strays;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) strays.push_back(name);
    }
    return strays;
}

// Writes a file, making its folders first.
inline void Put(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vocora::testing
