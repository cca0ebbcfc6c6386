// Reading whole files up to a limit, and the excerpts of bad input that error messages quote.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "fileio/input_excerpt.h"
#include "fileio/whole_file.h"

using dd::fileio::inputExcerpt;
using dd::fileio::readWholeFile;

class WholeFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void limit_data();
    void limit();
    void specialFileReadOnlyToTheLimit();
    void missingFile();
    void excerpt_data();
    void excerpt();
};

void WholeFileTest::limit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("read");
    QTest::newRow("empty") << qint64(0) << qint64(10) << true;
    QTest::newRow("below") << qint64(9) << qint64(10) << true;
    QTest::newRow("at the limit") << qint64(10) << qint64(10) << true;
    // The limit is inclusive: 10 bytes of 10 are read, 11 are refused.
    QTest::newRow("one byte over") << qint64(11) << qint64(10) << false;
    // Sparse: refused by its size before anything is read.
    QTest::newRow("huge") << (qint64(1) << 34) << qint64(1000) << false;
}

void WholeFileTest::limit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.afm"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize sets the size without writing data, so the 16 GiB file of the last row costs no
        // disk space.
        QVERIFY(file.resize(size));
    }
    QString error;
    const auto bytes = readWholeFile(path, limit, &error);
    QCOMPARE(bytes.has_value(), read);
    if (read) {
        QCOMPARE(bytes->size(), size);
        QVERIFY(error.isEmpty());
    } else {
        // The message gives the path with native separators, the file's size and the limit.
        QCOMPARE(error, QStringLiteral("%1 is too large (%2 bytes; at most %3)").arg(QDir::toNativeSeparators(path)).arg(size).arg(limit));
    }
}

// A device has no size: it is read up to one byte past the limit and no further.
void WholeFileTest::specialFileReadOnlyToTheLimit()
{
    QString error;
    QVERIFY(!readWholeFile(QStringLiteral("/dev/zero"), 100000, &error));
    // A device has no size to quote, so the message says "more than" the limit.
    QCOMPARE(error, QStringLiteral("/dev/zero is too large (more than 100000 bytes; at most 100000)"));
    // /dev/null gives an empty value, not a failure.
    const auto empty = readWholeFile(QStringLiteral("/dev/null"), 100000, &error);
    QVERIFY(empty);
    QVERIFY(empty->isEmpty());
}

void WholeFileTest::missingFile()
{
    QString error;
    QVERIFY(!readWholeFile(QStringLiteral("/no/such/file.afm"), 10, &error));
    // Only the prefix is checked; the system's reason follows it.
    QVERIFY(error.startsWith(QStringLiteral("Cannot open \"/no/such/file.afm\": ")));
}

void WholeFileTest::excerpt_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "12ab" << "12ab";
    QTest::newRow("60 characters whole") << QString(60, u'9') << QString(60, u'9');
    // Ten million characters come back as the first 60 followed by "...".
    QTest::newRow("a long token cut") << QString(10'000'000, u'7') << QString(60, u'7') + QStringLiteral("...");
    // Each control character is written as "#" and its decimal code, as NUL becomes "#0".
    QTest::newRow("NUL") << QStringLiteral("1\u0000a") << "1#0a";
    QTest::newRow("line ends, tab, escape, DEL") << QStringLiteral("a\r\n\t\u001b\u007f") << "a#13#10#9#27#127";
    QTest::newRow("C1 control") << QStringLiteral("x\u0085") << "x#133";
    QTest::newRow("accents stay") << QStringLiteral("Ação") << QStringLiteral("Ação");
    // A character of two UTF-16 units is not cut in half.
    QTest::newRow("pair at the cut") << QString(59, u'a') + QStringLiteral("\U0001F600b")
                                     << QString(59, u'a') + QStringLiteral("...");
}

void WholeFileTest::excerpt()
{
    QFETCH(QString, input);
    QFETCH(QString, quoted);
    QCOMPARE(inputExcerpt(input), quoted);
}

QTEST_GUILESS_MAIN(WholeFileTest)
#include "tst_whole_file.moc"
