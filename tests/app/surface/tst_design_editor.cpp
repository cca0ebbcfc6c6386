// Property edits of a design: one undo step for a whole selection, the model's refusals passed
// back with nothing written, and undo that finds its components again after a structural undo.
#include "surface_fixture.h"

#include "inspector/design_editing.h"
#include "model/enums.h"
#include "model/font_component.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// Two labels, two gets and a button on the root, a font, and two temporary tables. The gets
// hold a character variable of length 10; the first label uses the font.
void build(SurfaceFixture &f)
{
    auto *font = qobject_cast<TToFont *>(f.place(QStringLiteral("TToFont"), {360, 260}));
    for (QPoint at : {QPoint(16, 16), QPoint(16, 48)})
        f.place(QStringLiteral("TTSay"), at);
    for (QPoint at : {QPoint(16, 80), QPoint(16, 112)}) {
        Component *get = f.place(QStringLiteral("TTGet"), at);
        get->setProperty("cVariable", QStringLiteral("cNome"));
        get->setProperty("nLength", 10);
    }
    f.place(QStringLiteral("TTButton"), {120, 16});
    f.place(QStringLiteral("TTCriaTrab"), {300, 200});
    f.place(QStringLiteral("TTCriaTrab"), {360, 200});
    f.control(QStringLiteral("oSay1"))->setOFont(font);
    f.surface->undoStack()->clear();
    f.surface->setModified(false);
}

QList<Component *> named(SurfaceFixture &f, const QList<QByteArray> &names)
{
    QList<Component *> components;
    for (const QByteArray &name : names)
        components.append(name == f.root()->name() ? f.root() : f.root()->findComponent(QString::fromLatin1(name)));
    return components;
}

} // namespace

class TestDesignEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selectionEditIsOneStep_data();
    void selectionEditIsOneStep();
    void refusalWritesNothing_data();
    void refusalWritesNothing();
    void undoAfterAStructuralUndo();
};

void TestDesignEditor::selectionEditIsOneStep_data()
{
    QTest::addColumn<QList<QByteArray>>("components");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored"); // what each component holds afterwards
    QTest::newRow("message of labels and a button")
        << QList<QByteArray>{"oSay1", "oSay2", "oBtn1"} << QByteArray("cMsg") << QVariant("Salvar") << QVariant("Salvar");
    // The setter's rules change the variable, its block and the length: undo puts all back.
    QTest::newRow("type of two gets") << QList<QByteArray>{"oGet1", "oGet2"} << QByteArray("tType")
                                      << QVariant::fromValue(TTypeGet::tgNumeric)
                                      << QVariant::fromValue(TTypeGet::tgNumeric);
    QTest::newRow("typed variable of a get and a label")
        << QList<QByteArray>{"oGet1", "oSay2"} << QByteArray("cVariable") << QVariant("Total") << QVariant("cTotal");
    QTest::newRow("font reference cleared")
        << QList<QByteArray>{"oSay1", "oSay2"} << QByteArray("oFont") << QVariant::fromValue<TToFont *>(nullptr)
        << QVariant::fromValue<TToFont *>(nullptr);
    QTest::newRow("the root's caption") << QList<QByteArray>{"oDlg1"} << QByteArray("Caption") << QVariant("Cadastro")
                                        << QVariant("Cadastro");
}

void TestDesignEditor::selectionEditIsOneStep()
{
    QFETCH(QList<QByteArray>, components);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);
    SurfaceFixture f;
    build(f);
    const QString before = f.text();
    const QList<Component *> targets = named(f, components);

    QCOMPARE(f.surface->editor().setProperty(targets, property, value), QString());
    QCOMPARE(f.surface->undoStack()->count(), 1);
    QVERIFY(f.surface->isModified());
    for (Component *c : std::as_const(targets))
        QCOMPARE(c->property(property.constData()), stored);
    const QString after = f.text();
    QVERIFY(after != before);

    f.surface->setModified(false);
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
    QVERIFY(f.surface->isModified());
    f.surface->undoStack()->redo();
    QCOMPARE(f.text(), after);
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
}

void TestDesignEditor::refusalWritesNothing_data()
{
    QTest::addColumn<QList<QByteArray>>("components");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("blank alias") << QList<QByteArray>{"oTbl1", "oTbl2"} << QByteArray("cAlias") << QVariant("  ");
    // The first label takes the name, the second cannot: the first gets its own back.
    QTest::newRow("one name for two") << QList<QByteArray>{"oSay1", "oSay2"} << QByteArray("Name") << QVariant("oTitulo");
    QTest::newRow("a name taken") << QList<QByteArray>{"oSay2"} << QByteArray("Name") << QVariant("oSay1");
    QTest::newRow("not published") << QList<QByteArray>{"oSay1"} << QByteArray("lPassword") << QVariant(true);
}

void TestDesignEditor::refusalWritesNothing()
{
    QFETCH(QList<QByteArray>, components);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    SurfaceFixture f;
    build(f);
    const QString before = f.text();
    QCOMPARE(f.surface->editor().setProperty(named(f, components), property, value),
             QStringLiteral("Invalid property value."));
    QCOMPARE(f.text(), before);
    QCOMPARE(f.surface->undoStack()->count(), 0);
    QVERIFY(!f.surface->isModified());
}

// Deleting recreates nothing until undone, and undoing re-creates new components: the earlier
// property step must reach them by name.
void TestDesignEditor::undoAfterAStructuralUndo()
{
    SurfaceFixture f;
    build(f);
    const QString start = f.text();
    QCOMPARE(f.surface->editor().setProperty(named(f, {"oSay1", "oGet1"}), "cMsg", QStringLiteral("Dica")), QString());
    const QString edited = f.text();
    f.surface->select(f.root()->findComponent(u"oSay1"));
    f.surface->deleteSelection();
    QVERIFY(!f.root()->findComponent(u"oSay1"));

    f.surface->undoStack()->undo(); // the deletion
    QCOMPARE(f.text(), edited);
    f.surface->undoStack()->undo(); // the message
    QCOMPARE(f.text(), start);
    f.surface->undoStack()->redo();
    QCOMPARE(f.text(), edited);
    QCOMPARE(f.root()->findComponent(u"oSay1")->property("cMsg").toString(), QStringLiteral("Dica"));
}

QTEST_MAIN(TestDesignEditor)
#include "tst_design_editor.moc"
