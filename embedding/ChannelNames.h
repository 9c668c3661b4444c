#pragma once

#include <QString>

// The channels between the host and the App, and the methods each carries.
namespace vorodorez::channels {

inline const QString openFile = QStringLiteral("net.vorodorez.archive/openFile");
inline const QString accountVault = QStringLiteral("net.vorodorez.archive/accountVault");

inline const QString takePendingFilesMethod = QStringLiteral("takePendingFiles");
inline const QString openFileMethod = QStringLiteral("openFile");
// A file manager's action (embedding/FileRequest.h), as a list of text; and those that came before the App
// was ready, all in one list.
inline const QString fileRequestMethod = QStringLiteral("fileRequest");
inline const QString takePendingRequestsMethod = QStringLiteral("takePendingRequests");

} // namespace vorodorez::channels
