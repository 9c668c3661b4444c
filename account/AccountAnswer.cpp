/*
 * Turns a raw answer of the account service, its status and body, into a JSON object or an
 * AccountFailure. The body is decoded as strict UTF-8 and parsed; an answer is accepted only with
 * a 2xx status and an "ok" that is not false. Otherwise the answer's "error" string is looked up
 * in a fixed table of failure codes, with syncUnavailable on the sync path and accountUnavailable
 * elsewhere when nothing matches.
 */
#include "account/AccountAnswer.h"
#include "account/AccountPaths.h"
#include "account/AccountTexts.h"
#include "settings/AccountFailure.h"

#include <QJsonDocument>
#include <QStringDecoder>

#include <array>
#include <utility>

namespace vorodorez {

namespace {

QJsonObject decodeObject(const QByteArray &body) {
    // Stateless decoding keeps no partial sequence between calls, so a body cut inside a character
    // sets hasError.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (utf8.hasError())
        throw AccountFailure(accounttexts::accountUnavailable);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A valid JSON array or scalar at the top level is refused like broken JSON.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw AccountFailure(accounttexts::accountUnavailable);
    return document.object();
}

QString failureCode(const QString &path, const QJsonValue &error) {
    static const std::array<std::pair<QString, const QString *>, 6> codes{{
        {QStringLiteral("invalid_credentials"), &accounttexts::accountCredentials},
        {QStringLiteral("otp_invalid"), &accounttexts::accountCodeInvalid},
        {QStringLiteral("challenge_invalid"), &accounttexts::accountCodeInvalid},
        {QStringLiteral("challenge_expired"), &accounttexts::accountCodeInvalid},
        {QStringLiteral("authentication_required"), &accounttexts::accountExpired},
        {QStringLiteral("rate_limited"), &accounttexts::accountRateLimited},
    }};
    // A non-string "error", such as a number or a missing field, skips the table and takes the
    // fallback below.
    if (error.isString()) {
        for (const auto &[name, code] : codes)
            if (error.toString() == name)
                return *code;
    }
    return path == accountpaths::sync ? accounttexts::syncUnavailable : accounttexts::accountUnavailable;
}

} // namespace

QJsonObject acceptAccountAnswer(const QString &path, int status, const QByteArray &body) {
    QJsonObject object = decodeObject(body);
    const QJsonValue ok = object.value(QStringLiteral("ok"));
    // Only a boolean false refuses: status 200 with {"ok":false,"error":"rate_limited"} throws
    // accountRateLimited, while a missing or string "ok" is ignored.
    const bool refused = ok.isBool() && !ok.toBool();
    if (status >= 200 && status <= 299 && !refused)
        return object;
    throw AccountFailure(failureCode(path, object.value(QStringLiteral("error"))));
}

} // namespace vorodorez
