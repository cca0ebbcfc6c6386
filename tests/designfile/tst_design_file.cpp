// Designs written and read through the model: what Save and Open do.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "designfile/design_writer.h"
#include "designfile/skipped_content.h"
#include "designfile/stream_text.h"
#include "model/oohg/window.h"
#include "model/class_name.h"
#include "model/class_registry.h"
#include "model/dialog.h"
#include "model/text_controls.h"

using namespace dd;

namespace {

// Creates a T through the ADVPL class registry, found by T's meta-object class name, then names it
// from its preName. T must be a class that registry holds, because the result of find is
// dereferenced directly. Naming the component here is what lets the tests later look up oSay1,
// oGet1 and oFont1.
template <typename T>
T *place(DesignRoot &root, Control *parent = nullptr)
{
    auto *c = static_cast<T *>(createComponent(&root, *advplClasses().find(componentClassName(&T::staticMetaObject)), parent, nullptr));
    root.assignComponentName(c, c->preName());
    return c;
}

QByteArray bytesOf(const DesignRoot &root)
{
    // If writing fails, this returns an empty array, so callers can test for failure with isEmpty
    // instead of inspecting the result.
    auto bytes = designfile::designFileBytes(root);
    return bytes.ok() ? *bytes.value : QByteArray();
}

QByteArray fixture(const char *name)
{
    // If the fixture cannot be opened, this returns an empty array, which then fails to parse. A
    // missing fixture therefore shows up as a failed comparison and does not crash the test.
    QFile f(QStringLiteral(DD_TEST_DATA "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Always returns a dialog. readDesign only runs when parsing succeeds, so bytes that do not parse
// give an empty default dialog. BinaryOnly means the text form is refused here.
std::unique_ptr<TTMSDialog> loaded(const QByteArray &bytes)
{
    auto root = std::make_unique<TTMSDialog>();
    auto tree = designfile::parseDesignBytes(bytes, designfile::Accept::BinaryOnly);
    if (tree.ok())
        designfile::readDesign(*root, *tree.value, advplClasses());
    return root;
}

// A small design using every kind of value the text controls, fonts and lists carry.
void buildSample(TTMSDialog &root)
{
    root.setName(QStringLiteral("oDlg1"));
    root.setBounds(200, 100, 400, 300);
    // The non-ASCII caption checks that text which is not plain ASCII survives the write and the
    // read.
    root.setCaption(QStringLiteral("Ação"));
    root.setCFuncName(QStringLiteral("Cadastro(cPar)"));
    auto *font = place<TToFont>(root);
    dd::Font f;
    f.name = QStringLiteral("Arial");
    // A negative height, combined with two style flags, checks that signed values and sets both
    // survive a round trip.
    f.height = -16;
    f.style = TFontStyle::fsBold | TFontStyle::fsItalic;
    font->setFont(f);
    // readBackKeepsValuesAndReferences reads the left value of 300 back through iconLeft.
    font->setIconPosition(300, 8);
    auto *say = place<TTSay>(root);
    say->setBounds(8, 16, 60, 13);
    // The euro sign is outside Latin-1, so this caption needs a wider text encoding than the plain
    // ASCII captions.
    say->setCaption(QStringLiteral("Nome €"));
    say->setNClrText(TColorA::CLR_BLUE);
    say->setOFont(font);
    auto *get = place<TTGet>(root);
    get->setBounds(72, 16, 120, 21);
    // The read-back test expects this variable to come back as cNome, not as Nome.
    get->setCVariable(QStringLiteral("Nome"));
    get->setNLength(30);
    // The empty middle line checks that blank entries inside a string list are kept, not dropped
    // or merged.
    get->setProperty("ExecBefore", QStringList{QStringLiteral("nX := 1"), QString(), QStringLiteral("nY := 2")});
    auto *vars = place<TTVars>(root);
    TVar *v = vars->addVar();
    v->setVarType(TVarType::Private);
    v->setCVarName(QStringLiteral("cTitulo"));
    v->setInitVal(QStringLiteral("Cliente"));
    // Only the type is set on this second var. The read-back test expects it to load with the name
    // nVar2.
    vars->addVar()->setTType(TTypeGet::tgNumeric);
    auto *functions = place<TTFunctions>(root);
    TFunction *fn = functions->addFunction();
    // The function gets no name of its own. After a load, its cName is expected to be Calcula(nA),
    // taken from this script line.
    fn->setCScript({QStringLiteral("User Function Calcula(nA)"), QStringLiteral("Return nA * 2")});
    // These references are set only after the referenced components exist. They are written as
    // names and must resolve again on load.
    root.setOVars(vars);
    root.setOFunctions(functions);
    root.setOFont(font);
}

} // namespace

class TestDesignFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveReadSaveGivesTheSameBytes();
    void readBackKeepsValuesAndReferences();
    void fixturesRead_data();
    void fixturesRead();
    void stringTagsFixtureValues();
    void unknownPropertiesAndClassesAreSkipped();
    void pastedComponentsAreRenamed();
    void saveReplacesOnlyWhenComplete();
    void otherReaderAcceptsWhatWeWrite();
    void functionNamesKeepOneParameterList_data();
    void functionNamesKeepOneParameterList();
    void skippedContentIsReported_data();
    void skippedContentIsReported();
    void skippedSummaryNamesAFew();
    void designFilesOnDisk_data();
    void designFilesOnDisk();
    void oversizedDesignIsRefusedUnread();
};

// The first save must produce bytes that a load followed by a second save reproduces exactly, so
// nothing is added, dropped or reordered.
void TestDesignFile::saveReadSaveGivesTheSameBytes()
{
    TTMSDialog root;
    buildSample(root);
    const QByteArray first = bytesOf(root);
    QVERIFY(!first.isEmpty());
    // The loaded dialog is a temporary, destroyed at the end of this statement once its bytes have
    // been taken.
    const QByteArray second = bytesOf(*loaded(first));
    QCOMPARE(second, first);
}

void TestDesignFile::readBackKeepsValuesAndReferences()
{
    TTMSDialog original;
    buildSample(original);
    auto root = loaded(bytesOf(original));
    QCOMPARE(root->name(), QStringLiteral("oDlg1"));
    QCOMPARE(root->caption(), QStringLiteral("Ação"));
    QCOMPARE(root->cFuncName(), QStringLiteral("Cadastro(cPar)"));
    auto *say = qobject_cast<TTSay *>(root->findComponent(u"oSay1"));
    auto *get = qobject_cast<TTGet *>(root->findComponent(u"oGet1"));
    auto *font = qobject_cast<TToFont *>(root->findComponent(u"oFont1"));
    QVERIFY(say && get && font);
    QCOMPARE(say->caption(), QStringLiteral("Nome €"));
    QCOMPARE(say->nClrText(), TColorA::CLR_BLUE);
    QCOMPARE(say->oFont(), font);
    QCOMPARE(root->oFont(), font);
    QCOMPARE(font->fontValue().name, QStringLiteral("Arial"));
    QVERIFY(font->fontValue().bold() && font->fontValue().italic());
    QCOMPARE(font->iconLeft(), 300);
    // The variable was stored as Nome and is expected back as cNome.
    QCOMPARE(get->cVariable(), QStringLiteral("cNome"));
    QCOMPARE(get->nLength(), 30);
    QCOMPARE(get->execBefore(), (QStringList{QStringLiteral("nX := 1"), QString(), QStringLiteral("nY := 2")}));
    QVERIFY(root->oVars());
    QCOMPARE(root->oVars()->vars()->size(), 2);
    // Only the type was set on the second var, yet it reads back named nVar2.
    QCOMPARE(root->oVars()->vars()->itemAt<TVar>(1)->cVarName(), QStringLiteral("nVar2"));
    // The function name comes from the script line "User Function Calcula(nA)".
    QCOMPARE(root->oFunctions()->functions()->itemAt<TFunction>(0)->cName(), QStringLiteral("Calcula(nA)"));
    // Creation order is the loading order, with the form designer first.
    QCOMPARE(root->components().size(), 6);
    // The form designer, the font, the say, the get, the vars and the functions make six
    // components. The say sits at 1 and the font at 3 although buildSample placed the font first,
    // so the order follows the file and not the build order.
    QCOMPARE(root->indexOf(say), 1);
    QCOMPARE(root->indexOf(font), 3);
}

// Each row pairs a fixture with component names that must exist after loading. The dialog itself
// must always be oDlg1.
void TestDesignFile::fixturesRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("dialog-basic") << "dialog-basic.afm" << QStringList{"oSay1", "oGet1"};
    QTest::newRow("string-tags") << "string-tags.afm" << QStringList{"oSay1", "oVars1"};
}

void TestDesignFile::fixturesRead()
{
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    auto root = loaded(fixture(file.toLatin1().constData()));
    QCOMPARE(root->name(), QStringLiteral("oDlg1"));
    for (const QString &name : names)
        QVERIFY2(root->findComponent(name), qPrintable(name));
}

// This checks values that the string-tags fixture stores with different text tags.
void TestDesignFile::stringTagsFixtureValues()
{
    auto root = loaded(fixture("string-tags.afm"));
    QCOMPARE(root->caption(), QStringLiteral("Ação"));
    QCOMPARE(root->cMsg(), QStringLiteral("çã"));
    // A 300-character tooltip is longer than the 255 characters a short text can hold.
    QCOMPARE(root->cToolTip().size(), 300);
    QCOMPARE(root->lCentered(), false);
    QVERIFY(root->font().bold());
    auto *say = qobject_cast<TTSay *>(root->findComponent(u"oSay1"));
    QVERIFY(say);
    QCOMPARE(say->caption(), QStringLiteral("x€y"));
    QCOMPARE(say->nClrText(), TColorA::CLR_RED);
    QVERIFY(root->oVars());
    auto *second = root->oVars()->vars()->itemAt<TVar>(1);
    // The apostrophe inside the value must come back unescaped.
    QCOMPARE(second->initVal(), QStringLiteral("Joe's"));
    QCOMPARE(second->varType(), TVarType::Local);
}

void TestDesignFile::unknownPropertiesAndClassesAreSkipped()
{
    // This shares the fixture with stringTagsFixtureValues and looks only at what was left out.
    auto root = loaded(fixture("string-tags.afm"));
    // TFooBar is unknown: skipped whole, with the label it holds.
    QVERIFY(!root->findComponent(u"oFoo1"));
    QVERIFY(!root->findComponent(u"oInner1"));
    // Once TFooBar and the label inside it are skipped, only one child control remains.
    QCOMPARE(root->childControls().size(), 1);
}

void TestDesignFile::pastedComponentsAreRenamed()
{
    TTMSDialog root;
    buildSample(root);
    // The copied say is written twice into one text stream, which mimics pasting the same
    // clipboard twice.
    const auto copied = designfile::writeComponent(*root.findComponent(u"oSay1"));
    const auto text = stream::writeTextObjects({copied, copied});
    auto parsed = stream::readTextObjects(text);
    QVERIFY(parsed.ok());
    // Both copies are named oSay1 while the design already has an oSay1. The first copy is renamed
    // to oSay2, and the second then also collides with the first and becomes oSay3.
    const auto pasted = designfile::readComponents(root, *parsed.value, &root, advplClasses());
    QCOMPARE(pasted.size(), 2);
    QCOMPARE(pasted[0]->name(), QStringLiteral("oSay2"));
    QCOMPARE(pasted[1]->name(), QStringLiteral("oSay3"));
    // References in pasted components resolve against the design.
    QCOMPARE(qobject_cast<TTSay *>(pasted[0])->oFont(), root.findComponent(u"oFont1"));
}

// saveDesignFile returns an empty optional on success and an error otherwise.
void TestDesignFile::saveReplacesOnlyWhenComplete()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.afm"));
    TTMSDialog root;
    buildSample(root);
    QVERIFY(!designfile::saveDesignFile(root, path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The bytes on disk must equal the bytes that designFileBytes produces in memory.
    QCOMPARE(written.readAll(), bytesOf(root));
    written.close();

    // A folder that does not exist: the error names the file and nothing is left behind.
    const QString missing = dir.filePath(QStringLiteral("no/such/b.afm"));
    const auto error = designfile::saveDesignFile(root, missing);
    QVERIFY(error);
    // The error message must contain the full target path.
    QVERIFY(error->message.contains(missing));

    // No temporary files stay beside the design.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.afm")});
}

// Writes three designs and has the external dfm2txt tool read them. The fixtures are loaded and
// saved first, so what is checked is this writer's output and not the fixture bytes.
void TestDesignFile::otherReaderAcceptsWhatWeWrite()
{
    const QString tool = QStringLiteral(DD_SHARED_TOOLS "/dfm2txt");
    // The test is skipped, not failed, when the tool is missing.
    if (!QFileInfo(tool).isExecutable())
        QSKIP("the independent reader is not available");
    QTemporaryDir dir;
    TTMSDialog sample;
    buildSample(sample);
    const QList<QByteArray> designs = {bytesOf(sample), bytesOf(*loaded(fixture("dialog-basic.afm"))),
                                       bytesOf(*loaded(fixture("string-tags.afm")))};
    for (qsizetype i = 0; i < designs.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("d%1.afm").arg(i));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(designs[i]);
        f.close();
        QProcess p;
        p.start(tool, {path});
        // waitForFinished uses Qt's default timeout of 30 seconds.
        QVERIFY(p.waitForFinished());
        // On failure, the tool's standard error becomes the failure message.
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QVERIFY(p.readAllStandardOutput().startsWith("object oDlg1: TTMSDialog"));
    }
}

// In the first two rows the name carries its parameter list. In the last row there is no name, and
// the script repeats the parentheses, which must collapse to a single "Grava()".
void TestDesignFile::functionNamesKeepOneParameterList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QString>("kept");
    QTest::newRow("named with its list before the source exists") << "Grava()" << QStringList() << "Grava()";
    QTest::newRow("named with parameters") << "Calcula(nA, nB)" << QStringList() << "Calcula(nA, nB)";
    QTest::newRow("repeated by an earlier version")
        << QString() << QStringList{QStringLiteral("Static Function Grava()()()"), QStringLiteral("Return")} << "Grava()";
}

