#pragma once

#include <QString>

// The channels between the host and the App, and the methods each carries.
namespace vorodorez::channels {

inline const QString openFile = QStringLiteral("net.vorodorez.archive/openFile");
inline const QString accountVault = QStringLiteral("net.vorodorez.archive/accountVault");

inline const QString takePendingFilesMethod = QStringLiteral("takePendingFiles");
inline const QString openFileMethod = QStringLiteral("openFile");

} // namespace vorodorez::channels
