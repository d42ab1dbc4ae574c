// Text written in Windows-1252, the code page older Windows programs wrote
// their files in: the word files and config.cfg that are in it stay in it
// when what is written fits. One converter is kept open for many texts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct UConverter;

namespace vocora {

class Windows1252Encoder {
public:
    Windows1252Encoder();

    // The bytes of UTF-8 text, or nothing when the code page lacks one of
    // its characters (no '?' is written in its place).
    std::optional<std::string> Encode(std::string_view utf8);

private:
    std::unique_ptr<UConverter, void (*)(UConverter*)> Converter_;
};

}  // namespace vocora
