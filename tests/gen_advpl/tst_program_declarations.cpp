/*
 * Tests the declaration parts of advplProgramLines and the helpers behind them. controlDeclaration
 * gives one control's declaration line. The sorted cVariable block merges control lines with
 * components' VarScript text. The Local and Private/Public lists come from the root's oVars, the
 * function bodies from oFunctions follow the closing Return, and SetPrvt lines name every object.
 * blockAfter finds a generated block by matching the middle line of sectionBanner for a title, so
 * the title constants must equal the generator's titles exactly. shape gives every root the name
 * oDlg1 and the same geometry, so outputs differ only by what each test adds.
 */
#include <QtTest>

#include "design_builder.h"
#include "gen_advpl/advpl_program.h"
#include "gen_advpl/control_declaration.h"
#include "gen_advpl/setprvt_lines.h"
#include "gen_common/banners.h"
#include "model/choice_controls.h"
#include "model/text_controls.h"

using namespace dd;
using testdesign::add;
using testdesign::place;

namespace {

// These titles are matched against generated banner lines, so a single differing character makes
// blockAfter return an empty list.
const QString kLocalTitle = QStringLiteral("Declaração de Variaveis do Tipo Local");
const QString kPrivateTitle = QStringLiteral("Declaração de Variaveis do Tipo Private e Public");
const QString kVariablesTitle = QStringLiteral("Declaração de cVariable dos componentes");
const QString kObjectsTitle = QStringLiteral("Declaração de Variaveis Private dos Objetos");

// The Q_PROPERTY MEMBER lines make script and varScript readable as the "Script" and "VarScript"
// properties, which is how the declaration test below gets its lines into the cVariable block.
class DeclaringPart : public Component {
    Q_OBJECT
    Q_PROPERTY(QString Script MEMBER script)
    Q_PROPERTY(QString VarScript MEMBER varScript)
public:
    using Component::Component;
    QString script;
    QString varScript;
};

// The lines of the block that follows the banner with this title, up to its gap.
QStringList blockAfter(const QStringList &body, const QString &title)
{
    const QStringList banner = sectionBanner(title);
    // Only the banner's middle line holds the title; an index below 1 means it is absent or has no
    // top line before it.
    const qsizetype middle = body.indexOf(banner.at(1));
    if (middle < 1)
        return {};
    // The block starts two lines past the title, after the banner's bottom line, and runs up to
    // the next empty line.
    const qsizetype gap = body.indexOf(QString(), middle + 2);
    return body.mid(middle + 2, gap - middle - 2);
}

void shape(TTMSDialog &root)
{
    testdesign::shapeRoot(root, "oDlg1", 200, 100, 400, 300);
}

} // namespace

class TestProgramDeclarations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlDeclarationByClass_data();
    void controlDeclarationByClass();
    void controlAndComponentDeclarationsSortedTogether();
    void varScriptStartingWithBreakSortsFirst();
    void variableListsByKind();
    void functionListAfterReturn();
    void unreferencedListsProduceNothing();
    void setPrvtExample();
    void setPrvtLineOfExactlyHundredTakesOneMore();
    void setPrvtSpreadsThirtyNames();
};

