#pragma once

#include <QString>

class QDialog;

namespace vorodorez {

class Words;

// Asks before the open archive is changed: the question names the archive, "Cancel" is the default and
// only the confirming button accepts.
QDialog *makeChangeConfirmDialog(const Words &words, const QString &objectName, const QString &title,
                                 const QString &question, const QString &confirm);

// Asks for a member's new name, starting from its current one; the field is named "newName".
QDialog *makeRenameDialog(const Words &words, const QString &currentName);

} // namespace vorodorez
