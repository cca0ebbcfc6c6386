// What the completion pop-ups are given: the design's functions and the catalogue (written when
// missing, nothing in OOHG runs, nothing from a damaged file), the call the caret stands in with
// its parameter index and hint, and the fields of the alias before the caret.
#include <QTemporaryDir>
#include <QtTest>

#include "assist/catalogue.h"
#include "assist/catalogue_default.h"
#include "assist/completion_functions.h"
#include "assist/field_alias.h"
#include "assist/param_hint.h"
#include "model/dialog.h"
#include "model/language.h"
#include "model/oohg/window.h"
#include "model/variables.h"

using namespace dd;
using namespace dd::assist;

namespace {

const LanguageFacts &advpl() { return languageFacts(Language::Advpl); }

// QVERIFY returns only from this helper, so a failed open marks the test as failed while the
// calling test goes on; opening WriteOnly truncates any file already at the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A root naming a function list with a static «Soma(a,b)» and a user «Calc(x)».
void addDesignFunctions(DesignRoot &root, TTFunctions *&list)
{
    // The root finds the list only through its "oFunctions" property, as the unnamed list in
    // designFunctionsComeFirst shows, so both this line and the next are needed.
    list = new TTFunctions(&root);
    root.setProperty("oFunctions", QVariant::fromValue(list));
    // This function keeps its default type, which the completion list shows as "Static" in
    // kSomaDisplay.
    list->addFunction()->setCName(QStringLiteral("Soma(a,b)"));
    TFunction *user = list->addFunction();
    user->setTFunction(TFuncType::User);
    user->setCName(QStringLiteral("Calc(x)"));
}

// Display text of the design function Soma. It is checked as list entry 0 and is also fed to
// buildParamHint, which must still find "a" and "b" behind this prefix, not the catalogue one.
const QString kSomaDisplay = QStringLiteral("\\style{+B}Static\\column{}function \\style{-B}\\column{}Soma(a,b)");

} // namespace

// Fixture: initTestCase fills m_functions once from a freshly written catalogue in m_dir, and the
// list and caret tests then read that shared state.
class TestCompletion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void designFunctionsComeFirst();
    void missingCatalogueIsWritten();
    void oohgOffersNothingAndWritesNothing();
    void unreadableCatalogueGivesNoEntries_data();
    void unreadableCatalogueGivesNoEntries();
    void catalogueWithoutElements();
    void membersAsTheFileHasThem();
    void findEntry_data();
    void findEntry();
    void callAtCaret_data();
    void callAtCaret();
    void hintText_data();
    void hintText();
    void hintFollowsTheDesignFunction();
    void fieldsOfTheAlias_data();
    void fieldsOfTheAlias();
    void fieldDisplayText();
    void damagedDictionaryGivesNoFields();

private:
    // Holds the ADVPL.fac written by initTestCase, which findEntry reads later, and the damaged or
    // odd catalogues single tests write.
    QTemporaryDir m_dir;
    CompletionLists m_functions; // design functions and the default catalogue
};

// The path in m_dir does not exist yet, so the default catalogue is written and read: its 476
// members follow the two design functions. The lists are plain strings, so they outlive the local
// root.
void TestCompletion::initTestCase()
{
    TTMSDialog root;
    TTFunctions *list = nullptr;
    addDesignFunctions(root, list);
    const CatalogueLoad load = fillFunctionCompletion(advpl(), &root, m_dir.filePath("ADVPL.fac"), m_functions);
    QVERIFY(!load.failure);
    QCOMPARE(m_functions.itemList.size(), 2 + 476);
}

void TestCompletion::designFunctionsComeFirst()
{
    // Design functions come in list order, then catalogue members in file order, and __DBPack is
    // the first member line of the default file.
    QCOMPARE(m_functions.insertList.mid(0, 3), (QStringList{"Soma", "Calc", "__DBPack"}));
    QCOMPARE(m_functions.itemList.at(0), kSomaDisplay);
    QCOMPARE(m_functions.itemList.at(1), QStringLiteral("\\style{+B}User\\column{}function \\style{-B}\\column{}Calc(x)"));
    // A catalogue function is labelled plain "function" and shown with its parentheses, while its
    // insert text is only the name.
    QCOMPARE(m_functions.itemList.at(2), QStringLiteral("\\style{+B}function\\style{-B}\\column{}__DBPack()"));
    const qsizetype alias = m_functions.insertList.indexOf(QStringLiteral("DBI_ALIAS"));
    QVERIFY(alias > 0);
    // DBI_ALIAS is a const member in the file, yet it carries the same "function" label and shows
    // its bare name.
    QCOMPARE(m_functions.itemList.at(alias), QStringLiteral("\\style{+B}function\\style{-B}\\column{}DBI_ALIAS"));

    // A function list the root does not name lists nothing.
    TTMSDialog root;
    TTFunctions unnamed(&root);
    unnamed.addFunction()->setCName(QStringLiteral("Hidden()"));
    CompletionLists lists;
    // Fills fresh lists with the same catalogue, so any design function listed would come before
    // "__DBPack".
    fillFunctionCompletion(advpl(), &root, m_dir.filePath("ADVPL.fac"), lists);
    QCOMPARE(lists.insertList.first(), QStringLiteral("__DBPack"));
}