// Read, saved and read again three times, a design stays the same.
void TestDesignFile::functionNamesKeepOneParameterList()
{
    QFETCH(QString, name);
    QFETCH(QStringList, source);
    QFETCH(QString, kept);
    TTMSDialog root;
    root.setName(QStringLiteral("oDlg1"));
    auto *functions = place<TTFunctions>(root);
    TFunction *function = functions->addFunction();
    // A name is set only when the row gives one, so the last row must take its name from the
    // script.
    if (!name.isEmpty())
        function->setCName(name);
    if (!source.isEmpty())
        function->setCScript(source);
    root.setOFunctions(functions);

    const QByteArray first = bytesOf(root);
    QByteArray saved = first;
    // Saves two and three are each compared with the first save, so a change that builds up over
    // repeated saves, such as an extra "()", fails the test.
    for (int save = 2; save <= 3; ++save) {
        saved = bytesOf(*loaded(saved));
        QCOMPARE(saved, first);
    }
    auto read = loaded(saved);
    const TFunction *reread = read->oFunctions()->functions()->itemAt<TFunction>(0);
    QCOMPARE(reread->cName(), kept);
    // The first script line must read "Static Function " plus the kept name, even in rows that
    // gave no script.
    QCOMPARE(reread->cScript().value(0), QStringLiteral("Static Function ") + kept);
}

