/*
 * Defines the engine's three logging categories, each showing only warnings unless enabled.
 */
#include "engine/EngineLog.h"

Q_LOGGING_CATEGORY(lcTools, "vorodorez.engine.tools", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFailures, "vorodorez.engine.failures", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSandbox, "vorodorez.engine.sandbox", QtWarningMsg)