// With no root there are no design functions, so exactly the 476 default members appear, and the
// written file matches the built-in bytes.
void TestCompletion::missingCatalogueIsWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ADVPL.fac");
    CompletionLists lists;
    QVERIFY(!fillFunctionCompletion(advpl(), nullptr, path, lists).failure);
    QCOMPARE(lists.itemList.size(), 476);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), defaultCatalogueBytes());

    // A file that exists is the user's: it is read, never rewritten.
    writeFile(path, "<memberlist><member function=\"Mine(a)\" help=\"h\" image=\"method\"/></memberlist>");
    // The same lists are reused: the 476 earlier entries are replaced, not added to, leaving the
    // single member of the user's file.
    QVERIFY(!fillFunctionCompletion(advpl(), nullptr, path, lists).failure);
    QCOMPARE(lists.insertList, QStringList{"Mine"});
}

// OOHG has no catalogue: the call clears even lists already filled and leaves out the design
// functions. It reports neither failure nor empty and creates no file in the directory.
void TestCompletion::oohgOffersNothingAndWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(languageFacts(Language::Oohg).catalogueFileName);
    THWindow root;
    TTFunctions *list = nullptr;
    addDesignFunctions(root, list);
    // Prefilled with stale entries so the test proves the call clears them.
    CompletionLists lists{{"stale"}, {"stale"}};
    const CatalogueLoad load = fillFunctionCompletion(languageFacts(Language::Oohg), &root, path, lists);
    QVERIFY(!load.failure && !load.empty);
    QVERIFY(lists.insertList.isEmpty() && lists.itemList.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
    QCOMPARE(languageFacts(Language::Oohg).catalogueFileName, QStringLiteral("OOHG.fac"));
    QCOMPARE(advpl().catalogueFileName, QStringLiteral("ADVPL.fac"));
}

void TestCompletion::unreadableCatalogueGivesNoEntries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    // The offset is where reading stopped: 14 bytes for the first line plus 34 for the cut
    // attribute give 48, the end of the input.
    QTest::newRow("cut short") << QByteArray("<memberlist>\r\n<member function=\"AADD(a)\" help=\"x") << qint64(48);
    // "<memberlist><member const=\"A" is 28 bytes, so 28 is the zero-based offset of the '&' that
    // starts the unknown entity.
    QTest::newRow("unknown entity") << QByteArray("<memberlist><member const=\"A&eacute;\"/></memberlist>") << qint64(28);
}

// A damaged catalogue empties both lists, design functions included. The message names the native
// path and the byte offset, and the file is never replaced with the default.
void TestCompletion::unreadableCatalogueGivesNoEntries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    const QString path = m_dir.filePath("damaged.fac");
    writeFile(path, bytes);
    TTMSDialog root;
    TTFunctions *list = nullptr;
    addDesignFunctions(root, list);
    CompletionLists lists;
    const CatalogueLoad load = fillFunctionCompletion(advpl(), &root, path, lists);
    QVERIFY(load.failure);
    QCOMPARE(load.failure->position, ErrorPosition::byte(offset));
    QVERIFY(lists.insertList.isEmpty() && lists.itemList.isEmpty());
    const QString message = catalogueFailureMessage(path, *load.failure);
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)) && message.contains(QStringLiteral("at byte %1").arg(offset)),
             qPrintable(message));
    // The user's file stays as it was.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