// An empty summary means nothing counts as lost. The oohg column chooses both the root class and
// the class registry.
void TestDesignFile::skippedContentIsReported_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("oohg");
    QTest::addColumn<QString>("summary");
    QTest::newRow("a design of this language") << fixture("dialog-basic.afm") << false << QString();
    // Properties this version does not know (OldCreateOrder, TextHeight, ...) are not losses.
    QTest::newRow("unknown properties") << fixture("window-basic.hfm") << true << QString();
    QTest::newRow("an unknown class holding a known one")
        << fixture("string-tags.afm") << false
        << "2 components of classes this language does not have were left out: TFooBar (1), TTSay (1).";
    // The same ADVPL file read with OOHG classes loses its TTSay and TTGet.
    QTest::newRow("ADVPL design in an OOHG run")
        << fixture("dialog-basic.afm") << true
        << "2 components of classes this language does not have were left out: TTSay (1), TTGet (1).";
    // A single component uses the singular wording.
    QTest::newRow("one component") << QByteArray("object oDlg1: TTMSDialog\r\n  object oSay1: TTSay\r\n  end\r\nend\r\n")
                                   << true << "1 component of a class this language does not have was left out: TTSay (1).";
    // Left holds text where a number is expected, and oFont names a component that does not exist,
    // so both are reported. Zoom is an unknown property and is left out of the summary, as in the
    // "unknown properties" row.
    QTest::newRow("values that do not fit")
        << QByteArray("object oDlg1: TTMSDialog\r\n  object oSay1: TTSay\r\n    Left = 'abc'\r\n    oFont = oNone\r\n"
                      "    Zoom = 2\r\n  end\r\nend\r\n")
        << false << "2 properties were left out: oSay1.Left (value does not fit), oSay1.oFont (no component oNone of its kind).";
}

