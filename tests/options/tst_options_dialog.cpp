// The Options dialog through its real widgets: what it first shows, that only OK applies the
// Setup tab and that the tab keeps its values either way, the colour dialog's starting colour,
// the limits of the up-downs, the Functions tab in both languages and the rule editor's button.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "options/color_swatch.h"
#include "options_fixture.h"

using namespace dd::gui;
using namespace dd::gui::test;

namespace {

// The new design uses this grey for the locked fill and for both multi-selection swatches.
const QColor kGray(128, 128, 128);

// Reads the colour held by the ColorSwatch child with that object name.
QColor swatch(const OptionsFixture &f, const char *name) { return f.child<ColorSwatch>(name)->color(); }

} // namespace

class TestOptionsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frame();
    void firstShowingHoldsTheNewDesignsValues_data();
    void firstShowingHoldsTheNewDesignsValues();
    void cancelKeepsTheValueInTheDialogOnly();
    void okAppliesEveryControl();
    void appliedColourStaysWithTheDialogNotWithANewDesign();
    void colourDialogStartsFromTheAppliedColour_data();
    void colourDialogStartsFromTheAppliedColour();
    void upDownsStopAtTheirEnds_data();
    void upDownsStopAtTheirEnds();
    void everyShowingStartsOnSetup();
    void functionsTabListsTheCatalogue();
    void functionsTabStaysEmptyInOohg();
    void sourceCodeSetupCallsTheRuleEditor();
};

