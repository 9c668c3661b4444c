#include "host/DarkPalette.h"
#include "host/HostProgram.h"
#include "host/HostTexts.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

int printed(const QString &text) {
    return std::fputs(text.toUtf8().constData(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[]) {
    // Answered before the window system is reached, so they work on a terminal without a display (and
    // when the manual page is made from them at build time).
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
        return printed(vorodorez::hosttexts::help);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return printed(vorodorez::hosttexts::version(QStringLiteral(VORODOREZ_VERSION)));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORODOREZ Archive"));
    // QApplication has already taken its own options out of argv.
    const QStringList arguments = QApplication::arguments().mid(1);

    const std::optional<vorodorez::filerequest::FileRequest> request =
        vorodorez::filerequest::fromArguments(arguments);
    if (!request) {
        std::fputs(vorodorez::hosttexts::usage.toUtf8().constData(), stderr);
        return 64; // EX_USAGE, as the command-line companion
    }
    vorodorez::host::HostProgram program;
    if (program.handOff(*request))
        return 0;
    vorodorez::host::applyDarkScheme(application);
    program.start(arguments);
    return QApplication::exec();
}
