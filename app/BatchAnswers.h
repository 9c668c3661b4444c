#pragma once

#include "engine/ArchiveModel.h"

#include <QDialog>
#include <QString>

#include <optional>

namespace vorodorez {

// The dialogs asked during a batch close with Accepted (go on with this archive), Rejected (skip it) or
// this code (skip it and every archive after it).
inline constexpr int stopBatchResult = 2;

// What became of one archive of a batch that raised no failure.
struct BatchItem {
    enum class Result { done, skipped, stopped };
    Result result = Result::done;
    QString reason;      // why it was skipped
    QString destination; // where it went
};

// The answers a running batch carries from one archive to the next, held in memory for that batch only.
struct BatchAnswers {
    // Given with "Apply to the rest": whether later flagged archives go ahead.
    std::optional<bool> consent;
    // Given with "Try it for the rest": tried first on later encrypted archives.
    std::optional<QString> password;
};

// The password tried on one archive of a batch and where it came from.
struct BatchUnlock {
    std::optional<QString> password;
    // It is the one "Try it for the rest" left: if this archive refuses it, the user is asked.
    bool remembered = false;
    bool rememberedRefused = false;
    // The user's own password was refused: the dialog asks again and says so.
    bool refused = false;
    // The user's answer when asked: Accepted, Rejected (skip the archive) or stopBatchResult.
    int answer = QDialog::Accepted;
};

// One archive of a batch listed, with the password its listing took; no scan when the user gave none.
struct BatchScan {
    std::optional<ArchiveScan> scan;
    BatchUnlock unlock;
};

} // namespace vorodorez
