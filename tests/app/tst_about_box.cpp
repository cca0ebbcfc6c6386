// The "Sobre" box: its tabs, the version details under their keys, and the build date.
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>

#include "app/about_box.h"

using namespace dd::gui;

class AboutBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Resets the version after each test, so one test's version cannot reach the next.
    void cleanup() { QCoreApplication::setApplicationVersion(QString()); }
    void tabsAndDetails();
    void detailsSizeFollowsTheVersion();
    void withoutAVersionThereAreNoDetails();
    void builtDateIsDayMonthYear();
};

void AboutBoxTest::tabsAndDetails()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    AboutBox box;
    box.refresh();
    QCOMPARE(box.windowTitle(), QStringLiteral("Sobre"));
    auto *tabs = box.findChild<QTabWidget *>();
    QCOMPARE(tabs->tabText(0), QStringLiteral("Geral"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Detalhes"));
    QVERIFY(box.details()->isReadOnly());
    QStringList keys;
    // Each line is "key = value"; the part before the first " = " is the key.
    for (const QString &line : box.details()->toPlainText().split(QLatin1Char('\n')))
        keys << line.section(QStringLiteral(" = "), 0, 0);
    QCOMPARE(keys, (QStringList{"VersionInfoSize", "CompanyName", "FileDescription", "FileVersion", "InternalName",
                                "LegalCopyright", "OriginalFileName", "ProductName"}));
    // The newline on both sides means FileVersion is a middle line, with the version set above as
    // its value.
    QVERIFY(box.details()->toPlainText().contains(QStringLiteral("\nFileVersion = 1.0.0\n")));
    QVERIFY(box.builtLabel()->text().startsWith(QStringLiteral("Compilado em: ")));
    // Shown again, the details are not repeated.
    box.refresh();
    // Counting one ProductName shows the second refresh replaced the details rather than appending
    // to them.
    QCOMPARE(box.details()->toPlainText().count(QStringLiteral("ProductName")), 1);
}

namespace {

// The number after "VersionInfoSize = " on the first line; -1 when the line is not so.
int versionInfoSize(const QStringList &lines)
{
    // Anchored at both ends, so the whole first line must be this key and a number.
    static const QRegularExpression pattern(QStringLiteral("^VersionInfoSize = (\\d+)$"));
    // lines.value(0) gives an empty string for an empty list, which does not match, giving -1.
    const QRegularExpressionMatch match = pattern.match(lines.value(0));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

void AboutBoxTest::detailsSizeFollowsTheVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    const int shorter = versionInfoSize(versionDetailLines());
    QVERIFY(shorter > 0);
    // The details are UTF-16 strings: three more characters, six more bytes.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.25"));
    QCOMPARE(versionInfoSize(versionDetailLines()), shorter + 6);
}

void AboutBoxTest::withoutAVersionThereAreNoDetails()
{
    QCoreApplication::setApplicationVersion(QString());
    AboutBox box;
    box.refresh();
    // With an empty version, the details hold just this message and no key lines.
    QCOMPARE(box.details()->toPlainText(), QStringLiteral("No version information found"));
}

void AboutBoxTest::builtDateIsDayMonthYear()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 1));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    // The date is read from the file's modification time: day before month, with day, month, hour,
    // minute and second padded to two digits.
    QCOMPARE(builtText(file.fileName()), QStringLiteral("Compilado em: 07/03/2024 09:05:01"));
}

QTEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
