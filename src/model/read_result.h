#pragma once
// The result of every reader of untrusted input (design streams, tables, indexes, dictionary
// files): a value, or the cause of the failure with where it was found. Binary input names a
// byte offset, text input a line, so the message never passes one off as the other.
#include <QString>

#include <optional>
#include <utility>

namespace dd {

struct ErrorPosition {
    enum class Unit { None, Byte, Line };

    Unit unit = Unit::None;
    qint64 value = -1;

    static ErrorPosition byte(qint64 offset) { return {Unit::Byte, offset}; }
    static ErrorPosition line(qint64 number) { return {Unit::Line, number}; }

    bool operator==(const ErrorPosition &) const = default;
};

struct ReadError {
    QString message;
    ErrorPosition position;
};

// "message (at byte N)" or "message (at line N)"; the bare message when there is no position.
QString describe(const ReadError &error);

template <typename T>
struct ReadResult {
    std::optional<T> value;
    ReadError error;

    ReadResult(T result) : value(std::move(result)) {}
    ReadResult(ReadError failed) : error(std::move(failed)) {}

    bool ok() const { return value.has_value(); }
    static ReadResult failure(const QString &message, ErrorPosition at) { return ReadError{message, at}; }
    static ReadResult failure(const ReadError &failed) { return failed; }
};

} // namespace dd
