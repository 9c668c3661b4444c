#pragma once

#include <QLoggingCategory>

// The engine's trail for the field, off unless switched on (QT_LOGGING_RULES, or the CLI's --verbose).
// Values go through QDebug's quoting, so names and tool output cannot pose as lines of their own.
Q_DECLARE_LOGGING_CATEGORY(lcTools)    // each child: its command line, its exit status
Q_DECLARE_LOGGING_CATEGORY(lcFailures) // each failure a child ended with: its category and detail
Q_DECLARE_LOGGING_CATEGORY(lcSandbox)  // how children are confined, once; each child's count of rules
