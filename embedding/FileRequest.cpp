/*
 * Converts between program arguments, the flat text list that carries requests, and FileRequest
 * values. One options table maps each action option to its Action and back. requestFrom turns one
 * run of entries into a request. fromArguments uses it directly, and fromList uses it on each run
 * after splitting the list at empty entries.
 */
#include "embedding/FileRequest.h"

#include <QHash>

#include <algorithm>

namespace vorodorez::filerequest {

namespace {

const QHash<QString, Action> &options() {
    static const QHash<QString, Action> table{{QStringLiteral("--extract-here"), Action::extractHere},
                                              {QStringLiteral("--extract-to"), Action::extractTo},
                                              {QStringLiteral("--extract-into"), Action::extractInto},
                                              {QStringLiteral("--compress"), Action::compress}};
    return table;
}

QString optionOf(Action action) {
    // open has no option in the table; toList never asks for it.
    return options().key(action);
}

bool looksLikeOption(const QString &argument) {
    return argument.startsWith(QLatin1String("--"));
}

// One request from a run of entries; an unknown option leaves nothing to do.
std::optional<FileRequest> requestFrom(const QStringList &entries) {
    // With no leading option the entries are plain paths to open; an empty run gives an open
    // request with no paths.
    if (entries.isEmpty() || !looksLikeOption(entries.constFirst()))
        return FileRequest{Action::open, entries};
    const auto found = options().constFind(entries.constFirst());
    if (found == options().cend())
        return std::nullopt;
    const QStringList paths = entries.mid(1);
    // The folder to extract into comes first and is no archive: at least one must follow it.
    const qsizetype needed = *found == Action::extractInto ? 2 : 1;
    // For example, "--extract-into /out" has one path where two are needed and is refused, and
    // "--compress a --extract-here" is refused because an option appears among the paths.
    if (paths.size() < needed || std::any_of(paths.cbegin(), paths.cend(), looksLikeOption))
        return std::nullopt;
    return FileRequest{*found, paths};
}

} // namespace

std::optional<FileRequest> fromArguments(const QStringList &arguments) {
    // "--" ends the options: a file named like one can still be opened.
    if (!arguments.isEmpty() && arguments.constFirst() == QLatin1String("--"))
        return FileRequest{Action::open, arguments.mid(1)};
    return requestFrom(arguments);
}

QStringList toList(const QList<FileRequest> &requests) {
    QStringList list;
    for (const FileRequest &request : requests) {
        // The empty separator goes only between requests: an open of /a followed by an extractHere
        // of /b gives /a, "", --extract-here, /b.
        if (!list.isEmpty())
            list.append(QString());
        if (request.action != Action::open)
            list.append(optionOf(request.action));
        list += request.paths;
    }
    return list;
}

QList<FileRequest> fromList(const QStringList &list) {
    QList<FileRequest> requests;
    QStringList run;
    auto finishRun = [&requests, &run] {
        // Runs that do not parse, and runs with no paths, such as the ones left by two adjacent
        // separators or by an empty list, are dropped.
        if (const std::optional<FileRequest> request = requestFrom(run); request && !request->paths.isEmpty())
            requests.append(*request);
        run.clear();
    };
    for (const QString &entry : list) {
        if (entry.isEmpty())
            finishRun();
        else
            run.append(entry);
    }
    // The last run has no separator after it, so it is finished here.
    finishRun();
    return requests;
}

} // namespace vorodorez::filerequest
