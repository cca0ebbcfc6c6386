/*
 * Checks the statements that buttons, standard buttons, check boxes, combo and list boxes, radio
 * menus and popup menus write through script(), varScript() and staticScript(). init gives each
 * test a fresh root named oDlg1, and cleanup deletes it. Texts are lines joined by "\r", and each
 * object name is padded to ten characters before " := ". Event blocks, messages and the action are
 * set as properties by name. Each expected string shows where every such value lands among the
 * constructor's arguments.
 */
#include <QtTest>

#include "design_builder.h"
#include "gen_advpl/text_writers.h"
#include "model/choice_controls.h"
#include "model/popup_menu.h"

using namespace dd;
using testdesign::add;
using testdesign::place;

// Buttons, choices, lists and popup menus on a root «oDlg1».
class TestButtonAndListStatements : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void buttonWithPopupMenu();
    void disabledButtonDisablesBeforeAttachingMenu();
    void buttonWritesEveryArgumentInPlace();
    void standardButton_data();
    void standardButton();
    void checkBoxWritesSetGetAndColours();
    void comboBox();
    void listBox();
    void emptyItemsLeaveFourthArgumentEmpty();
    void radioMenuFrameAndMenu();
    void radioMenuItemHeight_data();
    void radioMenuItemHeight();
    void radioMenuLongNameCutInBothVariables();
    void popupMenuTexts();
    void popupMenuWritesFirstLevelOnly();

private:
    // Created in init and deleted in cleanup, so each test sees only the components it adds.
    TTMSDialog *m_root = nullptr;
};

// The texts are read from the components themselves, not through a program that installs
// their writers.
void TestButtonAndListStatements::initTestCase() { installAdvplTextWriters(); }

void TestButtonAndListStatements::init()
{
    m_root = new TTMSDialog;
    testdesign::shapeRoot(*m_root, "oDlg1", 200, 100, 400, 300);
}

void TestButtonAndListStatements::cleanup()
{
    delete m_root;
    m_root = nullptr;
}

void TestButtonAndListStatements::buttonWithPopupMenu()
{
    auto *menu = add<TTPopupMenu>(*m_root, "oPpMenu1");
    auto *button = place<TTButton>(*m_root, nullptr, "oBtn1", 300, 200, 75, 25);
    button->setCaption("OK");
    button->setProperty("bAction", "{|| oDlg1:End()}");
    button->setPopupMenu(menu);
    // Bounds are halved, top first: top 200 gives 100, left 300 gives 150, width 75 gives 037 and
    // height 25 gives 012. The menu is attached through the menu's static function applied to its
    // array, followed by an empty line.
    QCOMPARE(button->script(),
             QString("oBtn1      := TButton():New( 100,150,\"OK\",oDlg1,{|| oDlg1:End()},037,012,,,,.T.,,\"\",,,,.F. )"
                     "\roBtn1:SetPopupMenu(FoPpMenu1(aoPpMenu1))\r\r"));
}

void TestButtonAndListStatements::disabledButtonDisablesBeforeAttachingMenu()
{
    auto *menu = add<TTPopupMenu>(*m_root, "oPpMenu1");
    auto *button = place<TTButton>(*m_root, nullptr, "oBtn1", 300, 200, 75, 25);
    button->setEnabled(false);
    button->setPopupMenu(menu);
    const QStringList lines = button->script().split('\r');
    // The creation line is skipped; Disable comes before SetPopupMenu.
    QCOMPARE(lines.mid(1), (QStringList{"oBtn1:Disable()", "oBtn1:SetPopupMenu(FoPpMenu1(aoPpMenu1))", "", ""}));
    // Without the menu the follow-up lines go with it.
    delete menu;
    QCOMPARE(button->script().split('\r').mid(1), (QStringList{"oBtn1:Disable()", ""}));
}

