/*
 * Provides the launcher's base destructor and a launcher that runs an opener program detached,
 * with the target as its only argument.
 */
#include "embedding/Launcher.h"

#include <QProcess>

namespace vorodorez {

Launcher::~Launcher() = default;

SystemLauncher::SystemLauncher(QString program) : m_program(std::move(program)) {}

QString SystemLauncher::defaultProgram() {
#ifdef Q_OS_MACOS
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

bool SystemLauncher::open(const QString &target) {
    // An empty target starts nothing and reports failure.
    if (target.isEmpty())
        return false;
    QProcess process;
    process.setProgram(m_program);
    process.setArguments({target});
    // The program writes nothing of ours: whatever the opener prints goes nowhere.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Returns whether the program started; its exit status and output are never seen.
    return process.startDetached();
}

} // namespace vorodorez
