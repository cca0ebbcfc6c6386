// The designer's executable answers --help and --version, and says what it needs without a display.
#include <QProcess>
#include <QtTest>

class TestDesignerCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
};

void TestDesignerCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("--help lists the arguments") << QStringList{"--help"} << false << 0
                                                << QByteArray("usage: dialogdesigner") << QByteArray();
    // This row runs with QT_QPA_PLATFORM set to offscreen, so the usage text must come out the
    // same whether or not a display is available.
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << QByteArray("usage: dialogdesigner") << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << QByteArray("dialogdesigner 0.")
                               << QByteArray();
    // With every display variable removed and no platform plugin named, a normal start with a
    // language argument must fail with exit code 1 and a message on stderr only.
    QTest::newRow("no display") << QStringList{"-LANGUAGE=ADVPL"} << false << 1 << QByteArray()
                                << QByteArray("dialogdesigner: needs a graphical display");
}

void TestDesignerCommandLine::answersWithoutAWindow()
{
    QFETCH(QStringList, args);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM from a copy of the environment means
    // the child sees no display, whatever the machine running the test has.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(DD_DESIGNER), args);
    // waitForFinished gives up after 60 seconds and returns false, so a child that hangs fails
    // this row instead of blocking the whole run.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    const QByteArray printed = p.readAllStandardOutput(), said = p.readAllStandardError();
    // An empty expected value means the stream must be empty; otherwise only its start is
    // compared. The text actually printed becomes the failure message.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), printed.constData());
    QVERIFY2(err.isEmpty() ? said.isEmpty() : said.startsWith(err), said.constData());
    if (!err.isEmpty()) {
        QCOMPARE(said.count('\n'), 1); // one line
        // The one-line message must name both ways of running without a screen: xvfb-run and the
        // offscreen platform.
        QVERIFY(said.contains("xvfb-run") && said.contains("QT_QPA_PLATFORM=offscreen"));
    }
    // Only the long option gets the full check of the listed arguments; the "-h" row checks just
    // the usage prefix.
    if (args.contains(QLatin1String("--help")))
        QVERIFY(printed.contains("--screenshot") && printed.contains("-LANGUAGE=OOHG") && printed.contains("DESIGN"));
}

QTEST_MAIN(TestDesignerCommandLine)
#include "tst_designer_command_line.moc"