void TestButtonAndListStatements::buttonWritesEveryArgumentInPlace()
{
    auto *font = add<TToFont>(*m_root, "oFont1");
    auto *button = place<TTButton>(*m_root, nullptr, "oBtn2", 11, 21, 31, 41);
    button->setCaption("Sa\"ir");
    button->setOFont(font);
    button->setProperty("cMsg", "Fecha");
    button->setProperty("bWhen", "{|| lPode}");
    button->setProperty("bValid", "{|| Valida()}");
    // The font is the ninth argument, cMsg the thirteenth, bWhen the fifteenth and bValid the
    // sixteenth; with no bAction, the fifth argument is left empty.
    QCOMPARE(button->script(), QString("oBtn2      := TButton():New( 010,005,\"Sa\"ir\",oDlg1,,015,020,,oFont1,,.T.,,"
                                       "\"Fecha\",,{|| lPode},{|| Valida()},.F. )\r"));
}

void TestButtonAndListStatements::standardButton_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("picture");
    QTest::newRow("first picture") << 1 << true
                                   << "oSBtn1     := SButton():New( 100,200,1,{|| oDlg1:End()},oDlg1,,\"\", )\r"
                                   << "S4WB018N";
    QTest::newRow("3 and 4 out of name order") << 3 << true
                                               << "oSBtn1     := SButton():New( 100,200,3,{|| oDlg1:End()},oDlg1,,\"\", )\r"
                                               << "S4WB021N";
    QTest::newRow("last picture, disabled")
        << 23 << false << "oSBtn1     := SButton():New( 100,200,23,{|| oDlg1:End()},oDlg1,,\"\", )\roSBtn1:Disable()\r"
        << "GRAFICO1";
    QTest::newRow("number without picture") << 30 << true
                                            << "oSBtn1     := SButton():New( 100,200,30,{|| oDlg1:End()},oDlg1,,\"\", )\r"
                                            << "";
}

void TestButtonAndListStatements::standardButton()
{
    QFETCH(int, type);
    QFETCH(bool, enabled);
    auto *button = place<TTSButton>(*m_root, nullptr, "oSBtn1", 400, 200, 52, 22);
    // Only the position is written (top 200 gives 100, left 400 gives 200); the 52 by 22 size does
    // not appear.
    button->setNType(type);
    button->setEnabled(enabled);
    button->setProperty("bAction", "{|| oDlg1:End()}");
    QTEST(button->script(), "expected");
    QTEST(standardPictureName(type), "picture");
}

void TestButtonAndListStatements::checkBoxWritesSetGetAndColours()
{
    auto *box = place<TTCheckBox>(*m_root, nullptr, "oCBox1", 8, 60, 96, 17);
    box->setCaption("Ativo");
    // A check box variable is written with an "l" prefix (lAtivo), and the combo's below with an
    // "n" prefix (nOpcao).
    box->setCVariable("Ativo");
    box->setEnabled(false); // the check box has no disabling line
    QCOMPARE(box->script(), QString("oCBox1     := TCheckBox():New( 030,004,\"Ativo\",{|u| If(PCount()>0,lAtivo:=u,lAtivo)},"
                                    "oDlg1,048,008,,,,,CLR_BLACK,CLR_WHITE,,.T.,\"\",, )\r"));
    box->setProperty("bLClicked", "{|| Clica()}");
    box->setProperty("bValid", "{|| Vale()}");
    box->setProperty("bWhen", "{|| Quando()}");
    box->setProperty("cMsg", "Dica");
    // bLClicked is the ninth argument, bValid the eleventh, cMsg the sixteenth and bWhen the last.
    QCOMPARE(box->script(), QString("oCBox1     := TCheckBox():New( 030,004,\"Ativo\",{|u| If(PCount()>0,lAtivo:=u,lAtivo)},"
                                    "oDlg1,048,008,,{|| Clica()},,{|| Vale()},CLR_BLACK,CLR_WHITE,,.T.,\"Dica\",,"
                                    "{|| Quando()} )\r"));
}

