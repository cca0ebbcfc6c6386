// The icons of non-visual components: captions that never run into each other, and icons kept
// off the controls of an opened design.
#include "../shell_fixture.h"
#include "app/design_files.h"
#include "app/surface/component_icon.h"
#include "surface_fixture.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

class TestSurfaceIcons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionsStayWithinThePitch_data();
    void captionsStayWithinThePitch();
    void openedDesignKeepsIconsOffControls();
};

void TestSurfaceIcons::captionsStayWithinThePitch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<bool>("elided");
    QTest::newRow("long name at the pitch") << QStringLiteral("oPpMenuPedido1") << int(ComponentIcon::kPitch) << true;
    QTest::newRow("short name at the pitch") << QStringLiteral("oV1") << int(ComponentIcon::kPitch) << false;
    QTest::newRow("long name with room") << QStringLiteral("oPpMenuPedido1") << 150 << false;
}

// Icons side by side: no two overlap, a caption is cut only where its neighbour leaves no room,
// and the hint names the component in full.
void TestSurfaceIcons::captionsStayWithinThePitch()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(bool, elided);
    SurfaceFixture f;
    f.root()->setBounds(10, 10, 700, 400);
    QList<Component *> icons;
    for (const char *cls : {"TTVars", "TTCriaTrab", "TTPergunte", "TTPopupMenu"}) {
        Component *c = f.place(QString::fromLatin1(cls), {16, 16});
        QVERIFY(c);
        c->setIconPosition(16 + int(icons.size()) * spacing, 200);
        icons.append(c);
    }
    icons.last()->setName(name);
    for (qsizetype i = 0; i < icons.size(); ++i)
        for (qsizetype j = i + 1; j < icons.size(); ++j)
            QVERIFY(!f.window->iconOf(icons[i])->geometry().intersects(f.window->iconOf(icons[j])->geometry()));
    ComponentIcon *last = f.window->iconOf(icons.last());
    QCOMPARE(last->shownCaption() != name, elided);
    QVERIFY(last->fontMetrics().horizontalAdvance(last->shownCaption()) <= spacing);
    QCOMPARE(f.window->hintAt(f.centre(icons.last())), name + QStringLiteral(": TTPopupMenu"));
}

// The example's icons lie on the bottom of its folder as stored; opened, they move to free places.
void TestSurfaceIcons::openedDesignKeepsIconsOffControls()
{
    Shell shell;
    shell.main.files().openFile(QStringLiteral(DD_EXAMPLES "/pedido.afm"));
    DesignWindow *window = shell.surface().window();
    QList<QRect> controls, icons;
    for (Component *c : shell.root().components()) {
        auto *control = qobject_cast<Control *>(c);
        if (control && control->parentControl() == &shell.root())
            controls.append(window->rectInWindow(control));
        else if (ComponentIcon *icon = window->iconOf(c))
            icons.append(icon->geometry());
    }
    QCOMPARE(icons.size(), 4);
    for (qsizetype i = 0; i < icons.size(); ++i) {
        QVERIFY(window->rect().contains(icons[i]));
        for (const QRect &control : std::as_const(controls))
            QVERIFY2(!icons[i].intersects(control), qPrintable(QStringLiteral("icon %1").arg(i)));
        for (qsizetype j = i + 1; j < icons.size(); ++j)
            QVERIFY(!icons[i].intersects(icons[j]));
    }
    QVERIFY(!shell.surface().isModified());
}

QTEST_MAIN(TestSurfaceIcons)
#include "tst_surface_icons.moc"
