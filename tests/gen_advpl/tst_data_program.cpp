/*
 * Generates whole ADVPL programs from designs and checks them section by section. It also saves
 * designs in the binary design-file form and reads them back. Helpers in the anonymous namespace
 * cut one banner section out of a program's lines, build a design with one component of every
 * registered class or one bound to the dictionary table SA1, and supply dictionary field lines for
 * SA1. The round-trip tests compare the generated lines of the original design with those of the
 * design read back. A CollectedMessages sink must stay empty throughout, so generation reports
 * nothing.
 */
#include <QtTest>

#include "design_builder.h"
#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "designfile/design_writer.h"
#include "designfile/stream_text.h"
#include "gen_advpl/advpl_program.h"
#include "model/choice_controls.h"
#include "model/class_registry.h"
#include "model/containers.h"
#include "model/data_controls.h"
#include "model/enchoice_bar.h"
#include "model/field_lines.h"
#include "model/popup_menu.h"
#include "model/text_controls.h"
#include "model/variables.h"

using namespace dd;
using testdesign::add;
using testdesign::CollectedMessages;
using testdesign::place;

namespace {

// The lines between a section banner's title and the next empty line.
QStringList section(const QStringList &program, const QString &title)
{
    // The title line is found by a regular expression that wants two characters before the title
    // and one or more spaces then two characters after it. The title is escaped so that its dot
    // and accented letters match literally.
    const qsizetype titleLine = program.indexOf(QRegularExpression(".. " + QRegularExpression::escape(title) + " +.."));
    if (titleLine < 0)
        return {};
    // A block may start with an empty line; it ends at the next one.
    const qsizetype end = program.indexOf(QString(), titleLine + 3);
    return program.mid(titleLine + 2, end - titleLine - 2);
}

// Titles passed to section(). They must match the generated banners character for character,
// accents included.
const QString kDeclarations = QStringLiteral("Declaração de cVariable dos componentes");
const QString kDefinition = QStringLiteral("Definicao do Dialog e todos os seus componentes.");

// One component of every ADVPL class, each with values that reach its generated text.
void buildEveryClass(TTMSDialog &root)
{
    // Non-visual components are added with add and hooked to the root's slots for font, variables
    // and functions. Visual ones are placed with place, some inside a panel, a group, folder pages
    // and a scroll box, so that parent references are generated too.
    testdesign::shapeRoot(root, "oDlg1", 100, 80, 640, 480);
    root.setCaption(QString::fromUtf8("Todos os componentes"));
    root.setCFuncName("Todos");
    auto *font = add<TToFont>(root, "oFont1");
    root.setOFont(font);
    auto *vars = add<TTVars>(root, "oVars1");
    root.setOVars(vars);
    vars->addVar()->setCVarName("cCliente");
    auto *functions = add<TTFunctions>(root, "oFunctions1");
    root.setOFunctions(functions);
    functions->addFunction()->setCScript({"User Function Ajuda()", "Return .T."});
    auto *menu = add<TTPopupMenu>(root, "oPpMenu1");
    // The nested sub-item gives the menu a second level. The hint's code block is what shows up in
    // the Aadd line checked after rereading.
    TMenuItem *include = menu->items()->addSubItem();
    include->setCaption("Incluir");
    include->setHint("{|| Inclui()}");
    include->addSubItem()->setCaption("Sub");
    auto *table = add<TTCriaTrab>(root, "oTbl1");
    table->setCAlias("TRB");
    TaField *code = table->addField();
    code->setProperty("cField", "CODIGO");
    code->setProperty("cTitle", "Codigo");
    code->setProperty("nSize", 6);
    auto *group = add<TTPergunte>(root, "oPerg1");
    group->addPerg()->setProperty("Help", QStringList{"Ajuda"});

    auto *bar = place<TTEnchoiceBar>(root, nullptr, "oEBar1", 0, 0, 640, 24);
    bar->setProperty("bOk", "{|| oDlg1:End()}");
    bar->addButton()->setProperty("bBlock", "{|| Ajuda()}");
    auto *say = place<TTSay>(root, nullptr, "oSay1", 8, 30, 60, 13);
    say->setCaption("Cliente");
    auto *get = place<TTGet>(root, nullptr, "oGet1", 72, 30, 120, 21);
    get->setCVariable("Cliente");
    place<TTMultiGet>(root, nullptr, "oMGet1", 8, 60, 200, 40)->setCVariable("Obs");
    auto *button = place<TTButton>(root, nullptr, "oBtn1", 300, 30, 75, 25);
    button->setCaption("OK");
    button->setPopupMenu(menu);
    place<TTSButton>(root, nullptr, "oSBtn1", 380, 30, 52, 22)->setNType(3);
    place<TTCheckBox>(root, nullptr, "oCBox1", 8, 110, 96, 17)->setCVariable("Ativo");
    auto *combo = place<TTComboBox>(root, nullptr, "oCBox2", 110, 110, 96, 21);
    combo->setItems({"Sim", "Nao"});
    place<TTListBox>(root, nullptr, "oLBox1", 220, 110, 96, 60)->setItems({"A", "B"});
    auto *radio = place<TTRadMenu>(root, nullptr, "oRMenu1", 330, 110, 120, 60);
    radio->setItems({"Um", "Dois"});
    auto *panel = place<TTPanel>(root, nullptr, "oPanel1", 8, 180, 200, 100);
    place<TTSay>(root, panel, "oSay2", 4, 4, 40, 13)->setCaption("No painel");
    auto *grp = place<TTGroup>(root, nullptr, "oGrp1", 220, 180, 200, 100);
    place<TTGet>(root, grp, "oGet2", 10, 20, 80, 21)->setCVariable("Grupo");
    auto *folder = place<TTFolder>(root, nullptr, "oFld1", 430, 180, 200, 150);
    auto *page1 = place<TTaDialogs>(root, folder, "oaDialogs1", 0, 0, 200, 150);
    page1->setCaption("Um");
    auto *page2 = place<TTaDialogs>(root, folder, "oaDialogs2", 0, 0, 200, 150);
    page2->setCaption("Dois");
    auto *grid = place<TTMsNewGetDados>(root, page2, "oBrw1", 4, 4, 180, 100);
    grid->setAlias("SC6");
    auto *box = place<TTScrollBox>(root, page1, "oSBox1", 4, 4, 150, 80);
    place<TTBitmap>(root, box, "oBmp1", 2, 2, 32, 32)->setCBmpFile("logo.bmp");
    auto *enchoice = place<TTEnchoice>(root, nullptr, "oEnch1", 8, 290, 400, 150);
    enchoice->setCAlias("SA1");
    auto *browse = place<TTMsSelect>(root, nullptr, "oBrw2", 420, 340, 200, 120);
    // The browse is tied to the temporary table built above, and its mark field and two colour
    // rules also reach the generated text.
    browse->setTempTable(table);
    browse->setLMark(true);
    browse->setCFieldMarca("MARCA");
    TaCor *rule = browse->addCor();
    rule->setProperty("cCondition", "nValor>100");
    browse->addCor()->setProperty("cCondition", "nValor<=100");
    auto *tree = place<TTDbTree>(root, nullptr, "oTree1", 8, 450, 150, 20);
    // Collapsed: design files keep no expanded flag, and the design must survive saving.
    tree->setNodes({{"Raiz", false, {{"Filho", false, {{"Neto", false, {}}}}}}});
}

// The dictionary as the designer's previews read it: SA1 has one unused and two used fields.
QStringList sa1FieldLines(const QString &table)
{
    // Any other table has no lines, so only components bound to SA1 get previews.
    if (table != u"SA1")
        return {};
    const QString used = QString(13, QChar(0x20AC)) + QStringLiteral("Çá");
    // Each line is a 12-wide field name, a 15-character middle and a 3-digit size. Only Filial's
    // middle is blank, and the previews are expected to hold just Codigo and Nome, so the blank
    // middle is what leaves a field out.
    return {"Filial      " + QString(15, u' ') + "002", "Codigo      " + used + "006", "Nome        " + used + "040"};
}

// An enchoice, an editable grid and a browse on SA1.
void buildDataBoundDesign(TTMSDialog &root)
{
    // The same builder makes both the plain and the previewed design, so any difference in their
    // output comes from the previews alone.
    testdesign::shapeRoot(root, "oDlg1", 0, 0, 640, 480);
    place<TTEnchoice>(root, nullptr, "oEnch1", 8, 200, 400, 150)->setCAlias("SA1");
    place<TTMsNewGetDados>(root, nullptr, "oBrw1", 300, 16, 281, 150)->setAlias("SA1");
    place<TTMsSelect>(root, nullptr, "oBrw2", 8, 16, 281, 150)->setAlias("SA1");
}

QByteArray fileBytes(const DesignRoot &root)
{
    // An empty array marks a failed write. Callers check isEmpty or compare the result with
    // another design's bytes.
    const auto bytes = designfile::designFileBytes(root);
    return bytes.value ? *bytes.value : QByteArray();
}

QStringList objectLines(const QString &textForm)
{
    // Keeps only the trimmed "object name: class" lines, so a comparison sees which components
    // were written and not their properties.
    QStringList objects;
    for (const QString &line : textForm.split(u'\n'))
        if (line.trimmed().startsWith(u"object "))
            objects.append(line.trimmed());
    return objects;
}

} // namespace

