/*
 * Declares the one call that gives the application its dark scheme.
 */
#pragma once

class QApplication;

namespace vorodorez::host {

void applyDarkScheme(QApplication &application);

} // namespace vorodorez::host
