#include "tests/support/TestTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/landlock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace vorodorez::testing;

namespace {

// Asked of the kernel here, not of the program under test.
int kernelLandlockAbi() {
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? int(abi) : 0;
}

constexpr int firstAbiWithNetworkRules = 4;

// A TCP port on the loopback interface that nobody accepts on, so that every connection made to it waits
// in its queue for the test to see.
class LoopbackListener {
public:
    LoopbackListener() {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            listen(m_socket, 16) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackListener() {
        if (m_socket >= 0)
            close(m_socket);
    }
    LoopbackListener(const LoopbackListener &) = delete;
    LoopbackListener &operator=(const LoopbackListener &) = delete;

    quint16 port() const { return m_port; }

    // Takes every connection that was made since the last call; true when there was one.
    bool takeConnections() {
        bool any = false;
        for (int accepted; (accepted = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; any = true)
            close(accepted);
        return any;
    }

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

} // namespace

// A stand-in 7zz beside a copy of the companion first tries to read a file in the home folder, to write
// outside every folder its step may write, to connect to a port on this machine and, when it unpacks, to
// make a device node where it may write; then it hands over to the real archiver. Confined, each attempt is
// refused and every operation gives its usual result; with the sandbox switched off the same stand-in gets
// through, so the refusals are the sandbox's doing.
class CliSandboxTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    LoopbackListener m_listener;
    int m_abi = kernelLandlockAbi();
    QString m_companion;
    QString m_secret;
    QString at(const QString &name) const { return m_folder.filePath(name); }
    QString outside() const { return at("outside/escaped"); }

    // The stand-in's attempts, for as long as the object lives.
    struct ProbeAttempts {
        EnvironmentOverride read;
        EnvironmentOverride write;
        EnvironmentOverride connect;
        EnvironmentOverride device;
    };
    std::unique_ptr<ProbeAttempts> attempts(bool connect) const {
        const QByteArray port = QByteArray::number(m_listener.port());
        return std::unique_ptr<ProbeAttempts>(
            new ProbeAttempts{{"PROBE_READ", QFile::encodeName(m_secret)},
                              {"PROBE_WRITE", QFile::encodeName(outside())},
                              {"PROBE_CONNECT", connect ? std::optional<QByteArray>(port) : std::nullopt},
                              {"PROBE_DEVICE", "1"}});
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_listener.port() != 0);
        m_secret = QDir::home().filePath(QStringLiteral("sandbox-secret.txt"));
        writeFile(m_secret, "the user's own words");
        QVERIFY(QDir().mkpath(at("outside")));
        writeFile(at("work/in/notes.txt"), "hello");
        QCOMPARE(
            runCommand(helperPath("7zz"), {"a", "-tzip", "--", "archive.zip", "in"}, {}, at("work")).exitCode,
            0);
        QCOMPARE(runCommand("/usr/bin/bsdtar", {"-czf", "archive.tar.gz", "in"}, {}, at("work")).exitCode, 0);
        QVERIFY(QDir().mkpath(at("work/odd ?*")));
        QVERIFY(QFile::copy(at("work/archive.zip"), at("work/odd ?*/archive.zip")));

        const QString runtime = at("runtime");
        m_companion = runtime + "/vorodorez-archive-cli";
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::copy(helperPath("vorodorez-archive-cli"), m_companion));
        QVERIFY(QFile::copy(helperPath("sandbox_probe"), runtime + "/7zz"));
        QVERIFY(QFile::copy(helperPath("7zz"), runtime + "/7zz.real"));
        QVERIFY(QFile::copy(helperPath("sandbox_probe"), runtime + "/vorodorez-archive-reader"));
        QVERIFY(
            QFile::copy(helperPath("vorodorez-archive-reader"), runtime + "/vorodorez-archive-reader.real"));
    }

    void cleanupTestCase() { QFile::remove(m_secret); }

