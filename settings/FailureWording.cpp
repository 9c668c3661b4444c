#include "settings/FailureWording.h"
#include "settings/Words.h"

namespace vorodorez {

namespace {

// Every category has a sentence of its own in the translation files but a cancelled task, which is told
// through the interface's own word for it (Words::failure) and otherwise reads as a plain failure.
QString sentenceId(FailureCategory category) {
    const FailureCategory worded =
        category == FailureCategory::cancelled ? FailureCategory::failed : category;
    return QStringLiteral("failure.") + failureKey(worded);
}

} // namespace

QString localizeArchiveFailure(const QString &language, FailureCategory category, const QString &subject) {
    const Words words(language);
    // The subject joins through a pattern of each language, so a translation can put it where its grammar
    // wants; one arg() call keeps a subject's own "%1" from being read as a placeholder.
    switch (subjectOf(category)) {
    case FailureSubject::volume:
        return words.get(QStringLiteral("failure.missingVolume")).arg(subject);
    case FailureSubject::member:
        if (!subject.isEmpty())
            return words.get(QStringLiteral("failure.withMember"))
                .arg(words.get(sentenceId(category)), subject);
        break;
    case FailureSubject::path:
        if (!subject.isEmpty())
            return words.get(QStringLiteral("failure.withPath"))
                .arg(words.get(sentenceId(category)), subject);
        break;
    case FailureSubject::none:
        break;
    }
    return words.get(sentenceId(category));
}

} // namespace vorodorez
