#pragma once

#include "vorodorez_export.h"

#include <QString>

namespace vorodorez {

// Shows a file, a folder or a web page with the system's default application.
class VORODOREZ_EXPORT Launcher {
public:
    virtual ~Launcher();
    // True when the request was handed on; what the default application then does is not followed.
    virtual bool open(const QString &target) = 0;
};

// Starts a program with the target as its one argument; no shell ever sees the target.
class VORODOREZ_EXPORT SystemLauncher : public Launcher {
public:
    explicit SystemLauncher(QString program = defaultProgram());

    // "open" on macOS, "xdg-open" elsewhere.
    static QString defaultProgram();
    const QString &program() const { return m_program; }

    bool open(const QString &target) override;

private:
    QString m_program;
};

} // namespace vorodorez
