#pragma once

#include <QString>

class QDialog;

namespace vorodorez {

class Words;

// The safety check's refusal of an unsafe archive: one "Close" button.
QDialog *makeBlockedDialog(const Words &words);
// The request for consent to the risks found; accepted only through "I understand, continue".
QDialog *makeConsentDialog(const Words &words, const QString &text);

} // namespace vorodorez
