#include "host/DarkPalette.h"
#include "host/HostProgram.h"
#include "host/HostTexts.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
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