// Whole programs of designs with the containers and the data-bound controls.
class TestDataProgram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folderPagesFixture();
    void colourRulesStayWithTheirDeclaration();
    void popupMenuTextsInTheirBlocks();
    void staticFunctionsEndWithAnEmptyLine_data();
    void staticFunctionsEndWithAnEmptyLine();
    void everyClassSurvivesSaving();
    void previewsAreNeitherSavedNorGenerated();
};

void TestDataProgram::folderPagesFixture()
{
    TTMSDialog root;
    CollectedMessages messages;
    root.setMessageSink(&messages);
    // loadDesignFile's result must be false for the load to count, and only the binary form is
    // accepted.
    QVERIFY(!designfile::loadDesignFile(root, QStringLiteral(DD_TEST_DATA "/folder-pages.afm"), advplClasses(),
                                        designfile::Accept::BinaryOnly));
    const QStringList program = advplScriptLines(root, nullptr);
    // Generation must report nothing through the sink set before the load.
    QVERIFY(messages.messages.isEmpty());
    // Worked out by hand: page 1 holds the list box, page 3 the scroll box with the picture.
    const QStringList expected = {
        "oFont2     := TFont():New( \"Arial\",0,-16,,.T.,0,,700,.T.,.F.,,,,,, )",
        "oDlg2      := MSDialog():New( 000,000,455,635,\"Pedido de Venda\",,,.F.,,,,,,.T.,,oFont2,.T. )",
        "oPanel1    := TPanel():New( 004,004,\"Dados\",oDlg2,,.F.,.F.,,,100,050,.T.,.F. )",
        "oSay3      := TSay():New( 012,008,{||\"Cliente\"},oPanel1,,oFont2,.F.,.F.,.F.,.T.,CLR_BLACK,CLR_WHITE,020,006)",
        "GoRMenu1   := TGroup():New( 020,004,045,096,\"Tipo\",oPanel1,CLR_BLACK,CLR_WHITE,.T.,.F. )",
        "oRMenu1    := TRadMenu():New( 024,010,{\"Pessoa\",\"Empresa\",\"Outro\",\"Nenhum\"},"
        "{|u| If(PCount()>0,nTipo:=u,nTipo)},oPanel1,,,CLR_BLACK,CLR_WHITE,\"\",,,072,6,,.F.,.F.,.T. )",
        "oFld2      := TFolder():New( 004,108,{\"Itens\",\"Totais\",\"Obs\"\"},{},oDlg2,,,,.T.,.F.,200,150,) ",
        "oLBox1     := TListBox():New( 004,004,,{\"A\",\"B\",\"C\"},060,048,,oFld2:aDialogs[1],,CLR_BLACK,CLR_WHITE,.T.,,,,"
        "\"\",,,,,,, )",
        "oSBox1     := TScrollBox():New( oFld2:aDialogs[3],115,010,040,075,.T.,.T.,.F. )",
        "oBmp1      := TBitmap():New( 004,004,032,032,,\"logo.bmp\",.F.,oSBox1,,,.F.,.T.,,\"\",.T.,,.T.,,.F. )",
        "oSBtn1     := SButton():New( 100,200,30,{|| oDlg2:End()},oDlg2,,\"\", )",
        "oTree1     := DbTree():New( 060,004,120,079,oDlg2,,,.F.,.F. )",
        "oTree1:EndTree()",
    };
    QCOMPARE(section(program, kDefinition), expected);
    // SetPrvt lists the created objects in the order of the definition block, without GoRMenu1.
    QVERIFY(program.contains("SetPrvt(\"oFont2\",\"oDlg2\",\"oPanel1\",\"oSay3\",\"oRMenu1\",\"oFld2\",\"oLBox1\","
                             "\"oSBox1\",\"oBmp1\",\"oSBtn1\",\"oTree1\")"));
    // The fixture's question group becomes its own static function made of PutSx1 calls, and the
    // call for question 02 is checked in full.
    QVERIFY(program.contains("Static Function oPerg1()"));
    QVERIFY(program.contains("PutSx1( 'PEDVEN','02','Data de ?','','','mv_ch2','D',8,0,0,'G','','','','','mv_par02','',"
                             "'','','','','','','','','','','','','','','',aHelpPor,{},{} )"));
}

