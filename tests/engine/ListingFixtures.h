#pragma once

// Archives for the listing suites, built at test time by the real tools.
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace vorodorez::testing {

inline CommandResult runInLocale(const QString &program, const QStringList &arguments,
                                 const QString &folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    CommandResult result;
    if (!process.waitForStarted(-1))
        return result;
    process.closeWriteChannel();
    process.waitForFinished(-1);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

// A ZIP whose names are stored in a legacy character set without the UTF-8 flag, members in the given
// order. Names ending in "/" are folders.
inline QString legacyZip(const QString &folder, const QString &zipName, const QString &charset,
                         const QStringList &names) {
    const QString source = folder + QStringLiteral("/src-") + zipName;
    for (const QString &name : names) {
        if (name.endsWith(QLatin1Char('/')))
            QDir().mkpath(source + QLatin1Char('/') + name);
        else
            writeFile(source + QLatin1Char('/') + name, name.toUtf8());
    }
    const QString zip = folder + QLatin1Char('/') + zipName;
    const CommandResult made =
        runInLocale(QStringLiteral("/usr/bin/bsdtar"),
                    QStringList{QStringLiteral("--format"), QStringLiteral("zip"),
                                QStringLiteral("--options"), QStringLiteral("zip:hdrcharset=") + charset,
                                QStringLiteral("-n"), QStringLiteral("-cf"), zip} +
                        names,
                    source);
    return made.exitCode == 0 ? zip : QString();
}

// A tar written by Python, so member names can be anything: "name" is a file, "name/" a folder and
// "name -> target" a symbolic link.
inline QString pythonTar(const QString &path, const QStringList &members) {
    static const QString script = QStringLiteral(R"(
import io, sys, tarfile
with tarfile.open(sys.argv[1], 'w', format=tarfile.GNU_FORMAT) as archive:
    for spec in sys.argv[2:]:
        if ' -> ' in spec:
            name, target = spec.split(' -> ')
            info = tarfile.TarInfo(name); info.type = tarfile.SYMTYPE; info.linkname = target
            archive.addfile(info)
        elif spec.endswith('/'):
            info = tarfile.TarInfo(spec[:-1]); info.type = tarfile.DIRTYPE
            archive.addfile(info)
        else:
            data = spec.encode()
            info = tarfile.TarInfo(spec); info.size = len(data)
            archive.addfile(info, io.BytesIO(data))
)");
    const CommandResult made = runCommand(QStringLiteral("/usr/bin/python3"),
                                          QStringList{QStringLiteral("-c"), script, path} + members);
    return made.exitCode == 0 ? path : QString();
}

// A ZIP written by Python with each name's raw bytes in a Python codec and the UTF-8 flag (bit 11) unset,
// as DOS and Windows archivers wrote them. Each member holds its own name in UTF-8.
inline QString rawNameZip(const QString &path, const QString &codec, const QStringList &names) {
    static const QString script = QStringLiteral(R"(
import sys, zipfile
class RawName(zipfile.ZipInfo):
    def _encodeFilenameFlags(self):
        return self.raw, self.flag_bits & ~0x800
with zipfile.ZipFile(sys.argv[1], 'w') as archive:
    for name in sys.argv[3:]:
        info = RawName(name)
        info.raw = name.encode(sys.argv[2])
        archive.writestr(info, name.encode())
with zipfile.ZipFile(sys.argv[1]) as archive:
    assert all(not info.flag_bits & 0x800 for info in archive.infolist())
)");
    const CommandResult made = runCommand(QStringLiteral("/usr/bin/python3"),
                                          QStringList{QStringLiteral("-c"), script, path, codec} + names);
    return made.exitCode == 0 ? path : QString();
}

} // namespace vorodorez::testing
