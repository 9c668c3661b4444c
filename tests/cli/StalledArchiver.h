#pragma once

#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace vorodorez::testing {

// A copy of the companion in folder, beside a stand-in 7zz: the real archiver does every step, and the step
// whose arguments include trigger (such as "x" or "-txz") then writes marker and stays running until it is
// stopped. A signal sent once the marker exists lands while that step runs, however fast the machine.
// Returns the copy's path, or nothing when it could not be made.
inline QString companionWithStalledArchiver(const QString &folder, const QString &trigger,
                                            const QString &marker) {
    const QString companion = folder + QStringLiteral("/vorodorez-archive-cli");
    const QString archiver = folder + QStringLiteral("/7zz");
    if (!QDir().mkpath(folder) ||
        !QFile::copy(helperPath(QStringLiteral("vorodorez-archive-cli")), companion))
        return {};
    writeFile(archiver, QStringLiteral("#!/bin/sh\n"
                                       "'%1' \"$@\" || exit $?\n"
                                       "for argument in \"$@\"; do\n"
                                       "    if [ \"$argument\" = '%2' ]; then : >'%3'; exec sleep 600; fi\n"
                                       "done\n")
                            .arg(helperPath(QStringLiteral("7zz")), trigger, marker)
                            .toUtf8());
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QFile::setPermissions(archiver, executable) || !QFile::setPermissions(companion, executable))
        return {};
    return companion;
}

} // namespace vorodorez::testing
