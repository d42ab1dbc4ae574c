// The modal message box of the windows: owned by the window, the caption
// given, an OK button only, no icon, and the text shown as plain text so that
// a word from a file is never read as markup.
#pragma once

#include <string_view>

class QWidget;

namespace vocora {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Returns when the user has closed the message.
    virtual void ShowMessage(QWidget* owner, std::string_view text, std::string_view caption) = 0;
};

class MessageBoxSink final : public MessageSink {
public:
    void ShowMessage(QWidget* owner, std::string_view text, std::string_view caption) override;
};

}  // namespace vocora
