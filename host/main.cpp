#include "app/AppMain.h"
#include "host/DarkPalette.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORODOREZ Archive"));
    vorodorez::host::applyDarkScheme(application);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VORODOREZ Archive"));
    window.resize(1100, 720);
    // QApplication has already taken its own options out of argv.
    const QStringList arguments = QApplication::arguments().mid(1);
    window.setCentralWidget(vorodorez::main(arguments));
    window.show();
    return QApplication::exec();
}
