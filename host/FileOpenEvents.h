#pragma once

namespace vorodorez::host {

class AppDelegate;

// macOS turns its open-file requests into QFileOpenEvent; these reach the delegate.
void installFileOpenEvents(AppDelegate &delegate);

} // namespace vorodorez::host