void TestButtonAndListStatements::comboBox()
{
    auto *combo = place<TTComboBox>(*m_root, nullptr, "oCBox2", 8, 84, 144, 21);
    combo->setCVariable("Opcao");
    combo->setItems({"Sim", "Nao"});
    combo->setItemIndex(1);
    QCOMPARE(combo->script(), QString("oCBox2     := TComboBox():New( 042,004,{|u| If(PCount()>0,nOpcao:=u,nOpcao)},"
                                      "{\"Sim\",\"Nao\"},072,010,oDlg1,,,,CLR_BLACK,CLR_WHITE,.T.,,\"\",,,,,,,nOpcao )\r"));
    combo->setEnabled(false);
    // Unlike the check box and the list box, the combo writes a Disable line.
    QVERIFY(combo->script().endsWith(",nOpcao )\roCBox2:Disable()\r"));
}

void TestButtonAndListStatements::listBox()
{
    auto *list = place<TTListBox>(*m_root, nullptr, "oLBox1", 8, 110, 120, 97);
    list->setItems({"A", "B", "C"});
    list->setEnabled(false); // no disabling line either
    QCOMPARE(list->script(), QString("oLBox1     := TListBox():New( 055,004,,{\"A\",\"B\",\"C\"},060,048,,oDlg1,,CLR_BLACK,"
                                     "CLR_WHITE,.T.,,,,\"\",,,,,,, )\r"));
    list->setProperty("bChange", "{|| Muda()}");
    list->setProperty("bLDBLClick", "{|| Duplo()}");
    list->setProperty("bRClicked", "{|| Direito()}");
    QCOMPARE(list->script(), QString("oLBox1     := TListBox():New( 055,004,,{\"A\",\"B\",\"C\"},060,048,{|| Muda()},oDlg1,,"
                                     "CLR_BLACK,CLR_WHITE,.T.,,{|| Duplo()},,\"\",,,,,,,{|| Direito()} )\r"));
}

void TestButtonAndListStatements::emptyItemsLeaveFourthArgumentEmpty()
{
    auto *combo = place<TTComboBox>(*m_root, nullptr, "oCBox1", 0, 0, 20, 20);
    auto *list = place<TTListBox>(*m_root, nullptr, "oLBox1", 0, 0, 20, 20);
    QVERIFY(combo->script().startsWith("oCBox1     := TComboBox():New( 000,000,,,010,"));
    // With no items the fourth argument is empty rather than an empty array; width 20 is halved to
    // 010.
    QVERIFY(list->script().startsWith("oLBox1     := TListBox():New( 000,000,,,010,"));
}

void TestButtonAndListStatements::radioMenuFrameAndMenu()
{
    auto *radio = place<TTRadMenu>(*m_root, nullptr, "oRMenu1", 150, 110, 185, 105);
    radio->setCaption("Tipo");
    radio->setCVariable("Tipo");
    radio->setItems({"Pessoa", "Empresa", "Outro"});
    // The frame is a TGroup named with a leading "G". Its bounds are top 110 to 055, left 150 to
    // 075, bottom 215 to 107 and right 335 to 167. The item height of 17 is half of 105, which is
    // 52, divided by the three items.
    QCOMPARE(radio->script(),
             QString("GoRMenu1   := TGroup():New( 055,075,107,167,\"Tipo\",oDlg1,CLR_BLACK,CLR_WHITE,.T.,.F. )\r"
                     "oRMenu1    := TRadMenu():New( 059,081,{\"Pessoa\",\"Empresa\",\"Outro\"},"
                     "{|u| If(PCount()>0,nTipo:=u,nTipo)},oDlg1,,,CLR_BLACK,CLR_WHITE,\"\",,,072,17,,.F.,.F.,.T. )\r"));
}

