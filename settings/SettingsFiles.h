#pragma once

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

// The two small files of the settings, read and written off the UI thread. One worker thread does all of
// it, so writes land in the order they were asked for, never interleaved.
namespace vorodorez::settingsfiles {

// The whole file as strict UTF-8 text. FileSystemFailure when it is missing, unreadable or not UTF-8.
QCoro::Task<QString> readText(QString path);

// Creates the missing folders, replaces the file's content in place (no temporary file, no rename) and
// flushes it to disk before completing. FileSystemFailure when any step fails.
QCoro::Task<> writeInPlace(QString path, QByteArray bytes);

} // namespace vorodorez::settingsfiles
