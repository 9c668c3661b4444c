// Prints where the engine finds its tools, or the engine's failure, when run from any folder.
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    vorodorez::ArchiveCore engine;
    for (auto getter : {&vorodorez::ArchiveCore::binaryPath, &vorodorez::ArchiveCore::zstdPath}) {
        try {
            std::printf("%s\n", qPrintable((engine.*getter)()));
        } catch (const vorodorez::ArchiveFailure &failure) {
            std::printf("%s\n", qPrintable(failure.message()));
        }
    }
    return 0;
}
