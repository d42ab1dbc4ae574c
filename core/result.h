// What a function that can fail gives back, in all three programs: either
// its value or the Problem that stopped it, never both and never neither.
// The shape is that of C++23's std::expected, which this tree cannot use
// yet: `if (result)` is the success branch, `*result` the value and
// `result.Error()` the problem. A function with no value to give returns a
// Result<void>.
//
// A Problem says what the user is told, as a message that the window
// translates when it shows it (message_text.h). Where a caller acts
// differently on one kind of failure (memory ran out, the reading was
// stopped), the kind says so; everything else is Kind::Failed. A layer with
// more to say than a message (the writer names the file, its own phrase and
// the system's reason) gives its own error type as the second argument.
#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "message_text.h"

namespace vocora {

struct Problem {
    enum class Kind {
        Failed,
        // Memory ran out on the way: the input may be fine, the machine was not.
        NoMemory,
        // The user asked to stop before it was done.
        Stopped,
    };

    // What the user is told; empty where the rule is to pass the failure
    // over in silence.
    MessageText Message;
    Kind What = Kind::Failed;

    // The message in English, for logs and tests.
    std::string English() const { return Message.English(); }

    bool operator==(const Problem&) const = default;
};

// The failure branch, spelled out where a bare Problem would be ambiguous:
// `return Fail(Problem{...})`, `return Fail(MessageText{...})` for a message,
// or `return Fail("text")` for a text worded already.
template <typename E>
struct Failure {
    E Value;
};
template <typename E>
requires(!std::is_convertible_v<E, std::string_view>) Failure<std::decay_t<E>> Fail(E&& error)
{
    return {std::forward<E>(error)};
}
inline Failure<Problem> Fail(MessageText message, Problem::Kind kind = Problem::Kind::Failed)
{
    return {Problem{std::move(message), kind}};
}
// A text worded already: the system's, or one a layer translated itself.
inline Failure<Problem> Fail(std::string_view text, Problem::Kind kind = Problem::Kind::Failed)
{
    return {Problem{MessageText::Told(std::string(text)), kind}};
}

template <typename T, typename E = Problem>
class [[nodiscard]] Result {
public:
    Result(T value) : Held_(std::in_place_index<0>, std::move(value)) {}
    template <typename From>
    Result(Failure<From> failure) : Held_(std::in_place_index<1>, std::move(failure.Value))
    {
    }

    bool Ok() const { return Held_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& operator*() &
    {
        assert(Ok());
        return std::get<0>(Held_);
    }
    const T& operator*() const&
    {
        assert(Ok());
        return std::get<0>(Held_);
    }
    T&& operator*() &&
    {
        assert(Ok());
        return std::get<0>(std::move(Held_));
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const E& Error() const&
    {
        assert(!Ok());
        return std::get<1>(Held_);
    }
    E&& Error() &&
    {
        assert(!Ok());
        return std::get<1>(std::move(Held_));
    }

    // The value, or `fallback` when there is none.
    template <typename U>
    T ValueOr(U&& fallback) const&
    {
        return Ok() ? **this : static_cast<T>(std::forward<U>(fallback));
    }

private:
    std::variant<T, E> Held_;
};

template <typename E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <typename From>
    Result(Failure<From> failure) : Error_(std::move(failure.Value)), Failed_(true)
    {
    }

    bool Ok() const { return !Failed_; }
    explicit operator bool() const { return Ok(); }

    const E& Error() const&
    {
        assert(!Ok());
        return Error_;
    }
    E&& Error() &&
    {
        assert(!Ok());
        return std::move(Error_);
    }

private:
    E Error_{};
    bool Failed_ = false;
};

// Success with nothing to give: `return Done();`.
inline Result<void> Done()
{
    return {};
}

}  // namespace vocora
