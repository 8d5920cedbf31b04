#pragma once
// The one way a step of the program says it failed: a Result holds either
// its value or the message the user is shown, in the shape of C++23's
// std::expected (which the compilers this project builds with do not all
// have). Result<void> holds nothing but, on failure, the message.
//
//     Result<SessionData> read = DecodeDataFile(bytes);
//     if (!read) return Fail("Incompatible data\n\n" + path + ": " + read.error());
//     use(*read);

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace zvarne {

// A failure on its way into a Result of any type.
struct Failure {
    std::string message;
};

[[nodiscard]] inline Failure Fail(std::string message) { return Failure{std::move(message)}; }

template <typename T>
class [[nodiscard]] Result {
public:
    // Implicit: a function returns its value, or Fail(...), as the Result itself.
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    [[nodiscard]] bool ok() const noexcept { return state_.index() == 0; }
    [[nodiscard]] bool has_value() const noexcept { return ok(); }
    explicit operator bool() const noexcept { return ok(); }

    [[nodiscard]] T& value() & { return std::get<0>(state_); }
    [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
    [[nodiscard]] T& operator*() & { return value(); }
    [[nodiscard]] const T& operator*() const& { return value(); }
    [[nodiscard]] T&& operator*() && { return std::move(*this).value(); }
    [[nodiscard]] T* operator->() { return &value(); }
    [[nodiscard]] const T* operator->() const { return &value(); }

    // The message; empty while the Result holds a value.
    [[nodiscard]] const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).message;
    }
    // As std::expected: equal to a value when it holds an equal one.
    template <typename U>
    requires(!std::is_same_v<U, Result>) friend bool operator==(const Result& result, const U& value) {
        return result.ok() && result.value() == value;
    }

private:
    std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;  // success
    Result(Failure failure) : failure_(std::move(failure.message)) {}

    [[nodiscard]] bool ok() const noexcept { return !failure_.has_value(); }
    [[nodiscard]] bool has_value() const noexcept { return ok(); }
    explicit operator bool() const noexcept { return ok(); }
    // The message; empty on success.
    [[nodiscard]] const std::string& error() const {
        static const std::string none;
        return failure_ ? *failure_ : none;
    }

private:
    std::optional<std::string> failure_;
};

using Status = Result<void>;

}  // namespace zvarne
