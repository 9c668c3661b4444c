#pragma once

#include "engine/EngineTestsExport.h"

#include <QString>
#include <QStringList>

namespace vorodorez::sourcelinks {

// Where the links below source lead outside it, each place once, linked folders walked in turn. The
// archiver follows links and stores what they point at, so a confined archiver must be able to read there.
// Links that lead nowhere are left out: the archiver reports them as it always has.
VORODOREZ_ENGINE_TESTS_EXPORT QStringList placesOutside(const QString &source);

} // namespace vorodorez::sourcelinks
