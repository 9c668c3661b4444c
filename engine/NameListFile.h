#pragma once

#include "engine/EngineTestsExport.h"

#include <QStringList>
#include <QTemporaryFile>

#include <memory>

// Member names handed to a child through a file instead of its command line, whose whole length the
// kernel caps (a selection of every row of a large archive does not fit).
namespace vorodorez {

class VORODOREZ_ENGINE_TESTS_EXPORT NameListFile {
public:
    enum class Style {
        ArchiverLines, // 7zz's "@file": one name per line, each line trimmed and stripped of outer quotes
        NulSeparated,  // bsdtar's "--null -T file": names exactly as they are
    };

    // Writes the names the file can carry exactly; throws a file-system failure when it cannot.
    NameListFile(const QStringList &names, Style style);

    // Goes before the "--" marker: the file, when any name went into it.
    QStringList switches() const;
    // Goes after the "--" marker: the names a line of the list would change (leading or trailing blanks,
    // outer quotes, line ends), which only the command line keeps exact.
    const QStringList &commandLineNames() const { return m_commandLineNames; }
    // The file, for the child's confinement; empty when nothing went into it.
    QStringList readablePaths() const;

    static bool fitsArchiverLine(const QString &name);

private:
    Style m_style;
    std::unique_ptr<QTemporaryFile> m_file;
    QStringList m_commandLineNames;
};

} // namespace vorodorez
