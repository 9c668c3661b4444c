#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"

#include <QByteArrayView>
#include <QProcessEnvironment>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace vorodorez {

// A child whose standard output becomes the standard input of a run's child: a decompressor feeding an
// archiver, so a compressed tar is read as it streams instead of being written out first.
struct VORODOREZ_ENGINE_TESTS_EXPORT ToolFeed {
    QString executable;
    QStringList arguments;
    bool progressOnErrors = false; // its standard error carries "N%" progress
    QStringList readablePaths;     // what it decompresses; it writes only to the pipe
};

// One child run of the tool runner. Named fields stand in for the runner's optional inputs.
struct VORODOREZ_ENGINE_TESTS_EXPORT ToolRun {
    QStringList arguments;
    std::optional<QString> executable;       // default: the engine's binaryPath()
    std::optional<QString> workingDirectory; // default: the program's current folder
    std::optional<QString> password;         // written to standard input, then one line feed
    // How often the child asks for the password: each time it gets it again. Updating an archive whose
    // names are encrypted asks once to open it and once for what it writes.
    int passwordPrompts = 1;
    ProgressCallback onProgress;
    std::optional<QProcessEnvironment> environment; // default: the program's own, unchanged
    // When set, standard output goes here as raw chunks instead of into the result; only the lines
    // the failure rules look at are kept, so huge listings never sit whole in memory.
    std::function<void(QByteArrayView)> onOutput;
    std::optional<ToolFeed> feed;
    // The largest file the child may write; past it the kernel stops the child.
    std::optional<qint64> fileSizeLimit;
    // Where the kernel can confine children (engine/ChildSandbox.h), the child reads only these files and
    // folders besides the system's own and its program's folder, and writes only below these folders.
    QStringList readablePaths;
    QStringList writableFolders;
};

// Starts the engine's children, one at a time: the engine's running-child handle, cancel flag and
// operation mark are its to set, which is why it is the engine's friend and nobody else's.
class VORODOREZ_ENGINE_TESTS_EXPORT ToolRunner {
public:
    // The child's standard output decoded as UTF-8 (invalid bytes become U+FFFD).
    static QCoro::Task<QString> run(ArchiveCore *engine, ToolRun run);
    // The child's standard output as the bytes it wrote.
    static QCoro::Task<QByteArray> runForBytes(ArchiveCore *engine, ToolRun run);

private:
    static QCoro::Task<QByteArray> runChild(ArchiveCore *engine, ToolRun run);
};

} // namespace vorodorez
