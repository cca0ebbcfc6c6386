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
    void tabsAndDetails();
    void builtDateIsDayMonthYear();
};

void AboutBoxTest::tabsAndDetails()
{
    AboutBox box;
    box.refresh();
    QCOMPARE(box.windowTitle(), QStringLiteral("Sobre"));
    auto *tabs = box.findChild<QTabWidget *>();
    QCOMPARE(tabs->tabText(0), QStringLiteral("Geral"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Detalhes"));
    QVERIFY(box.details()->isReadOnly());
    QStringList keys;
    for (const QString &line : box.details()->toPlainText().split(QLatin1Char('\n')))
        keys << line.section(QStringLiteral(" = "), 0, 0);
    QCOMPARE(keys, (QStringList{"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                                "OriginalFileName", "ProductName"}));
    QVERIFY(box.builtLabel()->text().startsWith(QStringLiteral("Compilado em: ")));
    // Shown again, the details are not repeated.
    box.refresh();
    QCOMPARE(box.details()->toPlainText().count(QStringLiteral("ProductName")), 1);
}

void AboutBoxTest::builtDateIsDayMonthYear()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 1));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    QCOMPARE(builtText(file.fileName()), QStringLiteral("Compilado em: 07/03/2024 09:05:01"));
}

QTEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
