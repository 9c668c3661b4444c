/*
 * Checks TransferRate's smoothed speed and time left, TaskProgress's turning of a reported
 * fraction into bytes, and displaytext's durations. A sample is a pair of seconds and bytes done,
 * fed to TransferRate in order. In the tables, -1 marks an answer that is absent.
 */
#include "app/DisplayText.h"
#include "app/TaskProgress.h"
#include "app/TransferRate.h"

#include <QtTest>

#include <limits>

using namespace vorodorez;

using Samples = QList<QPair<double, qint64>>;

namespace {

// Adds each sample in turn and returns the rate they built up.
TransferRate fed(const Samples &samples) {
    TransferRate rate;
    for (const auto &[seconds, bytes] : samples)
        rate.add(seconds, bytes);
    return rate;
}

// value_or(none) turns an absent optional into -1, so rows compare plain doubles.
constexpr double none = -1;

} // namespace

class TestTransferRate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Speed and time left for a total of 1000 bytes; -1 where nothing may be shown yet.
    void figures_data() {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("left");
        QTest::newRow("one sample") << Samples{{0, 0}} << none << none;
        // Samples 0.1 s apart are too close to give a speed, even over 0.2 s in all.
        QTest::newRow("samples closer than an interval")
            << Samples{{0, 0}, {0.1, 50}, {0.2, 100}} << none << none;
        QTest::newRow("one interval: speed, no time left yet") << Samples{{0, 0}, {1, 100}} << 100.0 << none;
        // 100 bytes a second with 300 of 1000 done leaves 700 / 100 = 7 seconds.
        QTest::newRow("steady over three seconds")
            << Samples{{0, 0}, {1, 100}, {2, 200}, {3, 300}} << 100.0 << 7.0;
        // Three intervals spanning only 1.8 s give a speed but no time left yet.
        QTest::newRow("three intervals within two seconds")
            << Samples{{0, 0}, {0.6, 60}, {1.2, 120}, {1.8, 180}} << 100.0 << none;
        // 100, then 400: the newest weighs 0.3, so 0.3 * 400 + 0.7 * 100.
        QTest::newRow("a burst is smoothed") << Samples{{0, 0}, {1, 100}, {2, 500}} << 190.0 << none;
        // A speed of 0 gives no time left rather than a division by zero.
        QTest::newRow("stalled: no time left") << Samples{{0, 0}, {1, 0}, {2, 0}, {3, 0}} << 0.0 << none;
        // 500 falling to 100 starts over. The sample 0.2 s later is then too close to give
        // anything.
        QTest::newRow("bytes going back start over")
            << Samples{{0, 0}, {1, 500}, {2, 100}, {2.2, 120}} << none << none;
        // 1800 bytes done exceed the total of 1000, so the time left is 0, not negative.
        QTest::newRow("past the total: nothing left")
            << Samples{{0, 0}, {1, 600}, {2, 1200}, {3, 1800}} << 600.0 << 0.0;
    }

    void figures() {
        QFETCH(Samples, samples);
        const TransferRate rate = fed(samples);
        QTEST(rate.bytesPerSecond().value_or(none), "speed");
        QFETCH(double, left);
        const std::optional<double> shown = rate.secondsLeft(1000);
        QCOMPARE(shown.value_or(none), left);
    }

    // The fraction a tool reports is clamped into the total, whatever the total or the fraction.
    void bytesDoneStayWithinTheTotal_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<qint64>("done");
        // With the largest total, a fraction of 1.0 must give the total itself; the conversion
        // through double must not overflow.
        const qint64 largest = std::numeric_limits<qint64>::max();
        QTest::newRow("half") << qint64(1000) << 0.5 << qint64(500);
        QTest::newRow("above one") << qint64(1000) << 1.5 << qint64(1000);
        QTest::newRow("below zero") << qint64(1000) << -0.5 << qint64(0);
        QTest::newRow("not a number")
            << qint64(1000) << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        QTest::newRow("largest total, all") << largest << 1.0 << largest;
        // 0.9999999999999999 is 1 - 2^-53, and the total taken as a double is 2^63, so the product
        // 2^63 - 1024 = 9223372036854774784 fits in range.
        QTest::newRow("largest total, nearly all")
            << largest << 0.9999999999999999 << qint64(9223372036854774784);
    }

    void bytesDoneStayWithinTheTotal() {
        QFETCH(qint64, total);
        QFETCH(double, fraction);
        TaskProgress progress;
        progress.restart(total);
        progress.take({fraction, QStringLiteral("a.bin")});
        QTEST(progress.bytesDone().value_or(-1), "done");
        QCOMPARE(progress.member(), QStringLiteral("a.bin"));
    }

    // A total of 0 means none is known, so even a reported half gives no bytes done.
    void noTotalNoBytes() {
        TaskProgress progress;
        progress.restart(0);
        progress.take({0.5, {}});
        QVERIFY(!progress.totalBytes());
        QVERIFY(!progress.bytesDone());
    }

    void durations_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << "0:00";
        // 41.2 s rounds up to 0:42, 725 s is 12:05 and 3900 s is 1:05:00.
        QTest::newRow("rounded up") << 41.2 << "0:42";
        QTest::newRow("minutes") << 725.0 << "12:05";
        QTest::newRow("hours") << 3900.0 << "1:05:00";
        // A negative time shows as 0:00, and 1e300 s is capped at 99999 hours.
        QTest::newRow("negative") << -5.0 << "0:00";
        QTest::newRow("absurd") << 1e300 << "99999:00:00";
    }

    void durations() {
        QFETCH(double, seconds);
        QTEST(displaytext::duration(seconds), "shown");
    }
};

QTEST_GUILESS_MAIN(TestTransferRate)
#include "tst_transfer_rate.moc"
