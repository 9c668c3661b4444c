#include "host/DarkPalette.h"
#include "host/HostProgram.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORODOREZ Archive"));
    // QApplication has already taken its own options out of argv.
    const QStringList arguments = QApplication::arguments().mid(1);

    vorodorez::host::HostProgram program;
    if (program.handOff(arguments))
        return 0;
    vorodorez::host::applyDarkScheme(application);
    program.start(arguments);
    return QApplication::exec();
}
