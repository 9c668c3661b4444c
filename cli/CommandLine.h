#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace vorodorez::cli {

// What "inspect" was asked to do. The archive path is still as the user typed it.
struct InspectRequest {
    QString archive;
    QString encoding = QStringLiteral("auto");
    bool passwordFromStdin = false;
};

struct HelpRequest {};

// A command line that cannot be run: the reason, for standard error.
struct UsageError {
    QString reason;
};

using Request = std::variant<InspectRequest, HelpRequest, UsageError>;

// Reads the arguments after the program name.
Request parseCommandLine(const QStringList &arguments);

} // namespace vorodorez::cli
