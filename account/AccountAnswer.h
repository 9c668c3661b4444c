#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace vorodorez {

// The decoded answer of the account service to a request on path: a JSON object when the status is a
// success and "ok" is not false. Throws AccountFailure otherwise, with the code the answer's "error" maps
// to, or "accountUnavailable" for a body that is not strict UTF-8 holding one JSON object.
QJsonObject acceptAccountAnswer(const QString &path, int status, const QByteArray &body);

} // namespace vorodorez