void TestProgramDeclarations::controlDeclarationByClass_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    const int character = int(TTypeGet::tgCaracter);
    // The name is padded to 10 columns and followed by " := ", so "cNome" gets six spaces before
    // the ":=".
    QTest::newRow("character get") << "TTGet" << "cNome" << character << 30 << "Private cNome      := Space(30)";
    QTest::newRow("numeric get") << "TTGet" << "nValor" << int(TTypeGet::tgNumeric) << 0 << "Private nValor     := 0";
    QTest::newRow("date label") << "TTSay" << "dData" << int(TTypeGet::tgDate) << 0
                                << "Private dData      := CtoD(\" \")";
    // Logical, array and code-block types give an empty string even on a TTGet.
    QTest::newRow("logical get declares nothing") << "TTGet" << "lOk" << int(TTypeGet::tgLogical) << 0 << "";
    QTest::newRow("array label declares nothing") << "TTSay" << "aLista" << int(TTypeGet::tgArray) << 0 << "";
    QTest::newRow("block get declares nothing") << "TTGet" << "bAcao" << int(TTypeGet::tgCodeBlock) << 0 << "";
    // A name of spaces only counts as blank and yields no declaration.
    QTest::newRow("blank variable") << "TTGet" << "   " << character << 1 << "";
    // "cNomeCompleto" is cut to its first 10 characters, "cNomeCompl".
    QTest::newRow("long name is cut") << "TTGet" << "cNomeCompleto" << character << 40
                                      << "Private cNomeCompl := Space(40)";
    // Multi-get, combo box and radio menu write only the name padded to 10 columns, with no
    // initial value.
    QTest::newRow("multi-get") << "TTMultiGet" << "cObs" << character << 1 << "Private cObs      ";
    QTest::newRow("combo box") << "TTComboBox" << "nOpcao" << character << 1 << "Private nOpcao    ";
    QTest::newRow("radio menu") << "TTRadMenu" << "nTipo" << character << 1 << "Private nTipo     ";
    QTest::newRow("check box") << "TTCheckBox" << "lAtivo" << character << 1 << "Private lAtivo     := .F.";
    // The trailing '+' marks the check box as checked, which turns the initial value from .F. into
    // .T.
    QTest::newRow("checked check box") << "TTCheckBox+" << "lAtivo" << character << 1 << "Private lAtivo     := .T.";
    // A list box declares nothing even with a type, name and length set.
    QTest::newRow("list box has none") << "TTListBox" << "" << character << 1 << "";
}

void TestProgramDeclarations::controlDeclarationByClass()
{
    QFETCH(QString, className);
    QFETCH(QString, variable);
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(QString, expected);
    TTMSDialog root;
    Control *control = nullptr;
    // startsWith lets "TTCheckBox+" reach the check-box branch; any other name, here only
    // TTListBox, falls through to the last branch.
    if (className == "TTGet")
        control = place<TTGet>(root, nullptr, "oCtl1", 0, 0, 10, 10);
    else if (className == "TTSay")
        control = place<TTSay>(root, nullptr, "oCtl1", 0, 0, 10, 10);
    else if (className == "TTMultiGet")
        control = place<TTMultiGet>(root, nullptr, "oCtl1", 0, 0, 10, 10);
    else if (className == "TTComboBox")
        control = place<TTComboBox>(root, nullptr, "oCtl1", 0, 0, 10, 10);
    else if (className == "TTRadMenu")
        control = place<TTRadMenu>(root, nullptr, "oCtl1", 0, 0, 10, 10);
    else if (className.startsWith("TTCheckBox"))
        control = place<TTCheckBox>(root, nullptr, "oCtl1", 0, 0, 10, 10);
    else
        control = place<TTListBox>(root, nullptr, "oCtl1", 0, 0, 10, 10);
    // Every setter runs for every class, so each row also shows which settings that class ignores.
    control->setTType(TTypeGet(type));
    control->setCVariable(variable);
    control->setNLength(length);
    control->setChecked(className.endsWith('+'));
    QCOMPARE(controlDeclaration(*control), expected);
}

void TestProgramDeclarations::controlAndComponentDeclarationsSortedTogether()
{
    TTMSDialog root;
    shape(root);
    // oGet1 holds "cbeta" and is placed before oGet2's "cAlfa", so the expected order can only
    // come from sorting, not from placement order.
    auto *second = place<TTGet>(root, nullptr, "oGet1", 0, 0, 10, 10);
    second->setCVariable("cbeta");
    auto *first = place<TTGet>(root, nullptr, "oGet2", 0, 0, 10, 10);
    first->setCVariable("cAlfa");
    auto *third = place<TTMultiGet>(root, nullptr, "oMGet1", 0, 0, 10, 10);
    third->setCVariable("cGama");
    auto *part = add<DeclaringPart>(root, "oPart1");
    // The two \r-separated lines join the control lines before sorting: "c_Item" leads because '_'
    // sorts before letters, and "CZeta" ends the block despite its capital C.
    part->varScript = "Private c_Item\rPrivate CZeta := 1";
    const QStringList block = blockAfter(advplProgramLines(root, nullptr), kVariablesTitle);
    QCOMPARE(block, QStringList({"Private c_Item", "Private cAlfa      := Space(1)", "Private cbeta      := Space(1)",
                                 "Private cGama     ", "Private CZeta := 1"}));
}