// A file with only the declaration is reported as empty, not failed. The names list passed in is
// left untouched, and fillFunctionCompletion still lists the design functions.
void TestCompletion::catalogueWithoutElements()
{
    const QString path = m_dir.filePath("nil.fac");
    writeFile(path, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n");
    CompletionLists lists;
    QStringList names{"kept"};
    // loadCatalogue takes the lists and the names list by pointer and fills both from the file
    // alone, with no design functions.
    const CatalogueLoad load = loadCatalogue(path, &lists, &names);
    QVERIFY(load.empty && !load.failure);
    QVERIFY(lists.itemList.isEmpty());
    QCOMPARE(names, QStringList{"kept"});

    TTMSDialog root;
    TTFunctions *list = nullptr;
    addDesignFunctions(root, list);
    QVERIFY(fillFunctionCompletion(advpl(), &root, path, lists).empty);
    QCOMPARE(lists.insertList, (QStringList{"Soma", "Calc"}));
}

void TestCompletion::membersAsTheFileHasThem()
{
    const QString path = m_dir.filePath("odd.fac");
    writeFile(path, "<memberlist>"
                    "<member function=\"NoParens\" help=\"h\"/>"
                    "<member const=\"K\"><member function=\"Inner(a)\"/></member>"
                    "<other/>"
                    "</memberlist>");
    CompletionLists lists;
    QStringList names;
    QVERIFY(!loadCatalogue(path, &lists, &names).failure);
    // A function without "(" has an empty name; nested members follow their parent; an element
    // with neither attribute is an unnamed constant.
    QCOMPARE(names, (QStringList{"", "K", "Inner", ""}));
    // Each insert text is the same entry name that loadCatalogue reports.
    QCOMPARE(lists.insertList, names);
    // The display keeps the whole attribute value even when the name taken from before "(" is
    // empty.
    QCOMPARE(lists.itemList.at(0), QStringLiteral("\\style{+B}function\\style{-B}\\column{}NoParens"));
    // The fourth element, which has neither attribute, still gets the "function" label with
    // nothing after the column mark.
    QCOMPARE(lists.itemList.at(3), QStringLiteral("\\style{+B}function\\style{-B}\\column{}"));
}

void TestCompletion::findEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("syntax");
    QTest::addColumn<QString>("help");
    // Rows give the exact name looked up and the expected syntax and help. For an unknown or
    // wrongly cased name both are empty.
    QTest::newRow("function") << "AADD" << "AADD(aArray, xValor)" << "Adiciona um novo elemento ao final do array";
    QTest::newRow("constant") << "Pack" << "Pack" << "Remove todos os registros deletados da tabela";
    // CriaVar is in the catalogue twice; the lookup returns the first one.
    QTest::newRow("first of two") << "CriaVar" << "CriaVar(cCampo)" << "Retorna o valor inicial do campo conforme o dicionário";
    QTest::newRow("case counts") << "aadd" << "" << "";
    // The name must keep the blank before "(", and the syntax is the attribute as written,
    // trailing blank included.
    QTest::newRow("blank before the parenthesis") << "ExistDir " << "ExistDir (cPath) "
                                                  << "Tem como objetivo determinar se um path de diretório existe e é valido.";
    QTest::newRow("unknown") << "Nothing" << "" << "";
}

void TestCompletion::findEntry()
{
    QFETCH(QString, name);
    QFETCH(QString, syntax);
    QFETCH(QString, help);
    const CatalogueEntryText found = findCatalogueEntry(m_dir.filePath("ADVPL.fac"), name);
    QCOMPARE(found.syntax, syntax);
    QCOMPARE(found.help, help);

    // Unlike fillFunctionCompletion, a lookup in a missing catalogue returns nothing and writes no
    // file.
    const QString missing = m_dir.filePath("missing.fac");
    QCOMPARE(findCatalogueEntry(missing, name).syntax, QString());
    QVERIFY(!QFile::exists(missing));
}