void TestButtonAndListStatements::radioMenuItemHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("itemHeight");
    QTest::newRow("no items: the whole height") << 100 << QStringList() << "50";
    QTest::newRow("four items in 050") << 100 << QStringList{"a", "b", "c", "d"} << "12";
    // Height 21 halves to 10, and 10 over two items gives 5, written as 5 and not as 05.
    QTest::newRow("remainder dropped, not zero-filled") << 21 << QStringList{"a", "b"} << "5";
}

void TestButtonAndListStatements::radioMenuItemHeight()
{
    QFETCH(int, height);
    QFETCH(QStringList, items);
    auto *radio = place<TTRadMenu>(*m_root, nullptr, "oRMenu1", 0, 0, 100, height);
    radio->setItems(items);
    // The item height is followed by the empty bValid and the three literal flags.
    const QRegularExpression tail(",([0-9-]+),,\\.F\\.,\\.F\\.,\\.T\\. \\)$");
    const QRegularExpressionMatch match = tail.match(radio->script().split('\r').at(1));
    QVERIFY(match.hasMatch());
    QTEST(match.captured(1), "itemHeight");
}

void TestButtonAndListStatements::radioMenuLongNameCutInBothVariables()
{
    auto *radio = place<TTRadMenu>(*m_root, nullptr, "oRadioMenu12", 0, 0, 100, 100);
    const QStringList lines = radio->script().split('\r');
    // "oRadioMenu12" is cut to the ten characters "oRadioMenu", and the group name "GoRadioMen"
    // keeps ten as well.
    QVERIFY(lines.at(0).startsWith("GoRadioMen := TGroup():New( "));
    QVERIFY(lines.at(1).startsWith("oRadioMenu := TRadMenu():New( "));
}

void TestButtonAndListStatements::popupMenuTexts()
{
    auto *menu = add<TTPopupMenu>(*m_root, "oPpMenu1");
    // The array is declared even with no items; with none, script() writes nothing.
    QCOMPARE(menu->varScript(), QString("Local aoPpMenu1 := {}\r"));
    QCOMPARE(menu->script(), QString());
    TMenuItem *item = menu->items()->addSubItem();
    item->setCaption("Incluir");
    item->setHint("{|| Inclui()}");
    // The hint supplies the item's code block.
    QCOMPARE(menu->script(), QString("Aadd(aoPpMenu1,{\"Incluir\",{|| Inclui()}})\r"));
    const QStringList lines = menu->staticScript().split('\r');
    // Twelve pieces after splitting, the last one empty because the text ends in "\r".
    QCOMPARE(lines.size(), 12);
    QVERIFY(lines.at(1).endsWith("FoPpMenu1 - Funcao para montar o Menu"));
    QCOMPARE(lines.mid(3), (QStringList{"Static Function FoPpMenu1(aMenu)", "Local oMenu", "Local ni",
                                        "oMenu := TMenu():New(0,0,0,0,.T.)", "For ni := 1 To Len(aMenu)",
                                        "   oMenu:Add(TMenuItem():New(,aMenu[ni][1],aMenu[ni][1],,,aMenu[ni][2],,,,,,,,,.T.))",
                                        "Next", "Return oMenu", ""}));
}

void TestButtonAndListStatements::popupMenuWritesFirstLevelOnly()
{
    auto *menu = add<TTPopupMenu>(*m_root, "oPpMenu1");
    TMenuItem *first = menu->items()->addSubItem();
    first->setCaption("Diga \"oi\"");
    first->setHint("{|| Oi()}");
    first->addSubItem()->setCaption("Escondido");
    TMenuItem *second = menu->items()->addSubItem();
    second->setCaption("Sair");
    // The sub-item "Escondido" is not written; an item without a hint leaves the block empty after
    // its comma.
    QCOMPARE(menu->script(), QString("Aadd(aoPpMenu1,{\"Diga \"oi\"\",{|| Oi()}})\rAadd(aoPpMenu1,{\"Sair\",})\r"));
}

QTEST_GUILESS_MAIN(TestButtonAndListStatements)
#include "tst_button_and_list_statements.moc"
