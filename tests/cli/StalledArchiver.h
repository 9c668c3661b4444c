#pragma once

#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace vorodorez::testing {

// A copy of the companion in folder, beside a stand-in 7zz: the real archiver, copied beside it where a
// confined child may run it, does every step, and the step whose arguments include trigger (such as "x" or
// "-txz") then turns into "sleep" and stays running until it is stopped. The stand-in writes nothing of its
// own, since a confined archiver may write only where its step writes; archiverStalled() sees the sleep.
// Returns the copy's path, or nothing when it could not be made.
inline QString companionWithStalledArchiver(const QString &folder, const QString &trigger) {
    const QString companion = folder + QStringLiteral("/vorodorez-archive-cli");
    const QString archiver = folder + QStringLiteral("/7zz");
    const QString real = folder + QStringLiteral("/7zz.real");
    if (!QDir().mkpath(folder) ||
        !QFile::copy(helperPath(QStringLiteral("vorodorez-archive-cli")), companion) ||
        !QFile::copy(helperPath(QStringLiteral("7zz")), real))
        return {};
    writeFile(archiver, QStringLiteral("#!/bin/sh\n"
                                       "'%1' \"$@\" || exit $?\n"
                                       "for argument in \"$@\"; do\n"
                                       "    if [ \"$argument\" = '%2' ]; then exec sleep 600; fi\n"
                                       "done\n")
                            .arg(real, trigger)
                            .toUtf8());
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QFile::setPermissions(archiver, executable) || !QFile::setPermissions(companion, executable) ||
        !QFile::setPermissions(real, executable))
        return {};
    return companion;
}

// The process id of the companion's child that has turned into "sleep", or 0 while there is none. The
// stand-ins report this way instead of through a file: a confined archiver writes only where its step
// writes.
inline qint64 sleepingChild(qint64 companion) {
    const QByteArray children = readFile(QStringLiteral("/proc/%1/task/%1/children").arg(companion));
    for (const QByteArray &child : children.split(' ')) {
        const qint64 pid = child.trimmed().toLongLong();
        if (pid > 0 && readFile(QStringLiteral("/proc/%1/comm").arg(pid)) == "sleep\n")
            return pid;
    }
    return 0;
}

// Whether the companion's archiver has done its step and now sleeps: a signal sent then lands while that
// step runs, however fast the machine.
inline bool archiverStalled(qint64 companion) {
    return sleepingChild(companion) != 0;
}

} // namespace vorodorez::testing