void TestDesignFile::skippedContentIsReported()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, oohg);
    QFETCH(QString, summary);
    // BinaryOrText lets the text rows parse as well as the binary fixtures.
    const auto tree = designfile::parseDesignBytes(file, designfile::Accept::BinaryOrText);
    QVERIFY(tree.ok());
    std::unique_ptr<DesignRoot> root;
    if (oohg)
        root = std::make_unique<THWindow>();
    else
        root = std::make_unique<TTMSDialog>();
    const designfile::SkippedContent skipped = designfile::readDesign(*root, *tree.value, oohg ? oohgClasses() : advplClasses());
    QCOMPARE(skipped.summary(), summary);
    // isEmpty must agree with an empty summary, so a report that lists nothing also has nothing in
    // it.
    QCOMPARE(skipped.isEmpty(), summary.isEmpty());
}

// Twelve classes are added, then tc1. It counts under TC1, so classes match regardless of case,
// giving 13 components in 12 classes. The summary names the first ten classes and then "2 more
// classes". Of the seven properties it names five and then "and 2 more".
void TestDesignFile::skippedSummaryNamesAFew()
{
    designfile::SkippedContent skipped;
    for (int i = 1; i <= 12; ++i)
        skipped.addComponent(QStringLiteral("TC%1").arg(i));
    skipped.addComponent(QStringLiteral("tc1")); // the same class
    for (int i = 1; i <= 7; ++i)
        skipped.addProperty({QStringLiteral("TTSay"), QString(), QStringLiteral("P%1").arg(i), QStringLiteral("why")});
    QCOMPARE(skipped.componentCount(), 13);
    QCOMPARE(skipped.summary(),
             QStringLiteral("13 components of classes this language does not have were left out: TC1 (2), TC2 (1), TC3 (1), "
                            "TC4 (1), TC5 (1), TC6 (1), TC7 (1), TC8 (1), TC9 (1), TC10 (1), 2 more classes. "
                            "7 properties were left out: TTSay.P1 (why), TTSay.P2 (why), TTSay.P3 (why), TTSay.P4 (why), "
                            "TTSay.P5 (why), and 2 more."));
}

