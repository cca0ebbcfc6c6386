// The control palette: its pages, the buttons' places, hints and pictures, and one button
// down per page.
#include <QTabWidget>
#include <QTest>

#include "app/palette_classes.h"
#include "app/palette_page.h"
#include "model/class_registry.h"

using namespace dd::gui;

Q_DECLARE_METATYPE(dd::Language)

namespace {

// Palette builds the tab pages for one language from that language's class registry. It records,
// in order, every button the click callback reports, and shows the pages so that geometry and
// mouse clicks work.
struct Palette {
    explicit Palette(dd::Language language)
    {
        const dd::ClassRegistry &registry =
            language == dd::Language::Advpl ? dd::advplClasses() : dd::oohgClasses();
        buildPalette(&pages, language, registry, [this](PaletteButton *b) { clicked << b; });
        pages.show();
    }
    // The first button of each page is the arrow, which has no component class.
    QList<PaletteButton *> page(int index) { return paletteButtons(pages.widget(index)); }

    QTabWidget pages;
    QList<PaletteButton *> clicked;
};

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesPerLanguage_data();
    void pagesPerLanguage();
    void buttonsPlacedAfterTheArrow();
    void hints_data();
    void hints();
    void pictureFallsBackToBaseKindThenComponent_data();
    void pictureFallsBackToBaseKindThenComponent();
    void oneButtonDownPerPage();
};

// Each row gives the tab captions and each page's button count, where every count includes the
// arrow.
void PaletteTest::pagesPerLanguage_data()
{
    QTest::addColumn<dd::Language>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("buttons");
    QTest::newRow("ADVPL") << dd::Language::Advpl
                           << QStringList{"Standard", "Additional", "Win32", "ADVPL", "Orvel"}
                           << QList<int>{14, 5, 4, 4, 3};
    QTest::newRow("OOHG") << dd::Language::Oohg << QStringList{"Standard", "Additional", "Orvel"}
                          << QList<int>{10, 5, 3};
}

void PaletteTest::pagesPerLanguage()
{
    QFETCH(dd::Language, language);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, buttons);
    Palette palette(language);
    QCOMPARE(palette.pages.count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(palette.pages.tabText(i), captions[i]);
        QCOMPARE(palette.page(i).size(), buttons[i]);
        // Every class of a page is one this run can create.
        for (PaletteButton *b : palette.page(i).mid(1))
            QVERIFY(b->componentClass());
    }
    // In both languages the last button of the last page must create TTFunctions.
    QCOMPARE(palette.page(captions.size() - 1).last()->componentClass()->name, QStringLiteral("TTFunctions"));
}

// The arrow sits at x 0 and the next button at 32, after which buttons step by 28. The fourteenth
// and last standard button therefore lands at 32 + 28 × 12 = 368.
void PaletteTest::buttonsPlacedAfterTheArrow()
{
    Palette palette(dd::Language::Advpl);
    const QList<PaletteButton *> standard = palette.page(0);
    QVERIFY(!standard.first()->componentClass());
    QCOMPARE(standard.first()->geometry(), QRect(0, 0, 28, 28));
    QCOMPARE(standard.at(1)->geometry(), QRect(32, 0, 28, 28));
    QCOMPARE(standard.last()->geometry(), QRect(368, 0, 28, 28));
    QCOMPARE(standard.last()->componentClass()->name, QStringLiteral("TTPopupMenu"));
    for (PaletteButton *b : standard)
        QVERIFY(b->autoRaise());
}

void PaletteTest::hints_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("hint");
    QTest::newRow("TTMsNewGetDados") << "TTMsNewGetDados" << "MsNewGetDados";
    QTest::newRow("TTFunctions") << "TTFunctions" << "Functions";
    QTest::newRow("TToFont") << "TToFont" << "oFont";
    QTest::newRow("THLabel") << "THLabel" << "Label";
}

void PaletteTest::hints()
{
    QFETCH(QString, className);
    QFETCH(QString, hint);
    // Class names starting with TH belong to OOHG; all others are looked up in the ADVPL palette.
    Palette palette(className.startsWith(QLatin1String("TH")) ? dd::Language::Oohg : dd::Language::Advpl);
    PaletteButton *found = nullptr;
    for (int i = 0; i < palette.pages.count(); ++i)
        for (PaletteButton *b : palette.page(i))
            if (b->componentClass() && b->componentClass()->name == className)
                found = b;
    QVERIFY(found);
    QCOMPARE(found->toolTip(), hint);
}

// Each row gives which picture names exist and the name expected to be used. The class's own name
// in upper case wins first, then its base kind, and otherwise TCOMPONENT.
void PaletteTest::pictureFallsBackToBaseKindThenComponent_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("shown");
    QTest::newRow("own picture first") << "TTSay" << QStringList{"TTSAY", "TLABEL"} << "TTSAY";
    QTest::newRow("case does not matter") << "TToFont" << QStringList{"TTOFONT"} << "TTOFONT";
    QTest::newRow("base kind next") << "TTSay" << QStringList{"TLABEL", "TCOMPONENT"} << "TLABEL";
    QTest::newRow("shared base kind") << "THEdit" << QStringList{"TEDIT"} << "TEDIT";
    QTest::newRow("neither") << "TTMsSelect" << QStringList{"TLABEL"} << "TCOMPONENT";
    QTest::newRow("plain component") << "TTVars" << QStringList{} << "TCOMPONENT";
}

void PaletteTest::pictureFallsBackToBaseKindThenComponent()
{
    QFETCH(QString, className);
    QFETCH(QStringList, available);
    QFETCH(QString, shown);
    // exists upper-cases the asked name before looking it up, so the rows list only upper-case
    // names while the class names stay mixed case.
    const auto exists = [&available](const QString &name) { return available.contains(name.toUpper()); };
    QCOMPARE(palettePictureName(className, exists), shown);
}

void PaletteTest::oneButtonDownPerPage()
{
    Palette palette(dd::Language::Oohg);
    const QList<PaletteButton *> standard = palette.page(0);
    QVERIFY(standard.first()->isChecked());
    // Clicking the third button must report it to the callback once and leave it as the only
    // checked button on its page.
    QTest::mouseClick(standard.at(2), Qt::LeftButton);
    QCOMPARE(palette.clicked, QList<PaletteButton *>{standard.at(2)});
    QVERIFY(standard.at(2)->isChecked());
    QVERIFY(!standard.first()->isChecked());
    QVERIFY(palette.page(1).first()->isChecked()); // other pages keep their own

    // Resetting must put every page back to its arrow.
    resetPaletteToArrows(&palette.pages);
    QVERIFY(standard.first()->isChecked());
    QVERIFY(!standard.at(2)->isChecked());
}

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
