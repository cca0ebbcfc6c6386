/*
 * Checks the ADVPL statements that script() gives for the enchoice bar, panel, group, folder and
 * its pages, scroll box and bitmap on a root «oDlg1» shaped 400 by 300. Each test places
 * components with testdesign::place, sets properties and compares the exact text, so the expected
 * strings fix argument order, zero padding and the CR line ends. Design coordinates come out
 * halved, so a panel placed at 20,20 with size 200,100 is written as 010,010 and 100,050. init
 * builds a new root before every test and cleanup deletes it, so no test sees another's
 * components.
 */
#include <QtTest>

#include "design_builder.h"
#include "gen_advpl/text_writers.h"
#include "model/containers.h"
#include "model/enchoice_bar.h"
#include "model/text_controls.h"

using namespace dd;
using testdesign::add;
using testdesign::place;

// The root's enchoice-bar line and the containers, on a root «oDlg1».
class TestContainerStatements : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void enchoiceBarLine();
    void enchoiceBarWithoutButtons();
    void enchoiceBarGoneLeavesNoLine();
    void panelIgnoresAction();
    void groupStatement();
    void groupOffsetsItsControls_data();
    void groupOffsetsItsControls();
    void folderWithPages();
    void folderWithoutPages();
    void pageReferenceCountsVisiblePages();
    void scrollBox_data();
    void scrollBox();
    void bitmap();

private:
    // Set by init before each test, deleted and reset to null by cleanup.
    TTMSDialog *m_root = nullptr;
};

// The texts are read from the components themselves, not through a program that installs
// their writers.
void TestContainerStatements::initTestCase() { installAdvplTextWriters(); }

void TestContainerStatements::init()
{
    m_root = new TTMSDialog;
    testdesign::shapeRoot(*m_root, "oDlg1", 200, 100, 400, 300);
    m_root->setCaption("Teste");
}

void TestContainerStatements::cleanup()
{
    delete m_root;
    m_root = nullptr;
}

void TestContainerStatements::enchoiceBarLine()
{
    // The bar has no statement of its own. It becomes the root's bInit block on the second line of
    // the root script, holding bOk, bCancela, the message flag and one {bitmap,block,message}
    // triple per button, in the order the buttons were added.
    auto *bar = place<TTEnchoiceBar>(*m_root, nullptr, "oEBar1", 0, 0, 400, 24);
    bar->setProperty("bOk", "{|| nOpcA:=1,oDlg1:End()}");
    bar->setProperty("bCancela", "{|| oDlg1:End()}");
    TaButton *search = bar->addButton();
    search->setProperty("cBitmap", QVariant::fromValue(TTResource::S4WB005N));
    search->setProperty("bBlock", "{|| Pesquisa()}");
    search->setProperty("cMensagem", "Pesquisar");
    TaButton *note = bar->addButton();
    note->setProperty("cBitmap", QVariant::fromValue(TTResource::NOTE));
    note->setProperty("bBlock", "{|| Nota()}");
    note->setProperty("cMensagem", "Notas");
    QCOMPARE(m_root->script(),
             QString("oDlg1      := MSDialog():New( 100,200,375,595,\"Teste\",,,.F.,,,,,,.T.,,,.T. )\r"
                     "oDlg1:bInit := {||EnchoiceBar(oDlg1,{|| nOpcA:=1,oDlg1:End()},{|| oDlg1:End()},.F.,"
                     "{{'S4WB005N',{|| Pesquisa()},'Pesquisar'},{'NOTE',{|| Nota()},'Notas'}})}\r"));
}

void TestContainerStatements::enchoiceBarWithoutButtons()
{
    auto *bar = place<TTEnchoiceBar>(*m_root, nullptr, "oEBar1", 0, 0, 400, 24);
    bar->setProperty("lMensApag", true);
    // With bOk and bCancela unset their arguments stay empty, lMensApag turns the fourth argument
    // into .T., and with no buttons the last argument is an empty array {}.
    QCOMPARE(m_root->script().split('\r').at(1), QString("oDlg1:bInit := {||EnchoiceBar(oDlg1,,,.T.,{})}"));
}

