// The geometry behind Alignment, Size and the alignment palette, on hand-worked rectangles.
#include <QtTest>

#include "app/surface/selection_alignment.h"

using namespace dd::gui;

// Registered so the enums can be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(dd::gui::AlignH)
Q_DECLARE_METATYPE(dd::gui::AlignV)
Q_DECLARE_METATYPE(dd::gui::SizeRule)

class TestSelectionAlignment : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void alignRects_data();
    void alignRects();
    void centreInWindowUsesEachOwnContainer();
    void sizeRects_data();
    void sizeRects();
};

namespace {

// A (the reference), B wider and lower, C narrower and taller.
const QList<QRect> kSelection = {QRect(10, 20, 40, 20), QRect(70, 50, 60, 10), QRect(30, 100, 20, 30)};
// The area every rect is aligned in unless a test supplies its own: 400 by 300 from the origin.
const QRect kWindow(0, 0, 400, 300);

// Rebuilds kSelection with new top-left corners and each rect's own size, so an expectation lists
// only positions; the i-th point goes to the i-th rect.
QList<QRect> movedTo(const QList<QPoint> &topLefts)
{
    QList<QRect> out;
    for (qsizetype i = 0; i < topLefts.size(); ++i)
        out.append(QRect(topLefts[i], kSelection[i].size()));
    return out;
}

} // namespace

void TestSelectionAlignment::alignRects_data()
{
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<AlignH>("horizontal");
    QTest::addColumn<AlignV>("vertical");
    QTest::addColumn<QList<QRect>>("expected");

    QTest::newRow("no change") << kSelection << AlignH::NoChange << AlignV::NoChange << kSelection;
    // The reference A keeps its place in every row; only B and C move.
    QTest::newRow("left sides") << kSelection << AlignH::LeftSides << AlignV::NoChange
                                << movedTo({{10, 20}, {10, 50}, {10, 100}});
    // Centres on the reference's centre, x = 30.
    QTest::newRow("horizontal centres") << kSelection << AlignH::Centers << AlignV::NoChange
                                        << movedTo({{10, 20}, {0, 50}, {20, 100}});
    // Right edges on the reference's, which ends before x = 50.
    QTest::newRow("right sides") << kSelection << AlignH::RightSides << AlignV::NoChange
                                 << movedTo({{10, 20}, {-10, 50}, {30, 100}});
    // Each width is centred in 400: A at (400 - 40) / 2 = 180, B at (400 - 60) / 2 = 170, C at
    // (400 - 20) / 2 = 190; y stays.
    QTest::newRow("centre horizontally in window") << kSelection << AlignH::CenterInWindow << AlignV::NoChange
                                                   << movedTo({{180, 20}, {170, 50}, {190, 100}});
    // A's top, 20, becomes every top.
    QTest::newRow("tops") << kSelection << AlignH::NoChange << AlignV::Tops << movedTo({{10, 20}, {70, 20}, {30, 20}});
    // Centres on y = 30.
    QTest::newRow("vertical centres") << kSelection << AlignH::NoChange << AlignV::Centers
                                      << movedTo({{10, 20}, {70, 25}, {30, 15}});
    // Bottoms on the reference's, which ends before y = 40.
    QTest::newRow("bottoms") << kSelection << AlignH::NoChange << AlignV::Bottoms
                             << movedTo({{10, 20}, {70, 30}, {30, 10}});
    // Each height is centred in 300: A at (300 - 20) / 2 = 140, B at 145, C at 135.
    QTest::newRow("centre vertically in window") << kSelection << AlignH::NoChange << AlignV::CenterInWindow
                                                 << movedTo({{10, 140}, {70, 145}, {30, 135}});
    // Both rules apply together: x from the left sides, y from the bottoms (B at 40 - 10 = 30, C
    // at 40 - 30 = 10).
    QTest::newRow("left sides and bottoms") << kSelection << AlignH::LeftSides << AlignV::Bottoms
                                            << movedTo({{10, 20}, {10, 30}, {10, 10}});

    // The outermost two stay; the one between gets equal gaps (65) on both sides, whatever
    // the selection order.
    const QList<QRect> spread = {QRect(10, 10, 40, 10), QRect(200, 70, 60, 10), QRect(100, 20, 20, 30)};
    // Sorted by left edge the order is A (10 to 50), C, B (200 to 260): 250 wide with 120 used
    // leaves 130 in two gaps, so C moves to 50 + 65 = 115.
    QTest::newRow("space equally, horizontally")
        << spread << AlignH::SpaceEqually << AlignV::NoChange
        << QList<QRect>{QRect(10, 10, 40, 10), QRect(200, 70, 60, 10), QRect(115, 20, 20, 30)};
    // Vertically: from 10 to 80 with 50 used, gaps of 10.
    QTest::newRow("space equally, vertically")
        << spread << AlignH::NoChange << AlignV::SpaceEqually
        << QList<QRect>{QRect(10, 10, 40, 10), QRect(200, 70, 60, 10), QRect(100, 30, 20, 30)};
    // With only two rects nothing lies between the outermost, so space equally leaves both where
    // they are in both directions.
    const QList<QRect> two = spread.mid(0, 2);
    QTest::newRow("space equally needs three") << two << AlignH::SpaceEqually << AlignV::SpaceEqually << two;
    // An empty selection has no reference and gives an empty result.
    QTest::newRow("nothing selected") << QList<QRect>{} << AlignH::LeftSides << AlignV::Tops << QList<QRect>{};
}

