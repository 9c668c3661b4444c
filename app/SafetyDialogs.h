#pragma once

#include <QString>

class QDialog;

namespace vorodorez {

class Words;

// The safety check's refusal of an unsafe archive: one "Close" button.
// Names the first member that leads out, when the listing shows one, and how to get the rest.
QDialog *makeBlockedDialog(const Words &words, const QString &memberOut);
// The refusal of one selected member that an unsafe archive may not yield, named in the text.
QDialog *makeRefusedMemberDialog(const Words &words, const QString &member);
// The request for consent to the risks found; accepted only through "I understand, continue". Cancel is
// the default: Enter and Escape both take the safe choice.
QDialog *makeConsentDialog(const Words &words, const QString &text);
// The same request for one archive of a batch: Cancel skips it, "Stop the batch" closes with
// stopBatchResult, and the check box forRestBox gives the same answer for the batch's later archives.
QDialog *makeBatchConsentDialog(const Words &words, const QString &text);

} // namespace vorodorez
