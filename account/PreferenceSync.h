#pragma once

#include "vorodorez_export.h"

#include <qcoro/qcorotask.h>

namespace vorodorez {

class ArchiveAccount;
class ArchivePreferences;

// Uploads the three values to the account (upload) or fetches them from it, then applies the service's
// answer: the account always has the last word. Does nothing unless syncEnabled, the account is signed in
// and no synchronisation is running. Never fails: syncStatus ends as "syncDone" or, whatever went wrong,
// "syncUnavailable". Either object may go meanwhile; what resumes then changes nothing.
VORODOREZ_EXPORT QCoro::Task<> synchronizePreferences(ArchivePreferences &preferences,
                                                      ArchiveAccount &account, bool upload);

} // namespace vorodorez