void TestProgramDeclarations::varScriptStartingWithBreakSortsFirst()
{
    TTMSDialog root;
    shape(root);
    place<TTGet>(root, nullptr, "oGet1", 0, 0, 10, 10)->setCVariable("cNome");
    // The leading \r gives an empty first line, which sorts ahead of every other line.
    add<DeclaringPart>(root, "oPart1")->varScript = "\rPrivate aItens := {}";
    const QStringList body = advplProgramLines(root, nullptr);
    const QStringList banner = sectionBanner(kVariablesTitle);
    // blockAfter would stop at that leading empty line and return nothing, so the test reads four
    // lines straight after the banner instead.
    const qsizetype at = body.indexOf(banner.at(1));
    QVERIFY(at > 0);
    QCOMPARE(body.mid(at + 2, 4),
             QStringList({"", "Private aItens := {}", "Private cNome      := Space(1)", ""}));
}

void TestProgramDeclarations::variableListsByKind()
{
    TTMSDialog root;
    shape(root);
    auto *vars = add<TTVars>(root, "oVars1");
    // The list is generated only because the root points at it; unreferencedListsProduceNothing
    // shows that an unreferenced list adds nothing.
    root.setOVars(vars);
    TVar *title = vars->addVar();
    title->setVarType(TVarType::Private);
    title->setCVarName("cTitulo");
    title->setInitVal("Cliente");
    // With no kind set, nTotal and cVazio both come out as Local declarations, padded to 10
    // columns with no initial value.
    TVar *total = vars->addVar();
    total->setTType(TTypeGet::tgNumeric);
    total->setCVarName("nTotal");
    // This variable has no name and comes out as "aVar3", from the array type and its third
    // position in the list.
    TVar *shared = vars->addVar();
    shared->setVarType(TVarType::Public);
    shared->setTType(TTypeGet::tgArray);
    shared->setInitVal("{1, 2}");
    // An initial value of only spaces is treated as none, so cVazio gets no ":=" part.
    TVar *blankValue = vars->addVar();
    blankValue->setCVarName("cVazio");
    blankValue->setInitVal("  ");
    place<TTGet>(root, nullptr, "oGet1", 0, 0, 10, 10)->setCVariable("cNome");

    const QStringList body = advplProgramLines(root, nullptr);
    QStringList expected = sectionBanner(kLocalTitle);
    expected << "Local nTotal    " << "Local cVazio    " << "";
    expected += sectionBanner(kPrivateTitle);
    // The untyped "Cliente" value is written in single quotes, while the array value "{1, 2}" is
    // written as given.
    expected << "Private cTitulo    := 'Cliente'" << "Public aVar3      := {1, 2}" << "";
    expected += sectionBanner(kVariablesTitle);
    expected << "Private cNome      := Space(1)" << "";
    expected += sectionBanner(kObjectsTitle);
    QCOMPARE(body.mid(0, expected.size()), expected);
}

void TestProgramDeclarations::functionListAfterReturn()
{
    TTMSDialog root;
    shape(root);
    auto *functions = add<TTFunctions>(root, "oFunctions1");
    root.setOFunctions(functions);
    TFunction *calc = functions->addFunction();
    // The script's "User Function" line comes out as "Static Function", and the rest of the script
    // is copied unchanged.
    calc->setCName("Calcula(nA, nB)");
    calc->setCScript({"User Function Calcula(nA, nB)", "Return nA + nB"});
    // A function with no name or script becomes FuncName2, from its position, with an empty body
    // and a bare Return.
    functions->addFunction();

    const QStringList body = advplProgramLines(root, nullptr);
    // indexOf matches whole lines only, so this finds the program's own "Return" and not "Return
    // nA + nB".
    const qsizetype end = body.indexOf("Return");
    QVERIFY(end > 0);
    QStringList expected = {"Return", ""};
    expected += functionBanner("Calcula(nA, nB)");
    expected << "Static Function Calcula(nA, nB)" << "Return nA + nB" << "";
    expected += functionBanner("FuncName2");
    expected << "Static Function FuncName2()" << "" << "Return" << "";
    QCOMPARE(body.mid(end), expected);
}

