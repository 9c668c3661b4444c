#pragma once

#include "vorodorez_export.h"

// What only the test suites, benchmarks and fuzz targets reach inside the engine: exported from the
// library when the build makes them, hidden otherwise like every other internal symbol.
#ifdef VORODOREZ_ENGINE_TESTS_EXPORTED
#define VORODOREZ_ENGINE_TESTS_EXPORT VORODOREZ_EXPORT
#else
#define VORODOREZ_ENGINE_TESTS_EXPORT
#endif
