#include "engine/BytePaths.h"
#include "host/DarkPalette.h"
#include "host/HostProgram.h"
#include "host/HostTexts.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// "--help" and "--version" are answered before the application object exists: they need no display,
// and a terminal without one must not abort on them.
std::optional<int> answerWithoutWindow(int argc, char *argv[]) {
    if (argc != 2)
        return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(vorodorez::hosttexts::help.toUtf8().constData(), stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::fputs(vorodorez::hosttexts::version(QStringLiteral(VORODOREZ_VERSION)).toUtf8().constData(),
                   stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[]) {
    if (const std::optional<int> answered = answerWithoutWindow(argc, argv))
        return std::fflush(stdout) == 0 ? *answered : 1;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORODOREZ Archive"));
    // QApplication has already taken its own options out of argv. The rest is read from argv itself: a
    // file name that is not UTF-8 keeps its bytes (engine/BytePaths.h).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(vorodorez::bytepaths::toShownText(argv[i]));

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