void TestCompletion::callAtCaret_data()
{
    QTest::addColumn<QString>("line");
    // The caret is a 1-based column, where line length plus one is just after the last character.
    QTest::addColumn<int>("caretColumn"); // 0: after the line
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("second parameter") << "AADD(x, " << 0 << true << 1 << QStringList{"aArray", " xValor"};
    QTest::newRow("no parameters") << "__DBPack(" << 0 << true << 0 << QStringList{"*No parameters expected*"};
    QTest::newRow("blank after the parenthesis") << "At(" << 0 << true << 0 << QStringList{"cPesquisa", " cDestino)"};
    // Commas inside a parenthesised group are not counted: only the commas after "a" and after
    // "(b+c)" count, giving index 2.
    QTest::newRow("group skipped") << "AADD(a,(b+c), " << 0 << true << 2 << QStringList{"aArray", " xValor"};
    // An open call whose name is not listed is passed over, and its comma counts for AADD: one
    // after "a" and one after "b" give index 2.
    QTest::newRow("unknown inner call") << "AADD(a, Foo(b, " << 0 << true << 2 << QStringList{"aArray", " xValor"};
    QTest::newRow("any case") << "x := aadd(aLista" << 0 << true << 0 << QStringList{"aArray", " xValor"};
    QTest::newRow("blank before the parenthesis") << "AADD (x, y" << 0 << true << 1 << QStringList{"aArray", " xValor"};
    // Caret 8 leaves "AADD(x," before it, so one comma gives index 1 and the rest of the line is
    // ignored.
    QTest::newRow("caret inside") << "AADD(x, y, z)" << 8 << true << 1 << QStringList{"aArray", " xValor"};
    // A caret far past the end acts like the end of the line.
    QTest::newRow("caret past the line") << "AADD(x," << 40 << true << 1 << QStringList{"aArray", " xValor"};
    // The innermost call that is known wins: At has one comma after its "(", so its index is 1.
    QTest::newRow("inner known call") << "AADD(a, At(b, " << 0 << true << 1 << QStringList{"cPesquisa", " cDestino)"};
    QTest::newRow("closed call") << "AADD(x, y) + 1" << 0 << false << 0 << QStringList();
    QTest::newRow("unknown call") << "Foo(a, " << 0 << false << 0 << QStringList();
    QTest::newRow("nothing before the parenthesis") << "  (a, " << 0 << false << 0 << QStringList();
    QTest::newRow("empty line") << "" << 1 << false << 0 << QStringList();
    // A constant called with "(" gets the same no-parameters hint as an empty parameter list.
    QTest::newRow("constant called") << "Pack(" << 0 << true << 0 << QStringList{"*No parameters expected*"};
}

void TestCompletion::callAtCaret()
{
    QFETCH(QString, line);
    QFETCH(int, caretColumn);
    QFETCH(bool, found);
    QFETCH(int, index);
    QFETCH(QStringList, pieces);
    // Column 0 in the data stands for just after the line.
    const int caret = caretColumn ? caretColumn : int(line.size()) + 1;
    // Prefilled stale items and index 7 show that a hit replaces the items with exactly one hint
    // and a miss clears them.
    ParamHintState state{{"stale"}, 7};
    QCOMPARE(updateParamHint(line, caret, m_functions, QString(), state), found);
    if (found) {
        QCOMPARE(state.currentIndex, index);
        QCOMPARE(state.items.size(), 1);
        QCOMPARE(paramHintPieces(state.items.first()), pieces);
    } else {
        QVERIFY(state.items.isEmpty());
    }
}

void TestCompletion::hintText_data()
{
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<QString>("hint");
    const QString label = QLatin1String(kCatalogueEntryPrefix);
    // The hint is the text between the parentheses split at commas. Each piece keeps its leading
    // blank and is quoted, and the pieces are joined with commas.
    QTest::newRow("two parameters") << label + "AADD(aArray, xValor)" << "\"aArray\",\" xValor\"";
    QTest::newRow("empty parentheses") << label + "__DBPack()" << "\"*No parameters expected*\"";
    QTest::newRow("blank parentheses") << label + "F(   )" << "\"*No parameters expected*\"";
    // The signature ends in ") ", so the last piece runs to the end and keeps the ")".
    QTest::newRow("blank after the parenthesis") << label + "At(cPesquisa, cDestino) " << "\"cPesquisa\",\" cDestino)\"";
    QTest::newRow("optional parameters") << label + "Padr(xValor, nTamanho, [cPreenche])"
                                         << "\"xValor\",\" nTamanho\",\" [cPreenche]\"";
    // The design-function display uses its own bold prefix, yet the hint still reads "a" and "b"
    // from its parentheses.
    QTest::newRow("design function") << kSomaDisplay << "\"a\",\"b\"";
    QTest::newRow("constant") << label + "Pack" << "\"*No parameters expected*\"";
}

void TestCompletion::hintText()
{
    QFETCH(QString, displayText);
    QFETCH(QString, hint);
    QCOMPARE(buildParamHint(displayText), hint);
}