void TestDesignFile::designFilesOnDisk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("caption");
    // The caption bytes are the Windows-1252 encoding of Ação.
    const QByteArray text = "object oDlg1: TTMSDialog\r\n  Caption = 'A\xE7\xE3o'\r\nend\r\n";
    QTest::newRow("binary") << fixture("string-tags.afm") << QString() << QStringLiteral("Ação");
    QTest::newRow("text form in Windows-1252") << text << QString() << QStringLiteral("Ação");
    // Editors that save UTF-8 put a byte-order mark in front.
    QTest::newRow("text form in UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF" "object oDlg1: TTMSDialog\r\n  Caption = 'A\xC3\xA7\xC3\xA3o'\r\nend\r\n")
        << QString() << QStringLiteral("Ação");
    // An empty file gets its own message instead of the generic format error.
    QTest::newRow("empty") << QByteArray() << "The file is empty." << QString();
    QTest::newRow("not a design") << QByteArray("hello\r\n") << "Invalid stream format" << QString();
}

// The file is loaded into a dialog that already holds the sample design. A failure must leave that
// design unchanged, and a success must replace the caption.
void TestDesignFile::designFilesOnDisk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.afm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    TTMSDialog root;
    buildSample(root);
    const auto failure = designfile::loadDesignFile(root, path, advplClasses(), designfile::Accept::BinaryOrText);
    // A successful load is compared as an empty message.
    QCOMPARE(failure ? failure->message : QString(), error);
    if (failure)
        QVERIFY(root.findComponent(u"oSay1")); // the design is as it was
    else
        QCOMPARE(root.caption(), caption);
}

// The size is checked before any byte is read.
void TestDesignFile::oversizedDesignIsRefusedUnread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.afm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is resized without being written, so it takes almost no disk space.
    QVERIFY(file.resize(designfile::kDesignFileLimit + 1)); // sparse: nothing is written
    file.close();
    const auto tree = designfile::readDesignTree(path, designfile::Accept::BinaryOrText);
    QVERIFY(!tree.ok());
    // The expected text assumes kDesignFileLimit is 268435456, so the file is one byte over it.
    QCOMPARE(tree.error.message, QStringLiteral("%1 is too large (268435457 bytes; at most 268435456)").arg(path));
}

QTEST_GUILESS_MAIN(TestDesignFile)
#include "tst_design_file.moc"
