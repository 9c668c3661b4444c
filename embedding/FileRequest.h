#pragma once

#include "vorodorez_export.h"

#include <QList>
#include <QStringList>

#include <optional>

// What the program is asked to do with the files it is started with, or that a later start hands over:
// open them, or one of the file manager's actions on them.
namespace vorodorez::filerequest {

enum class Action {
    open,        // plain paths: each archive is opened in turn
    extractHere, // "--extract-here": each archive beside itself, in a folder of its own when needed
    extractTo,   // "--extract-to": each archive into one folder asked for once
    extractInto, // "--extract-into FOLDER": each archive into the folder given first (a drop's target)
    compress,    // "--compress": the files and folders become the sources of a new archive
};

struct FileRequest {
    Action action = Action::open;
    QStringList paths;
    bool operator==(const FileRequest &) const = default;
};

// The program's arguments: paths alone, or one action option followed by at least one path ("--extract-into"
// by its folder and at least one archive). None when an option is unknown, given twice or without paths.
VORODOREZ_EXPORT std::optional<FileRequest> fromArguments(const QStringList &arguments);

// The text list that carries requests over the instance socket and the host's channel: an action's option,
// then its paths; plain paths for opening. The paths sent are absolute, so a path is never read as an
// option. Several requests in one list are divided by an empty entry.
VORODOREZ_EXPORT QStringList toList(const QList<FileRequest> &requests);
VORODOREZ_EXPORT QList<FileRequest> fromList(const QStringList &list);

} // namespace vorodorez::filerequest
