#pragma once

#include "vorodorez_export.h"

#include <QString>
#include <QStringList>

// Confinement of the archivers the engine starts. An archiver with a path-traversal or memory-safety flaw
// would otherwise run with all of the user's rights before the staged tree is ever checked; confined, it can
// read what its run reads and write only where its run writes, and reach no network.
//
// Linux confines with Landlock (ChildSandboxLandlock.cpp); other systems run their children as before
// (ChildSandboxNone.cpp), which is where the macOS host's own confinement belongs.
namespace vorodorez {

// How this machine confines children.
struct VORODOREZ_EXPORT SandboxState {
    int landlockAbi = 0;      // the Landlock ABI the rules are written for; 0 when the kernel has none
    bool switchedOff = false; // VORODOREZ_SANDBOX=off, for comparing costs; nothing is confined then

    bool confines() const { return landlockAbi > 0 && !switchedOff; }
};

// What one child may reach besides the system's programs, libraries and settings. A folder is given with
// everything below it.
struct VORODOREZ_EXPORT ChildAccess {
    QString executable;   // its folder may be read and run from (ours, for 7zz and zstd)
    QStringList readable; // files and folders it reads: the archive, its set's volumes, the source
    QStringList writable; // folders it writes: staging, the create-stage folder
};

// The rules for one child, made in the parent before the fork; the child only enters them. Keep the
// object alive until the child has started.
class VORODOREZ_EXPORT ChildSandbox {
public:
    explicit ChildSandbox(const ChildAccess &access);
    ~ChildSandbox();
    ChildSandbox(const ChildSandbox &) = delete;
    ChildSandbox &operator=(const ChildSandbox &) = delete;

    // Runs in the child between fork and exec, so it makes only async-signal-safe calls. A child whose
    // rules cannot be entered ends there rather than run unconfined.
    void enter() const noexcept;

    // Probes the kernel once; the switch is read at every call.
    static SandboxState state();

private:
    int m_ruleset = -1;
};

} // namespace vorodorez