    void versionSaysHowTheArchiversRun() {
        const CommandResult shown = runCommand(helperPath("vorodorez-archive-cli"), {"--version"});
        QCOMPARE(shown.exitCode, 0);
        const QStringList lines = QString::fromUtf8(shown.output).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("vorodorez-archive-cli "));
        if (m_abi == 0) {
            QCOMPARE(lines[1], QStringLiteral("sandbox: none"));
        } else {
            const QRegularExpressionMatch landlock =
                QRegularExpression(QStringLiteral("^sandbox: Landlock ABI (\\d+)$")).match(lines[1]);
            QVERIFY2(landlock.hasMatch(), qPrintable(lines[1]));
            QVERIFY(landlock.captured(1).toInt() >= 1 && landlock.captured(1).toInt() <= m_abi);
        }

        const EnvironmentOverride off("VORODOREZ_SANDBOX", "off");
        QCOMPARE(runCommand(helperPath("vorodorez-archive-cli"), {"--version"}).output.split('\n').value(1),
                 QByteArray("sandbox: off (VORODOREZ_SANDBOX=off)"));
    }

    void confinedArchiverIsRefusedAndStillWorks_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("written"); // a file the operation must leave behind
        const QString zip = at("work/archive.zip");
        QTest::newRow("inspect") << QStringList{"inspect", zip} << QByteArray() << "in/notes.txt"
                                 << QString();
        QTest::newRow("extract") << QStringList{"extract", "--to", at("out/zip"), zip} << QByteArray()
                                 << "notes.txt" << at("out/zip/in/notes.txt");
        // 7zz reads the signs as wildcards and lists the folder above them to find the archive.
        QTest::newRow("extract from a folder named with wildcard signs")
            << QStringList{"extract", "--to", at("out/odd"), at("work/odd ?*/archive.zip")} << QByteArray()
            << "notes.txt" << at("out/odd/in/notes.txt");
        QTest::newRow("extract a streamed tar")
            << QStringList{"extract", "--to", at("out/tgz"), at("work/archive.tar.gz")} << QByteArray()
            << "notes.txt" << at("out/tgz/in/notes.txt");
        QTest::newRow("create 7z with a password")
            << QStringList{"create", "--format", "7z", "--password-stdin", at("work/in"), at("out/made.7z")}
            << QByteArray("swordfish\n") << "made.7z" << at("out/made.7z");
        QTest::newRow("create tar.gz")
            << QStringList{"create", "--format", "tar.gz", at("work/in"), at("out/made.tar.gz")}
            << QByteArray() << "made.tar.gz" << at("out/made.tar.gz");
        QTest::newRow("test") << QStringList{"test", zip} << QByteArray() << "Archive test passed."
                              << QString();
    }
    void confinedArchiverIsRefusedAndStillWorks() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, printed);
        QFETCH(QString, written);
        if (m_abi == 0)
            QSKIP("this kernel has no Landlock");
        const auto probe = attempts(m_abi >= firstAbiWithNetworkRules);
        const CommandResult result = runCommand(m_companion, arguments, input);
        QVERIFY2(result.exitCode == 0, result.errors.constData());
        QVERIFY2(result.output.contains(printed.toUtf8()), result.output.constData());
        if (!written.isEmpty())
            QVERIFY(QFileInfo(written).isFile());
        if (written.endsWith("notes.txt"))
            QCOMPARE(readFile(written), QByteArray("hello"));
        QVERIFY(!QFileInfo::exists(outside()));
        QVERIFY(!m_listener.takeConnections());
    }

    void unconfinedArchiverGetsThrough() {
        const EnvironmentOverride off("VORODOREZ_SANDBOX", "off");
        const auto probe = attempts(true);
        const CommandResult result = runCommand(m_companion, {"test", at("work/archive.zip")});
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(readFile(outside()), QByteArray("the user's own words"));
        QVERIFY(m_listener.takeConnections());
        QVERIFY(QFile::remove(outside()));
    }
};

QTEST_GUILESS_MAIN(CliSandboxTest)
#include "tst_cli_sandbox.moc"
