// The language of a run: the first argument, else the "Login" dialog.
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "app/language_choice.h"
#include "app/login_dialog.h"

using namespace dd::gui;

// Registering the optional type lets data rows carry "no language" as an empty optional through
// QFETCH and QCOMPARE.
Q_DECLARE_METATYPE(std::optional<dd::Language>)
Q_DECLARE_METATYPE(dd::Language)

class LanguageChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstArgumentDecides_data();
    void firstArgumentDecides();
    void dialogDecidesOtherwise();
    void loginDialogAnswers_data();
    void loginDialogAnswers();
    void startOptionsTakeOutScreenshotAndDesign();
    void startOptionsSeeTheLanguageFirstOnly_data();
    void startOptionsSeeTheLanguageFirstOnly();
};

// Only the first argument counts. Its key and value are matched without regard to case but
// otherwise exactly, so a leading blank or an unknown language gives an empty optional.
void LanguageChoiceTest::firstArgumentDecides_data()
{
    using L = std::optional<dd::Language>;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<L>("language");
    QTest::newRow("ADVPL") << QStringList{"-LANGUAGE=ADVPL"} << L(dd::Language::Advpl);
    QTest::newRow("OOHG") << QStringList{"-LANGUAGE=OOHG"} << L(dd::Language::Oohg);
    QTest::newRow("lower case") << QStringList{"-language=oohg"} << L(dd::Language::Oohg);
    QTest::newRow("mixed case") << QStringList{"-Language=AdvPl"} << L(dd::Language::Advpl);
    // "x.afm" comes first, so no language is found even though a valid OOHG argument follows it.
    QTest::newRow("second argument ignored") << QStringList{"x.afm", "-LANGUAGE=OOHG"} << L();
    QTest::newRow("later arguments do not matter") << QStringList{"-LANGUAGE=OOHG", "-LANGUAGE=ADVPL"}
                                                   << L(dd::Language::Oohg);
    QTest::newRow("no arguments") << QStringList{} << L();
    QTest::newRow("other language") << QStringList{"-LANGUAGE=CLIPPER"} << L();
    QTest::newRow("blanks around") << QStringList{" -LANGUAGE=ADVPL"} << L();
}

void LanguageChoiceTest::firstArgumentDecides()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<dd::Language>, language);
    QCOMPARE(languageFromArguments(arguments), language);
}

// answer(index) builds an asker that counts each call in asked and returns the given dialog index,
// so the test can check when chooseLanguage consults the dialog.
void LanguageChoiceTest::dialogDecidesOtherwise()
{
    int asked = 0;
    const auto answer = [&asked](std::optional<int> index) {
        return [&asked, index] {
            ++asked;
            return index;
        };
    };
    // The first argument decides here, so the asker must not be called and asked stays 0.
    QCOMPARE(chooseLanguage({"-LANGUAGE=OOHG"}, answer(0)), dd::Language::Oohg);
    QCOMPARE(asked, 0);
    // The language argument is second, so the dialog is asked. Its index 1 gives OOHG, and on the
    // next line index 0 gives ADVPL.
    QCOMPARE(chooseLanguage({"x", "-LANGUAGE=OOHG"}, answer(1)), dd::Language::Oohg);
    QCOMPARE(chooseLanguage({}, answer(0)), dd::Language::Advpl);
    // A declined dialog (empty index) gives an empty result. The three calls on these lines leave
    // asked at 3.
    QCOMPARE(chooseLanguage({}, answer(std::nullopt)), std::nullopt);
    QCOMPARE(asked, 3);
}

// Each row gives how the dialog is answered, the entry selected before that, and the expected
// QDialog result. The close box is expected to accept, the same as Enter.
void LanguageChoiceTest::loginDialogAnswers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter takes the first entry") << "enter" << 0 << int(QDialog::Accepted);
    QTest::newRow("Enter after choosing OOHG") << "enter" << 1 << int(QDialog::Accepted);
    QTest::newRow("Esc declines") << "escape" << 1 << int(QDialog::Rejected);
    QTest::newRow("close box counts as OK") << "close" << 1 << int(QDialog::Accepted);
}

void LanguageChoiceTest::loginDialogAnswers()
{
    QFETCH(QString, how);
    QFETCH(int, selected);
    QFETCH(int, result);
    LoginDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Login"));
    // Whichever QLabel child findChild returns first must carry the prompt text.
    QVERIFY(dialog.findChild<QLabel *>()->text() == QLatin1String("Select Script Language:"));
    QCOMPARE(dialog.languageList()->count(), 2);
    QCOMPARE(dialog.languageList()->itemText(1), QStringLiteral("OOHG"));
    QCOMPARE(dialog.selectedIndex(), 0);
    dialog.show();
    // Key clicks need the dialog shown and exposed so that focus and the default button work.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (selected == 1) {
        // The combo box must hold focus for Key_Down to move its current index from 0 to 1.
        dialog.languageList()->setFocus();
        QTest::keyClick(dialog.languageList(), Qt::Key_Down);
    }
    if (how == QLatin1String("enter"))
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    // Every way of answering must hide the dialog, and the selected index must survive even when
    // the answer is Esc.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.selectedIndex(), selected);
}

// parseStartOptions must take out "--screenshot" with the file name after it, and the design file.
// The language argument must still lead languageArguments.
void LanguageChoiceTest::startOptionsTakeOutScreenshotAndDesign()
{
    const StartOptions options =
        parseStartOptions({"-LANGUAGE=OOHG", "--screenshot", "shot.png", "window.HFM", "-other"});
    QCOMPARE(options.screenshotFile, QStringLiteral("shot.png"));
    QCOMPARE(options.designFile, QStringLiteral("window.HFM"));
    QCOMPARE(languageFromArguments(options.languageArguments), dd::Language::Oohg);
}

// Each row gives whether the dialog should be asked and the language that results. The dialog
// always answers index 0, which gives ADVPL.
void LanguageChoiceTest::startOptionsSeeTheLanguageFirstOnly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<dd::Language>("language");
    QTest::newRow("first, before a design") << QStringList{"-language=oohg", "x.hfm"} << false << dd::Language::Oohg;
    // A language argument placed after a design file or after the screenshot option is not first
    // in languageArguments, so it is ignored and the dialog decides.
    QTest::newRow("after a design") << QStringList{"x.afm", "-LANGUAGE=OOHG"} << true << dd::Language::Advpl;
    QTest::newRow("after the screenshot option")
        << QStringList{"--screenshot", "shot.png", "-LANGUAGE=OOHG"} << true << dd::Language::Advpl;
    QTest::newRow("no arguments") << QStringList{} << true << dd::Language::Advpl;
}

void LanguageChoiceTest::startOptionsSeeTheLanguageFirstOnly()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, asked);
    QFETCH(dd::Language, language);
    bool dialogShown = false;
    // As the start-up does: the options of the command line, then the language.
    const StartOptions options = parseStartOptions(arguments);
    // The asker only records that it ran and answers index 0. This is the same order the start-up
    // uses: parse the options, then choose the language.
    QCOMPARE(chooseLanguage(options.languageArguments,
                            [&dialogShown]() -> std::optional<int> {
                                dialogShown = true;
                                return 0;
                            }),
             language);
    QCOMPARE(dialogShown, asked);
}

QTEST_MAIN(LanguageChoiceTest)
#include "tst_language_choice.moc"