void TestSelectionAlignment::alignRects()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(AlignH, horizontal);
    QFETCH(AlignV, vertical);
    QFETCH(QList<QRect>, expected);
    // One area per rect, all of them the window, so centring uses kWindow for each.
    const QList<QRect> areas(rects.size(), kWindow);
    QCOMPARE(dd::gui::alignRects(rects, areas, horizontal, vertical), expected);
}

void TestSelectionAlignment::centreInWindowUsesEachOwnContainer()
{
    // C lies on a panel whose client area is (100, 50) to (300, 150) in window coordinates.
    const QList<QRect> areas = {kWindow, kWindow, QRect(100, 50, 200, 100)};
    // A and B centre in the window as before, while C centres in its panel: 100 + (200 - 20) / 2 =
    // 190 and 50 + (100 - 30) / 2 = 85.
    QCOMPARE(dd::gui::alignRects(kSelection, areas, AlignH::CenterInWindow, AlignV::CenterInWindow),
             movedTo({{180, 140}, {170, 145}, {190, 85}}));
}

void TestSelectionAlignment::sizeRects_data()
{
    QTest::addColumn<SizeRule>("widthRule");
    QTest::addColumn<int>("widthValue");
    QTest::addColumn<SizeRule>("heightRule");
    QTest::addColumn<int>("heightValue");
    QTest::addColumn<QList<QSize>>("expected");

    // The sizes are kSelection's: the smallest width is 20 and the largest 60, the smallest height
    // 10 and the largest 30.
    QTest::newRow("no change") << SizeRule::NoChange << 0 << SizeRule::NoChange << 0
                               << QList<QSize>{{40, 20}, {60, 10}, {20, 30}};
    QTest::newRow("shrink width") << SizeRule::ShrinkToSmallest << 0 << SizeRule::NoChange << 0
                                  << QList<QSize>{{20, 20}, {20, 10}, {20, 30}};
    QTest::newRow("grow width") << SizeRule::GrowToLargest << 0 << SizeRule::NoChange << 0
                                << QList<QSize>{{60, 20}, {60, 10}, {60, 30}};
    QTest::newRow("shrink height") << SizeRule::NoChange << 0 << SizeRule::ShrinkToSmallest << 0
                                   << QList<QSize>{{40, 10}, {60, 10}, {20, 10}};
    QTest::newRow("grow height") << SizeRule::NoChange << 0 << SizeRule::GrowToLargest << 0
                                 << QList<QSize>{{40, 30}, {60, 30}, {20, 30}};
    // Value gives every rect the row's number, 55, whatever its own width; heights stay.
    QTest::newRow("width value") << SizeRule::Value << 55 << SizeRule::NoChange << 0
                                 << QList<QSize>{{55, 20}, {55, 10}, {55, 30}};
    // The width and height rules are independent: widths shrink to 20 while every height takes 12.
    QTest::newRow("shrink width, height value") << SizeRule::ShrinkToSmallest << 0 << SizeRule::Value << 12
                                                << QList<QSize>{{20, 12}, {20, 12}, {20, 12}};
}

void TestSelectionAlignment::sizeRects()
{
    QFETCH(SizeRule, widthRule);
    QFETCH(int, widthValue);
    QFETCH(SizeRule, heightRule);
    QFETCH(int, heightValue);
    QFETCH(QList<QSize>, expected);
    const QList<QSize> sizes = {{40, 20}, {60, 10}, {20, 30}};
    // Only sizes go in, so the rules cannot depend on position; each rule is paired with its own
    // value.
    QCOMPARE(dd::gui::sizeRects(sizes, {widthRule, widthValue}, {heightRule, heightValue}), expected);
}

QTEST_GUILESS_MAIN(TestSelectionAlignment)
#include "tst_selection_alignment.moc"
