#pragma once

#include "vorodorez_export.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace vorodorez {

// What travels on a method channel: nothing, one text, or a list of texts.
using MethodValue = std::variant<std::monostate, QString, QStringList>;

struct MethodCall {
    QString method;
    MethodValue arguments;

    friend bool operator==(const MethodCall &, const MethodCall &) = default;
};

// The answer to a call: success with a value, an error with its three parts, or "no such method here".
struct VORODOREZ_EXPORT MethodReply {
    enum class Kind { success, error, notImplemented };

    Kind kind = Kind::notImplemented;
    MethodValue value;
    QString errorCode;
    QString errorMessage;
    MethodValue errorDetails;

    static MethodReply success(MethodValue value = {});
    static MethodReply error(QString code, QString message, MethodValue details = {});
    static MethodReply notImplemented();

    bool isSuccess() const { return kind == Kind::success; }
    bool isError() const { return kind == Kind::error; }
    bool isNotImplemented() const { return kind == Kind::notImplemented; }

    friend bool operator==(const MethodReply &, const MethodReply &) = default;
};

// The text a value holds, if it is one.
inline std::optional<QString> textOf(const MethodValue &value) {
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    return std::nullopt;
}

// The list a value holds, if it is one.
inline std::optional<QStringList> listOf(const MethodValue &value) {
    if (const auto *list = std::get_if<QStringList>(&value))
        return *list;
    return std::nullopt;
}

} // namespace vorodorez
