#include "account/SessionToken.h"

#include <QRegularExpression>

namespace vorodorez {

bool isAcceptableSessionToken(const QString &token) {
    // Anchored at both ends of the text: a plain "$" would also let a final line feed through.
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{48,256}")));
    return rule.match(token).hasMatch();
}

} // namespace vorodorez