void TestContainerStatements::enchoiceBarGoneLeavesNoLine()
{
    const QString plain = m_root->script();
    // Placing and then deleting the bar must leave the root's script as it was before, which holds
    // only the MSDialog line, that is, a single CR.
    delete place<TTEnchoiceBar>(*m_root, nullptr, "oEBar1", 0, 0, 400, 24);
    QCOMPARE(m_root->script(), plain);
    QCOMPARE(plain.count('\r'), 1);
}

void TestContainerStatements::panelIgnoresAction()
{
    auto *panel = place<TTPanel>(*m_root, nullptr, "oPanel1", 20, 20, 200, 100);
    panel->setCaption("Dados");
    panel->setProperty("bAction", "{|| Nada()}");
    // bAction is set, but the TPanel statement has no argument that carries it.
    QCOMPARE(panel->script(), QString("oPanel1    := TPanel():New( 010,010,\"Dados\",oDlg1,,.F.,.F.,,,100,050,.T.,.F. )\r"));
}

void TestContainerStatements::groupStatement()
{
    auto *group = place<TTGroup>(*m_root, nullptr, "oGrp1", 20, 130, 200, 80);
    group->setCaption("Endereco");
    // TGroup takes top,left,bottom,right: top 130/2=65, left 20/2=10, bottom (130+80)/2=105, right
    // (20+200)/2=110.
    QCOMPARE(group->script(),
             QString("oGrp1      := TGroup():New( 065,010,105,110,\"Endereco\",oDlg1,CLR_BLACK,CLR_WHITE,.T.,.F. )\r"));
}

void TestContainerStatements::groupOffsetsItsControls_data()
{
    QTest::addColumn<int>("groupTop");
    QTest::addColumn<int>("controlTop");
    QTest::addColumn<QString>("expected");
    // A control inside a group is written with the group's position added to its own, and only the
    // sum is halved: top (40+10)/2=25, left (20+10)/2=15.
    QTest::newRow("group at 40, control at 10") << 40 << 10 << "025,015";
    // 41+10=51 halves to 25, and halving each part first gives 20+5=25 as well. The next row,
    // 41+11=52 giving 26 where 20+5 would give 25, is the one that tells the two methods apart.
    QTest::newRow("odd sum halved once") << 41 << 10 << "025,015";
    QTest::newRow("odd parts, even sum") << 41 << 11 << "026,015";
}

void TestContainerStatements::groupOffsetsItsControls()
{
    QFETCH(int, groupTop);
    QFETCH(int, controlTop);
    auto *group = place<TTGroup>(*m_root, nullptr, "oGrp1", 20, groupTop, 200, 80);
    auto *say = place<TTSay>(*m_root, group, "oSay1", 10, controlTop, 60, 13);
    QFETCH(QString, expected);
    // The first 33 characters are the 26-character prefix plus the 7-character top,left pair. The
    // parent argument must be the group, not the root.
    QCOMPARE(say->script().left(33), QString("oSay1      := TSay():New( " + expected));
    QVERIFY(say->script().contains("},oGrp1,"));
}

void TestContainerStatements::folderWithPages()
{
    auto *folder = place<TTFolder>(*m_root, nullptr, "oFld1", 240, 20, 300, 200);
    place<TTaDialogs>(*m_root, folder, "oaDialogs1", 0, 0, 300, 200)->setCaption("Geral");
    place<TTaDialogs>(*m_root, folder, "oaDialogs2", 0, 0, 300, 200)->setCaption("Outros");
    // Page captions fill the third argument in the order the pages were placed. Position 240,20
    // and size 300,200 give 010,120 and 150,100.
    QCOMPARE(folder->script(),
             QString("oFld1      := TFolder():New( 010,120,{\"Geral\",\"Outros\"},{},oDlg1,,,,.T.,.F.,150,100,) \r"));
}

void TestContainerStatements::folderWithoutPages()
{
    auto *folder = place<TTFolder>(*m_root, nullptr, "oFld1", 240, 20, 300, 200);
    // With no pages, the caption argument is left empty rather than written as {}.
    QCOMPARE(folder->script(), QString("oFld1      := TFolder():New( 010,120,,{},oDlg1,,,,.T.,.F.,150,100,) \r"));
}