void TestDataProgram::colourRulesStayWithTheirDeclaration()
{
    TTMSDialog root;
    testdesign::shapeRoot(root, "oDlg1", 0, 0, 400, 300);
    auto *browse = place<TTMsSelect>(root, nullptr, "oBrw1", 0, 0, 200, 100);
    browse->setAlias("TRB");
    // Three rules on one browse must come out as a single aCores declaration spread over
    // continuation lines.
    for (const char *condition : {"nValor>100", "nValor<=100", "nValor==0"})
        browse->addCor()->setProperty("cCondition", condition);
    // Zeta is added before Beta, yet cBeta is declared first, which shows that the declarations
    // are sorted.
    place<TTGet>(root, nullptr, "oGet1", 0, 0, 50, 21)->setCVariable("Zeta");
    place<TTGet>(root, nullptr, "oGet2", 0, 0, 50, 21)->setCVariable("Beta");
    const QStringList declarations = section(advplProgramLines(root, nullptr), kDeclarations);
    const QString rule = QStringLiteral("{\"%1\",\"BR_AMARELO\"}");
    // The empty first line of the browse's declarations sorts to the top, as every blank does.
    QCOMPARE(declarations.mid(1),
             (QStringList{"Private aCores := {" + rule.arg("nValor>100") + ", ;",
                          "                   " + rule.arg("nValor<=100") + ", ;",
                          "                   " + rule.arg("nValor==0") + "}",
                          "Private cBeta      := Space(1)", "Private cZeta      := Space(1)"}));
}

