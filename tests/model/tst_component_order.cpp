// Moving a component within the root's component list, which drives the generation order.
#include <QtTest>

#include "design_fixture.h"
#include "model/dialog.h"
#include "model/font_component.h"
#include "model/text_controls.h"

using namespace dd;
using fixture::place;

namespace {

// The names are listed in generation order, leaving out the form designer, which always stays
// first.
QStringList componentNames(const DesignRoot &root)
{
    QStringList out;
    for (const Component *c : root.components())
        if (c != root.formDesigner())
            out.append(c->name());
    return out;
}

} // namespace

class TestComponentOrder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moves_data();
    void moves();
    void formDesignerStaysFirst();
};

void TestComponentOrder::moves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    // Placing two TTSay and one TToFont gives the starting order oSay1, oSay2, oFont1.
    const QString say1 = QStringLiteral("oSay1"), say2 = QStringLiteral("oSay2"), font = QStringLiteral("oFont1");
    QTest::newRow("last to first") << font << 0 << QStringList{font, say1, say2};
    QTest::newRow("first to last") << say1 << 2 << QStringList{say2, font, say1};
    // Indexes count only the components after the form designer and are clamped. So 99 moves a
    // component to the end and -5 to the front, and "same place" at 1 leaves oSay2 where it was.
    QTest::newRow("index past the end") << say1 << 99 << QStringList{say2, font, say1};
    QTest::newRow("negative index") << say2 << -5 << QStringList{say2, say1, font};
    QTest::newRow("same place") << say2 << 1 << QStringList{say1, say2, font};
}

void TestComponentOrder::moves()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    TTMSDialog root;
    place<TTSay>(root);
    place<TTSay>(root);
    place<TToFont>(root);
    root.moveComponent(root.findComponent(name), index);
    QCOMPARE(componentNames(root), expected);
}

void TestComponentOrder::formDesignerStaysFirst()
{
    TTMSDialog root;
    place<TTSay>(root);
    // Neither moving the designer itself nor moving a component to -1 can put anything ahead of
    // it.
    root.moveComponent(root.formDesigner(), 1);
    root.moveComponent(root.findComponent(u"oSay1"), -1);
    QCOMPARE(root.components().first(), root.formDesigner());
    TTMSDialog other;
    root.moveComponent(place<TTSay>(other), 0); // a component of another design is ignored
    QCOMPARE(componentNames(root), QStringList{QStringLiteral("oSay1")});
}

QTEST_GUILESS_MAIN(TestComponentOrder)
#include "tst_component_order.moc"
