#pragma once

#include <QStringView>

// Reads the attribute text of a listed member: Windows attribute letters ("D", "A", "RHS"), a Unix mode
// string ("drwxr-xr-x", "lrwxrwxrwx"), or both separated by a space, as the archiver prints them per format.
namespace vorodorez::attributes {

namespace detail {

inline bool isPermissionSign(QChar c) {
    return c == QLatin1Char('-') || c == QLatin1Char('r') || c == QLatin1Char('w') || c == QLatin1Char('x') ||
           c == QLatin1Char('s') || c == QLatin1Char('S') || c == QLatin1Char('t') || c == QLatin1Char('T');
}

inline bool isModeString(QStringView token) {
    if (token.size() != 10)
        return false;
    for (qsizetype i = 1; i < token.size(); ++i)
        if (!isPermissionSign(token.at(i)))
            return false;
    return true;
}

// Calls visit with each run of non-space characters until it returns true.
template <typename Visit> bool anyToken(QStringView text, Visit visit) {
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        qsizetype end = at;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        if (end > at && visit(text.sliced(at, end - at)))
            return true;
        at = end;
    }
    return false;
}

} // namespace detail

// The file type letter of the Unix mode string in the text, or a null character when it has none.
inline QChar unixType(QStringView text) {
    QChar type;
    detail::anyToken(text, [&type](QStringView token) {
        if (!detail::isModeString(token))
            return false;
        type = token.front();
        return true;
    });
    return type;
}

// Windows letters that include the directory attribute, or a Unix mode of a directory.
inline bool marksFolder(QStringView text) {
    const QStringView trimmed = text.trimmed();
    qsizetype letters = 0;
    bool directory = false;
    while (letters < trimmed.size() && trimmed.at(letters) >= QLatin1Char('A') &&
           trimmed.at(letters) <= QLatin1Char('Z')) {
        directory = directory || trimmed.at(letters) == QLatin1Char('D');
        ++letters;
    }
    const bool letterToken = letters > 0 && (letters == trimmed.size() || trimmed.at(letters).isSpace());
    return (letterToken && directory) || unixType(text) == QLatin1Char('d');
}

// A device, a FIFO or a socket: nothing that may ever become a file in a destination.
inline bool marksSpecialFile(QStringView text) {
    const QChar type = unixType(text);
    return type == QLatin1Char('c') || type == QLatin1Char('b') || type == QLatin1Char('p') ||
           type == QLatin1Char('s');
}

} // namespace vorodorez::attributes