void TestDataProgram::popupMenuTextsInTheirBlocks()
{
    TTMSDialog root;
    testdesign::shapeRoot(root, "oDlg1", 0, 0, 400, 300);
    auto *button = place<TTButton>(root, nullptr, "oBtn1", 0, 0, 75, 25);
    auto *menu = add<TTPopupMenu>(root, "oPpMenu1");
    TMenuItem *item = menu->items()->addSubItem();
    item->setCaption("Incluir");
    item->setHint("{|| Inclui()}");
    button->setPopupMenu(menu);
    const QStringList program = advplProgramLines(root, nullptr);
    // The menu's items array is the only declaration, and it is Local rather than Private.
    QCOMPARE(section(program, kDeclarations), QStringList{"Local aoPpMenu1 := {}"});
    const QStringList definition = section(program, kDefinition);
    // The items are filled before the dialog is created, so the definition opens with the Aadd
    // line and the MSDialog statement comes second.
    QCOMPARE(definition.first(), QString("Aadd(aoPpMenu1,{\"Incluir\",{|| Inclui()}})"));
    QVERIFY(definition.at(1).startsWith("oDlg1      := MSDialog():New( "));
    // Index 2 holds the button's own statement. The menu is attached right after it through
    // FoPpMenu1, which is built from the items array.
    QCOMPARE(definition.at(3), QString("oBtn1:SetPopupMenu(FoPpMenu1(aoPpMenu1))"));
    QVERIFY(program.contains("SetPrvt(\"oPpMenu1\",\"oDlg1\",\"oBtn1\")"));
    // The program ends with the loop of that generated menu function, which adds one TMenuItem per
    // entry of aMenu.
    QCOMPARE(program.mid(program.size() - 4),
             (QStringList{"For ni := 1 To Len(aMenu)",
                          "   oMenu:Add(TMenuItem():New(,aMenu[ni][1],aMenu[ni][1],,,aMenu[ni][2],,,,,,,,,.T.))", "Next",
                          "Return oMenu"}));
}