void TestOptionsDialog::frame()
{
    OptionsFixture f;
    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(f.dialog.size(), QSize(434, 282));
    // Equal minimum and maximum sizes fix the dialog at 434 by 282, so it cannot be resized.
    QCOMPARE(f.dialog.minimumSize(), f.dialog.maximumSize());
    QCOMPARE(f.dialog.font().family(), QStringLiteral("Tahoma"));
    QTabWidget *tabs = f.dialog.tabs();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Setup"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Functions"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Dictionary"));
    // The OK button comes from the button box; as the default button it answers Enter.
    auto *ok = qobject_cast<QPushButton *>(f.dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
}

// One row per swatch; every row also checks the edits and check boxes, which are the same in each
// row.
void TestOptionsDialog::firstShowingHoldsTheNewDesignsValues_data()
{
    QTest::addColumn<QString>("swatchName");
    QTest::addColumn<QColor>("color");
    QTest::newRow("designer") << "pnlDesignerColor" << QColor(Qt::white);
    QTest::newRow("grid") << "pnlGridColor" << QColor(Qt::black);
    QTest::newRow("normal border") << "pnlNBorder" << QColor(Qt::black);
    QTest::newRow("normal fill") << "pnlNFill" << QColor(Qt::black);
    QTest::newRow("locked border") << "pnlLBorder" << QColor(Qt::black);
    QTest::newRow("locked fill") << "pnlLFill" << kGray;
    QTest::newRow("multi border") << "pnlMBorder" << kGray;
    QTest::newRow("multi fill") << "pnlMFill" << kGray;
}

void TestOptionsDialog::firstShowingHoldsTheNewDesignsValues()
{
    QFETCH(QString, swatchName);
    QFETCH(QColor, color);
    OptionsFixture f;
    f.showThrough(false, [&] {
        QCOMPARE(swatch(f, qPrintable(swatchName)), color);
        // The new design starts with a grid step of 8 and a grab size of 5.
        QCOMPARE(f.child<QLineEdit>("edtGridStep")->text(), QStringLiteral("8"));
        QCOMPARE(f.child<QLineEdit>("edtGrabSize")->text(), QStringLiteral("5"));
        QVERIFY(f.child<QCheckBox>("chbDisplayGrid")->isChecked());
        QVERIFY(f.child<QCheckBox>("chbSnapToGrid")->isChecked());
        QVERIFY(!f.child<QCheckBox>("chbShowHint")->isChecked());
        QCOMPARE(f.child<QCheckBox>("chbShowHint")->text(), QStringLiteral("Show hint when move/size"));
    });
}

void TestOptionsDialog::cancelKeepsTheValueInTheDialogOnly()
{
    OptionsFixture f;
    // Stepping 8 by 8 shows 16, but the dialog is cancelled, so the applied step stays 8.
    f.showThrough(false, [&] { f.child<QSpinBox>("udnGridStep")->stepBy(8); });
    QCOMPARE(f.applied().gridStep, 8);
    // The next showing still holds the cancelled 16, and OK then applies it.
    f.showThrough(true, [&] { QCOMPARE(f.child<QLineEdit>("edtGridStep")->text(), QStringLiteral("16")); });
    QCOMPARE(f.applied().gridStep, 16);
}

void TestOptionsDialog::okAppliesEveryControl()
{
    OptionsFixture f;
    // Each button takes the next scripted colour, in the order pressed, and maps to one settings
    // field below.
    const QList<std::pair<const char *, QColor>> picks{
        {"btnNBorder", Qt::red},      {"btnNFill", Qt::green},  {"btnLBorder", Qt::blue},
        {"btnLFill", Qt::cyan},       {"btnMBorder", Qt::magenta}, {"btnMFill", Qt::yellow},
        {"btnDesignerColor", Qt::lightGray}, {"btnGridColor", Qt::darkBlue}};
    f.showThrough(true, [&] {
        for (const auto &[button, color] : picks) {
            f.colors.answers << color;
            f.press(button);
        }
        // The steps give a grid of 8 + 2 = 10 and grabs of 5 + 4 = 9.
        f.child<QSpinBox>("udnGridStep")->stepBy(2);
        f.child<QSpinBox>("udnGrabSize")->stepBy(4);
        // The grid boxes start checked and the hint box unchecked, so each press flips them to the
        // expected false, false and true.
        f.press("chbDisplayGrid");
        f.press("chbSnapToGrid");
        f.press("chbShowHint");
    });
    SurfaceSettings expected;
    expected.normalGrabs = {Qt::red, Qt::green};
    expected.lockedGrabs = {Qt::blue, Qt::cyan};
    expected.multiGrabs = {Qt::magenta, Qt::yellow};
    expected.designerColor = Qt::lightGray;
    expected.gridColor = Qt::darkBlue;
    expected.gridStep = 10;
    expected.grabSize = 9;
    expected.displayGrid = false;
    expected.snapToGrid = false;
    expected.showMoveSizeHint = true;
    QVERIFY(f.applied() == expected);
}

void TestOptionsDialog::appliedColourStaysWithTheDialogNotWithANewDesign()
{
    OptionsFixture f;
    f.showThrough(true, [&] {
        f.colors.answers << QColor(Qt::red);
        f.press("btnGridColor");
    });
    QCOMPARE(f.applied().gridColor, QColor(Qt::red));

    // The new design command asks whether to save the old design, and this answer declines.
    f.shell.messages.answers << Answer::No; // do not save the old design
    f.shell.main.newDesignCommand();
    // Lets the command run to its end before the applied colours are read.
    Shell::finishEvent();
    // The new design brings back its black grid colour, even though the dialog still holds red.
    QCOMPARE(f.applied().gridColor, QColor(Qt::black));
    // Cancelled, so the swatch shows red while the applied colour stays black.
    f.showThrough(false, [&] { QCOMPARE(swatch(f, "pnlGridColor"), QColor(Qt::red)); });
    QCOMPARE(f.applied().gridColor, QColor(Qt::black));
    f.showThrough(true);
    QCOMPARE(f.applied().gridColor, QColor(Qt::red)); // OK again gives it to the new design
}

void TestOptionsDialog::colourDialogStartsFromTheAppliedColour_data()
{
    // The same name picks the button "btn" + name and the swatch "pnl" + name.
    QTest::addColumn<QString>("name"); // of the swatch without "pnl"
    for (const char *name : {"NBorder", "NFill", "LBorder", "LFill", "MBorder", "MFill", "DesignerColor", "GridColor"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestOptionsDialog::colourDialogStartsFromTheAppliedColour()
{
    QFETCH(QString, name);
    OptionsFixture f;
    // Every colour the design uses is one the dialog was never shown.
    SurfaceSettings distinct;
    // Red channels 1 to 8 make each applied colour unique, and byName lists them in the order of
    // names, so indexOf finds the colour for this row.
    distinct.normalGrabs = {QColor(1, 0, 0), QColor(2, 0, 0)};
    distinct.lockedGrabs = {QColor(3, 0, 0), QColor(4, 0, 0)};
    distinct.multiGrabs = {QColor(5, 0, 0), QColor(6, 0, 0)};
    distinct.designerColor = QColor(7, 0, 0);
    distinct.gridColor = QColor(8, 0, 0);
    f.shell.surface().setSettings(distinct);
    const QList<QColor> byName{QColor(1, 0, 0), QColor(2, 0, 0), QColor(3, 0, 0), QColor(4, 0, 0),
                               QColor(5, 0, 0), QColor(6, 0, 0), QColor(7, 0, 0), QColor(8, 0, 0)};
    const QStringList names{"NBorder", "NFill", "LBorder", "LFill", "MBorder", "MFill", "DesignerColor", "GridColor"};
    const QColor designUses = byName[names.indexOf(name)];
    const QByteArray button = "btn" + name.toLatin1(), panel = "pnl" + name.toLatin1();

    f.showThrough(false, [&] {
        // Only one colour is scripted, so the second press is cancelled.
        f.colors.answers << QColor(Qt::blue);
        f.press(button);
        QCOMPARE(swatch(f, panel), QColor(Qt::blue));
        f.press(button); // cancelled: the swatch keeps blue
        QCOMPARE(swatch(f, panel), QColor(Qt::blue));
    });
    // Both openings start from the applied colour, not from the blue the swatch showed, so the
    // dialog seeds the picker from the design.
    QCOMPARE(f.colors.offered, QList<QColor>({designUses, designUses}));
    // Choosing inside a cancelled dialog leaves the applied settings as they were set above.
    QVERIFY(f.applied() == distinct); // nothing applied by choosing
}

void TestOptionsDialog::upDownsStopAtTheirEnds_data()
{
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("edit");
    QTest::newRow("grid step") << "udnGridStep" << "edtGridStep";
    QTest::newRow("grab size") << "udnGrabSize" << "edtGrabSize";
}

void TestOptionsDialog::upDownsStopAtTheirEnds()
{
    QFETCH(QString, upDown);
    QFETCH(QString, edit);
    OptionsFixture f;
    f.showThrough(true, [&] {
        auto *box = f.child<QSpinBox>(qPrintable(upDown));
        auto *text = f.child<QLineEdit>(qPrintable(edit));
        // The edit only mirrors the up-down; the value can't be typed into it.
        QVERIFY(text->isReadOnly());
        // From 3, three steps down stop at 2, and from 127, three steps up stop at 128, so the
        // range ends at 2 and 128.
        box->setValue(3);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(text->text(), QStringLiteral("2"));
        box->setValue(127);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(text->text(), QStringLiteral("128"));
        QTest::keyClicks(text, QStringLiteral("5"));
        // The keys typed into the read-only edit do not reach the up-down, which stays at 128.
        QCOMPARE(box->value(), 128); // typing changes nothing
    });
    const SurfaceSettings applied = f.applied();
    // The row's up-down name decides which field must hold 128 after OK.
    QCOMPARE(upDown == QLatin1String("udnGridStep") ? applied.gridStep : applied.grabSize, 128);
}

void TestOptionsDialog::everyShowingStartsOnSetup()
{
    OptionsFixture f;
    // The first showing is left on the Dictionary tab; the second must still open on tab 0.
    f.showThrough(false, [&] { f.dialog.tabs()->setCurrentIndex(2); });
    f.showThrough(false, [&] { QCOMPARE(f.dialog.tabs()->currentIndex(), 0); });
}

void TestOptionsDialog::functionsTabListsTheCatalogue()
{
    OptionsFixture f;
    auto *list = f.child<QListWidget>("ListBox1");
    f.showThrough(false, [&] {
        // The fixture's catalogue has three entries; no row is current until the Functions tab is
        // shown.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("ALLTRIM"));
        QCOMPARE(list->currentRow(), -1);
        f.dialog.tabs()->setCurrentIndex(1);
        // Showing the tab selects row 0 and fills in its syntax and help.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(f.child<QLabel>("lblSintaxe")->text(), QStringLiteral("AADD(aArray, xValue)"));
        QCOMPARE(f.child<QLabel>("lblHelp")->text(), QStringLiteral("Adds an element."));
        // Clicks the centre of row 1's rectangle in the viewport, as a user click would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(f.child<QLabel>("lblSintaxe")->text(), QStringLiteral("ABS(nValue)"));
        QCOMPARE(f.child<QLabel>("lblHelp")->text(), QStringLiteral("The absolute value."));
    });
    // Only the two entries shown were looked up, in the order shown.
    QCOMPARE(f.catalogue.looked, QStringList({"AADD", "ABS"}));

    // The next showing reads the catalogue again and selects nothing.
    f.catalogue.entries.removeFirst();
    f.showThrough(false, [&] {
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentRow(), -1);
    });
    // Each showing reads the names again, which makes two reads here.
    QCOMPARE(f.catalogue.nameReads, 2);
}

void TestOptionsDialog::functionsTabStaysEmptyInOohg()
{
    // Built for the OOHG language, where the Functions tab is filled from nothing.
    OptionsFixture f(dd::Language::Oohg);
    auto *list = f.child<QListWidget>("ListBox1");
    f.showThrough(false, [&] {
        f.dialog.tabs()->setCurrentIndex(1);
        QCOMPARE(list->count(), 0);
        // A click on the empty list selects nothing, so both labels stay empty.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(f.child<QLabel>("lblSintaxe")->text(), QString());
        QCOMPARE(f.child<QLabel>("lblHelp")->text(), QString());
    });
    // The catalogue is never read for this language, neither its names nor any entry.
    QCOMPARE(f.catalogue.nameReads, 0);
    QVERIFY(f.catalogue.looked.isEmpty());
}

void TestOptionsDialog::sourceCodeSetupCallsTheRuleEditor()
{
    OptionsFixture f;
    auto *setup = f.child<QPushButton>("Button4");
    QCOMPARE(setup->text(), QStringLiteral("Setup..."));
    QCOMPARE(qobject_cast<QGroupBox *>(setup->parentWidget())->title(), QStringLiteral(" Source Code "));
    // With no rule editor set, the press does nothing and raises no error.
    f.showThrough(false, [&] { f.press("Button4"); }); // nothing set: nothing happens
    int opened = 0;
    // Once set, each press calls the editor once.
    f.dialog.setRuleEditor([&opened] { ++opened; });
    f.showThrough(false, [&] { f.press("Button4"); });
    QCOMPARE(opened, 1);
}

QTEST_MAIN(TestOptionsDialog)
#include "tst_options_dialog.moc"