// The catalogue here also holds a three-parameter Soma, but the design function is listed first,
// so its two-parameter hint is the one shown.
void TestCompletion::hintFollowsTheDesignFunction()
{
    const QString path = m_dir.filePath("soma.fac");
    writeFile(path, "<memberlist><member function=\"Soma(nValor1, nValor2, nValor3)\" help=\"h\"/></memberlist>");
    TTMSDialog root;
    TTFunctions *list = nullptr;
    addDesignFunctions(root, list);
    CompletionLists lists;
    fillFunctionCompletion(advpl(), &root, path, lists);
    QCOMPARE(lists.insertList, (QStringList{"Soma", "Calc", "Soma"}));
    ParamHintState state;
    // The line is 13 characters, so caret 14 is just after it, and the one comma gives index 1.
    QVERIFY(updateParamHint(u"x := Soma(1, ", 14, lists, QString(), state));
    QCOMPARE(state.items, QStringList{"\"a\",\"b\""});
    QCOMPARE(state.currentIndex, 1);
    // The pop-up's previous token naming the same call keeps the hint it has.
    state.items = QStringList{"kept"};
    // The previous token matches the call name regardless of case. The call still succeeds but
    // leaves the current items alone.
    QVERIFY(updateParamHint(u"x := Soma(1, ", 14, lists, QStringLiteral("SOMA"), state));
    QCOMPARE(state.items, QStringList{"kept"});
}

void TestCompletion::fieldsOfTheAlias_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caretColumn"); // 0: after the line
    QTest::addColumn<QStringList>("fields");
    const QStringList sa1{"A1_FILIAL", "A1_COD", "A1_NOME"};
    QTest::newRow("lower case") << "sa1->" << 0 << sa1;
    QTest::newRow("alias alone") << "SA1" << 0 << sa1;
    QTest::newRow("blanks around the arrow") << "cAlias := SA1 -> " << 0 << sa1;
    // Caret 6 leaves "SA2->" before it, so the alias is SA2.
    QTest::newRow("caret after the arrow") << "SA2->A2_C" << 6 << QStringList{"A2_COD"};
    QTest::newRow("unknown alias") << "SZ9->" << 0 << QStringList();
    QTest::newRow("stored in lower case") << "sb1->" << 0 << QStringList();
    QTest::newRow("no alias") << "  -> " << 0 << QStringList();
    // At column 1 nothing stands before the caret, so there is no alias.
    QTest::newRow("caret at the start") << "SA1->" << 1 << QStringList();
}

// fillFieldCompletion returns an error text, empty on success. A missing dictionary also returns
// empty text but clears the lists, and stale entries are replaced every time.
void TestCompletion::fieldsOfTheAlias()
{
    QFETCH(QString, line);
    QFETCH(int, caretColumn);
    QFETCH(QStringList, fields);
    const int caret = caretColumn ? caretColumn : int(line.size()) + 1;
    CompletionLists lists{{"stale"}, {"stale"}};
    QCOMPARE(fillFieldCompletion(line, caret, QStringLiteral(DD_TEST_DATA "/assist/fields.dic"), lists), QString());
    QCOMPARE(lists.insertList, fields);
    QCOMPARE(lists.itemList.size(), fields.size());

    QVERIFY(fillFieldCompletion(line, caret, m_dir.filePath("none.dic"), lists).isEmpty());
    QVERIFY(lists.insertList.isEmpty() && lists.itemList.isEmpty());
}

void TestCompletion::fieldDisplayText()
{
    CompletionLists lists;
    fillFieldCompletion(u"SA1->", 6, QStringLiteral(DD_TEST_DATA "/assist/fields.dic"), lists);
    // A field entry shows its name, then its type and help, each after a bold label, with blanks
    // padding the type.
    QCOMPARE(lists.itemList.at(1), QStringLiteral("\\style{+B}field\\style{-B}\\column{}A1_COD\\column{}\\style{+B}type"
                                                  "\\style{-B}    C    \\style{+B}help\\style{-B}  Código do Cliente"));
}

// A cut-off dictionary gives a non-empty message and leaves both lists empty.
void TestCompletion::damagedDictionaryGivesNoFields()
{
    const QString path = m_dir.filePath("damaged.dic");
    writeFile(path, "<dicdados><table file=\"SA1\"><fields field=\"A1_COD\"/>");
    CompletionLists lists;
    QVERIFY(!fillFieldCompletion(u"SA1->", 6, path, lists).isEmpty());
    QVERIFY(lists.insertList.isEmpty() && lists.itemList.isEmpty());
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_assist_completion.moc"