void TestDataProgram::staticFunctionsEndWithAnEmptyLine_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<int>("functions");
    QTest::newRow("temporary table") << QStringList{"table"} << 1;
    QTest::newRow("question group") << QStringList{"questions"} << 1;
    // An editable grid gives two static functions, one for the header and one for the rows.
    QTest::newRow("editable grid: header and rows") << QStringList{"grid"} << 2;
    // All three parts together give 1+1+2 = 4 functions.
    QTest::newRow("each followed by the next") << QStringList{"table", "questions", "grid"} << 4;
}

void TestDataProgram::staticFunctionsEndWithAnEmptyLine()
{
    QFETCH(QStringList, parts);
    QFETCH(int, functions);
    TTMSDialog root;
    testdesign::shapeRoot(root, "oDlg1", 0, 0, 400, 300);
    for (const QString &part : parts) {
        if (part == u"table")
            add<TTCriaTrab>(root, "oTbl1");
        else if (part == u"questions")
            add<TTPergunte>(root, "oPerg1")->addPerg();
        else
            place<TTMsNewGetDados>(root, nullptr, "oBrw1", 0, 0, 281, 100)->setAlias("SC6");
    }
    const QStringList program = advplProgramLines(root, nullptr);
    // The body's "Return" and each function's: an empty line follows every one, so no banner
    // follows "Return" directly and the program ends on an empty line.
    int returns = 0;
    for (qsizetype i = 0; i < program.size(); ++i) {
        if (program.at(i) != u"Return")
            continue;
        ++returns;
        // The failure message is the index of the offending Return.
        QVERIFY2(i + 1 < program.size() && program.at(i + 1).isEmpty(), qPrintable(QString::number(i)));
    }
    // The body's own Return plus one per static function, for example 1+4 = 5 for the last row.
    QCOMPARE(returns, 1 + functions);
    QCOMPARE(program.constLast(), QString());
}

void TestDataProgram::everyClassSurvivesSaving()
{
    TTMSDialog original;
    buildEveryClass(original);
    QStringList classes;
    for (const Component *component : original.components())
        classes.append(QString::fromLatin1(component->metaObject()->className()).section("::", -1));
    // Checks buildEveryClass against the registry, so a class registered in advplClasses without a
    // component in the builder fails here.
    for (const ComponentClass &cls : advplClasses().classes())
        QVERIFY2(classes.contains(cls.name), qPrintable(cls.name + " is missing from the design"));

    CollectedMessages messages;
    original.setMessageSink(&messages);
    const QStringList before = advplScriptLines(original, nullptr);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.join('\n')));

    // The design goes through bytes, a parsed tree and readDesign, the same path a saved file
    // takes when it is opened.
    const auto bytes = designfile::designFileBytes(original);
    QVERIFY(bytes.value);
    const auto tree = designfile::parseDesignBytes(*bytes.value, designfile::Accept::BinaryOnly);
    QVERIFY(tree.value);
    TTMSDialog reread;
    designfile::readDesign(reread, *tree.value, advplClasses());
    reread.setMessageSink(&messages);
    const QStringList after = advplScriptLines(reread, nullptr);
    QVERIFY(messages.messages.isEmpty());
    // Every generated line must survive the round trip unchanged.
    QCOMPARE(after, before);
    // The texts that only the menu items and the tree nodes give are there.
    QVERIFY(after.contains("Aadd(aoPpMenu1,{\"Incluir\",{|| Inclui()}})"));
    QVERIFY(after.contains("      oTree1:AddTree(PadR('Neto',100 ), .F., , , , ,  )"));
}