void TestContainerStatements::pageReferenceCountsVisiblePages()
{
    auto *folder = place<TTFolder>(*m_root, nullptr, "oFld2", 0, 0, 300, 200);
    place<TTaDialogs>(*m_root, folder, "oaDialogs1", 0, 0, 300, 200);
    auto *hidden = place<TTaDialogs>(*m_root, folder, "oaDialogs2", 0, 0, 300, 200);
    auto *third = place<TTaDialogs>(*m_root, folder, "oaDialogs3", 0, 0, 300, 200);
    auto *say = place<TTSay>(*m_root, third, "oSay1", 0, 0, 20, 20);
    // aDialogs is indexed from 1 over visible pages only, so the third page is 3 while all pages
    // show and 2 once the second page is hidden.
    QVERIFY(say->script().contains("},oFld2:aDialogs[3],"));
    hidden->setTabVisible(false);
    QVERIFY(say->script().contains("},oFld2:aDialogs[2],"));
}

void TestContainerStatements::scrollBox_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("flags");
    // The flags are written in the order vertical bar, horizontal bar, border. Each later row
    // turns off one of them, and bsNone gives .F. as the last flag.
    QTest::newRow("single border") << int(TBorderStyle::bsSingle) << true << true << ".T.,.T.,.T.";
    QTest::newRow("no border") << int(TBorderStyle::bsNone) << true << true << ".T.,.T.,.F.";
    QTest::newRow("no vertical bar") << int(TBorderStyle::bsSingle) << false << true << ".F.,.T.,.T.";
    QTest::newRow("no horizontal bar") << int(TBorderStyle::bsSingle) << true << false << ".T.,.F.,.T.";
}

void TestContainerStatements::scrollBox()
{
    QFETCH(int, border);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    QFETCH(QString, flags);
    auto *box = place<TTScrollBox>(*m_root, nullptr, "oSBox1", 20, 230, 150, 80);
    box->setBorderStyle(TBorderStyle(border));
    box->setVertScrollBar(ScrollBar{vertical});
    box->setHorzScrollBar(ScrollBar{horizontal});
    // Unlike the other containers, the parent comes first. Then come top 230/2=115, left 20/2=10,
    // height 80/2=40 and width 150/2=75.
    QCOMPARE(box->script(), QString("oSBox1     := TScrollBox():New( oDlg1,115,010,040,075," + flags + " )\r"));
}

void TestContainerStatements::bitmap()
{
    auto *bitmap = place<TTBitmap>(*m_root, nullptr, "oBmp1", 200, 230, 64, 64);
    bitmap->setCBmpFile("logo.bmp");
    bitmap->setCResName("LOGO");
    // These are the defaults: no click, when or valid blocks, autosize .F., stretch .T. and an
    // empty message. The resource name LOGO set above does not appear in the text.
    QCOMPARE(bitmap->script(), QString("oBmp1      := TBitmap():New( 115,100,032,032,,\"logo.bmp\",.F.,oDlg1,,,.F.,.T.,,\"\","
                                       ".T.,,.T.,,.F. )\r"));
    bitmap->setLAutoSize(true);
    bitmap->setStretch(false);
    bitmap->setProperty("bLClicked", "{|| L()}");
    bitmap->setProperty("bRClicked", "{|| R()}");
    bitmap->setProperty("bWhen", "{|| W()}");
    bitmap->setProperty("bValid", "{|| V()}");
    bitmap->setProperty("cMsg", "Logo");
    // The click blocks take the 9th and 10th arguments, autosize and stretch flip to .T. and .F.,
    // and cMsg, bWhen and bValid fill their own slots.
    QCOMPARE(bitmap->script(), QString("oBmp1      := TBitmap():New( 115,100,032,032,,\"logo.bmp\",.F.,oDlg1,{|| L()},"
                                       "{|| R()},.T.,.F.,,\"Logo\",.T.,{|| W()},.T.,{|| V()},.F. )\r"));
}

QTEST_GUILESS_MAIN(TestContainerStatements)
#include "tst_container_statements.moc"