void TestProgramDeclarations::unreferencedListsProduceNothing()
{
    TTMSDialog plain;
    shape(plain);
    // This is a baseline from a root with nothing added, for comparison with a root whose lists
    // exist but are not referenced.
    const QStringList expected = advplProgramLines(plain, nullptr);

    TTMSDialog root;
    shape(root);
    auto *vars = add<TTVars>(root, "oVars1");
    vars->addVar()->setInitVal("'x'");
    auto *functions = add<TTFunctions>(root, "oFunctions1");
    functions->addFunction();
    // Neither list is set on the root, so the output must equal the baseline.
    QCOMPARE(advplProgramLines(root, nullptr), expected);

    // Naming one list of two generates that one only.
    auto *named = add<TTVars>(root, "oVars2");
    named->addVar()->setCVarName("cSo");
    root.setOVars(named);
    const QStringList body = advplProgramLines(root, nullptr);
    QCOMPARE(blockAfter(body, kLocalTitle), QStringList({"Local cSo       "}));
    // The function list is still unreferenced, so no banner for its default name FuncName1
    // appears.
    QVERIFY(!body.contains(functionBanner("FuncName1").at(1)));
}

void TestProgramDeclarations::setPrvtExample()
{
    // The names arrive already quoted and are joined with commas and no spaces inside one SetPrvt
    // call.
    QCOMPARE(setPrvtLines({"\"oDlg1\"", "\"oSay1\"", "\"oGet1\""}),
             QStringList({"SetPrvt(\"oDlg1\",\"oSay1\",\"oGet1\")"}));
    QCOMPARE(setPrvtLines({"\"oDlg1\""}), QStringList({"SetPrvt(\"oDlg1\")"}));
}

void TestProgramDeclarations::setPrvtLineOfExactlyHundredTakesOneMore()
{
    // Four quoted names of 22 characters with their commas bring the line to 100.
    QStringList names;
    // arg pads the index to four digits, so every name is exactly 20 characters, or 22 with its
    // quotes.
    for (int i = 0; i < 6; ++i)
        names << '"' + QString("oComponenteLongo%1").arg(i, 4, 10, QLatin1Char('0')) + '"';
    const QStringList lines = setPrvtLines(names);
    // A line keeps taking names while it is at most 100 characters long, so it takes a fifth name
    // after reaching exactly 100, and the sixth starts a second line.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QString("SetPrvt(" + names.mid(0, 5).join(',') + ')'));
    QCOMPARE(lines.at(1), QString("SetPrvt(" + names.at(5) + ')'));
}

void TestProgramDeclarations::setPrvtSpreadsThirtyNames()
{
    TTMSDialog root;
    shape(root);
    QStringList names = {"oDlg1"};
    // oSay10 to oSay39 all have six characters, so every quoted control name is 8 characters long.
    for (int i = 10; i < 40; ++i) {
        const QString name = "oSay" + QString::number(i);
        place<TTSay>(root, nullptr, name, 0, 0, 10, 10);
        names << name;
    }
    const QStringList setPrvt = blockAfter(advplProgramLines(root, nullptr), kObjectsTitle);
    QVERIFY(setPrvt.size() > 1);
    QStringList written;
    for (qsizetype i = 0; i < setPrvt.size(); ++i) {
        const QString &line = setPrvt.at(i);
        QVERIFY(line.startsWith("SetPrvt(\"") && line.endsWith("\")"));
        // Every line but the last must pass 100 characters, because a line closes only once it is
        // past 100, and no line may pass 110.
        if (i + 1 < setPrvt.size())
            QVERIFY2(line.size() > 100, qPrintable(line));
        QVERIFY2(line.size() <= 110, qPrintable(line));
        // mid(8, size - 9) strips the 8 characters of "SetPrvt(" and the closing ')', leaving the
        // comma-separated names.
        written += line.mid(8, line.size() - 9).split(',');
    }
    QStringList quoted;
    for (const QString &name : names)
        quoted << '"' + name + '"';
    // The root name comes first, then the controls in placement order, with none lost or repeated
    // across lines.
    QCOMPARE(written, quoted);
}

QTEST_GUILESS_MAIN(TestProgramDeclarations)
#include "tst_program_declarations.moc"