// What the designer shows from the dictionary (the enchoice's labels and edits, the columns of a
// grid or browse) is never saved, and reaches the program only through the browse's columns.
void TestDataProgram::previewsAreNeitherSavedNorGenerated()
{
    // The dictionary source is global. The scope guard clears it on any exit from the test,
    // including a failed check that returns early.
    setFieldLineSource(sa1FieldLines);
    const auto noDictionary = qScopeGuard([] { setFieldLineSource({}); });
    TTMSDialog plain;
    buildDataBoundDesign(plain);
    TTMSDialog previewed;
    previewed.setPreviewsEnabled(true);
    buildDataBoundDesign(previewed);
    // The grid and the browse both take the two used fields as columns, with the field name in the
    // middle entry.
    const QList<GridColumn> dictionaryColumns{{"", "Codigo", ""}, {"", "Nome", ""}};
    QCOMPARE(static_cast<TTEnchoice *>(previewed.findComponent(u"oEnch1"))->previewFields().size(), 2);
    QCOMPARE(static_cast<TTMsNewGetDados *>(previewed.findComponent(u"oBrw1"))->columns(), dictionaryColumns);
    QCOMPARE(static_cast<TTMsSelect *>(previewed.findComponent(u"oBrw2"))->columns(), dictionaryColumns);

    const QByteArray saved = fileBytes(previewed);
    QVERIFY(!saved.isEmpty());
    // The saved bytes must not depend on whether previews were enabled.
    QCOMPARE(saved, fileBytes(plain));
    const QString text = stream::writeTextForm(designfile::writeDesign(previewed));
    QCOMPARE(objectLines(text), (QStringList{"object oDlg1: TTMSDialog", "object oEnch1: TTEnchoice",
                                             "object oBrw1: TTMsNewGetDados", "object oBrw2: TTMsSelect"}));
    // The previewed field names appear nowhere in the text form.
    QVERIFY(!text.contains(u"Codigo") && !text.contains(u"Nome"));

    // Opened in the designer the preview comes back from the dictionary, and saves as before.
    TTMSDialog reopened;
    reopened.setPreviewsEnabled(true);
    const auto tree = designfile::parseDesignBytes(saved, designfile::Accept::BinaryOnly);
    QVERIFY(tree.value);
    designfile::readDesign(reopened, *tree.value, advplClasses());
    QCOMPARE(static_cast<TTEnchoice *>(reopened.findComponent(u"oEnch1"))->previewFields().size(), 2);
    // Rereading fills the previews again, but saving still gives the same bytes.
    QCOMPARE(fileBytes(reopened), saved);

    CollectedMessages messages;
    for (TTMSDialog *root : {&plain, &previewed, &reopened})
        root->setMessageSink(&messages);
    QStringList expected = advplScriptLines(plain, nullptr);
    // Without previews the browse gets one column titled Title. Position 8,16 with size 281,150
    // gives {008,004,083,144}: top 16/2=8, left 8/2=4, bottom (16+150)/2=83, and right
    // (8+281)/2=144 with the half dropped.
    const qsizetype browse = expected.indexOf("oBrw2      := MsSelect():New( \"SA1\",\"\",\"\",{{\"\",\"\",\"Title\",\"\"}},.F.,,"
                                              "{008,004,083,144},,, oDlg1 ) ");
    QVERIFY(browse >= 0);
    expected[browse] = "oBrw2      := MsSelect():New( \"SA1\",\"\",\"\",{{\"\",\"\",\"Codigo\",\"\"},{\"\",\"\",\"Nome\",\"\"}},.F.,,"
                       "{008,004,083,144},,, oDlg1 ) ";
    // Only the browse line may differ: the previewed and reopened designs write the dictionary
    // columns, and every other line matches the plain design.
    QCOMPARE(advplScriptLines(previewed, nullptr), expected);
    QCOMPARE(advplScriptLines(reopened, nullptr), expected);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.join('\n')));
}

QTEST_GUILESS_MAIN(TestDataProgram)
#include "tst_data_program.moc"
