// The design files in tests/data: they read, their text form looks as expected, and repeated
// conversions between the two forms settle at once.
#include "designfile/resource_header.h"
#include "designfile/stream_binary.h"
#include "designfile/stream_text.h"
#include "tst_stream_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace dd::stream;
using dd::ReadResult;
using namespace Qt::Literals::StringLiterals;

namespace {

// Reads a file from the test data directory in one piece. A missing or unreadable file gives an
// empty array, so a wrong name shows up later as a failed read in the caller.
QByteArray fixture(const QString &fileName)
{
    // DD_TEST_DATA is a string literal joined to "/" at compile time, so the path is that
    // directory plus the bare file name.
    QFile file(QStringLiteral(DD_TEST_DATA "/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists only regular .afm and .hfm files, sorted by name, so the data rows built from them come in
// a stable order.
QStringList designFixtures()
{
    return QDir(QStringLiteral(DD_TEST_DATA)).entryList({u"*.afm"_s, u"*.hfm"_s}, QDir::Files, QDir::Name);
}

// Falls back to an empty ObjectNode on any read error, so a test using it fails at its own
// comparison. Tests that need the error message call readDesignFile themselves.
ObjectNode readFixture(const QString &fileName)
{
    const ReadResult<ObjectNode> read = readDesignFile(fixture(fileName));
    return read.value.value_or(ObjectNode());
}

// "oFoo1/Zap": the property Zap of the child oFoo1 of the root.
std::optional<Value> valueAt(const ObjectNode &root, const QString &path)
{
    // Takes every path part but the last as a child object name, using the first child with that
    // name at each level. The last part names a property and may hold dots, as in "Font.Style",
    // because only '/' splits. For "oFoo1/oInner1/Left" the loop visits oFoo1, then oInner1, then
    // looks for Left there.
    const ObjectNode *node = &root;
    const QStringList parts = path.split(u'/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const auto child = std::find_if(node->children.cbegin(), node->children.cend(),
                                        [&](const ObjectNode &c) { return c.name == parts[i]; });
        // A missing child at any level ends the search with no value, the same as a missing
        // property.
        if (child == node->children.cend())
            return std::nullopt;
        node = &*child;
    }
    for (const Property &p : node->properties)
        if (p.name == parts.last())
            return p.value;
    return std::nullopt;
}

// Cycles through 'a' to 'z', so the character at any index is known. For example, abc(300) ends in
// 'n' because 299 % 26 is 13.
QString abc(int length)
{
    QString out;
    for (int i = 0; i < length; ++i)
        out += QChar(u'a' + i % 26);
    return out;
}

} // namespace

// Each private slot runs as a Qt Test function. Each *_data slot fills the rows that its matching
// slot then runs once per row.
class TestStreamFixtures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The data-driven tests take their rows from this list, so an empty or wrong data
        // directory would otherwise let them pass with no rows at all.
        QVERIFY(designFixtures().size() >= 4);
    }

    void conversionsSettle_data()
    {
        QTest::addColumn<QString>("fileName");
        // One row per fixture, named after the file so that a failure names it.
        for (const QString &name : designFixtures())
            QTest::newRow(qPrintable(name)) << name;
    }

    // binary -> text -> binary -> text: after the first write nothing changes any more.
    void conversionsSettle()
    {
        QFETCH(QString, fileName);
        // The fixture's own bytes are never compared; only what the writers produce from the tree
        // read here is.
        const ReadResult<ObjectNode> read = readDesignFile(fixture(fileName));
        QVERIFY2(read.ok(), qPrintable(read.error.message));

        const QString text = writeTextForm(*read.value);
        const ReadResult<ObjectNode> fromText = readTextForm(text);
        QVERIFY2(fromText.ok(), qPrintable(fromText.error.message));
        // Binary written from the tree that came back through text must equal binary written from
        // the original tree, so the text form loses nothing the binary writer puts out.
        const QByteArray binary = writeBinaryStream(*fromText.value);
        QCOMPARE(binary, writeBinaryStream(*read.value));

        // A second pass through both forms must give the first pass's text and bytes exactly.
        const ReadResult<ObjectNode> fromBinary = readBinaryStream(binary.constData(), binary.size());
        QVERIFY2(fromBinary.ok(), qPrintable(fromBinary.error.message));
        QCOMPARE(writeTextForm(*fromBinary.value), writeTextForm(*fromText.value));
        QCOMPARE(writeBinaryStream(*fromBinary.value), binary);
    }

    // The fixture texts were written by another tool (LF, its own layout) but hold the same trees.
    void fixtureTextsHoldTheSameTree_data()
    {
        QTest::addColumn<QString>("fileName");
        // Only fixtures with a .txt file of the same complete base name get a row; for example,
        // dialog-basic.afm pairs with dialog-basic.txt.
        for (const QString &name : designFixtures())
            if (QFile::exists(QStringLiteral(DD_TEST_DATA "/") + QFileInfo(name).completeBaseName() + u".txt"))
                QTest::newRow(qPrintable(name)) << name;
    }

    void fixtureTextsHoldTheSameTree()
    {
        QFETCH(QString, fileName);
        // The text file's bytes are decoded as Latin-1.
        const QString text = QString::fromLatin1(fixture(QFileInfo(fileName).completeBaseName() + u".txt"));
        const ReadResult<ObjectNode> fromText = readTextForm(text);
        QVERIFY2(fromText.ok(), qPrintable(fromText.error.message));
        // The comparison goes through binary output because the two texts differ in line ends and
        // layout while their trees should match.
        QCOMPARE(writeBinaryStream(*fromText.value), writeBinaryStream(readFixture(fileName)));
    }

    void stringTagsValues_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Value>("value");
        // Bytes 0 to 39, forty in all; textLines expects them as 32 hex pairs on one line and the
        // last 8 on the next.
        QByteArray picture;
        for (int i = 0; i < 40; ++i)
            picture += char(i);
        // The second argument true gives the wide text kind, which the text tests show written
        // with character codes. The plain kind keeps characters as they are.
        QTest::newRow("utf-8 text") << u"Caption"_s << Value::text(u"Ação"_s, true);
        QTest::newRow("short text") << u"cFuncName"_s << Value::text(u"Teste"_s);
        QTest::newRow("long text") << u"cToolTip"_s << Value::text(abc(300));
        QTest::newRow("wide text") << u"cMsg"_s << Value::text(u"çã"_s, true);
        QTest::newRow("set") << u"Font.Style"_s << Value::set({u"fsBold"_s});
        QTest::newRow("80-bit float") << u"Zoom"_s << Value::extended(1.5);
        // 5000000000 does not fit in 32 bits.
        QTest::newRow("int64") << u"Tag"_s << Value::integer(5000000000);
        QTest::newRow("binary") << u"Picture.Data"_s << Value::binary(picture);
        QTest::newRow("nil") << u"PopupMenu"_s << Value::nil();
        QTest::newRow("false") << u"lCentered"_s << Value::boolean(false);
        QTest::newRow("reference") << u"oVars"_s << Value::identifier(u"oVars1"_s);
        // This path reaches into the child oFoo1, whose class the row name calls unknown; its
        // properties must still read with their kinds.
        QTest::newRow("unknown class, float") << u"oFoo1/Zap"_s << Value::extended(2.25);
        QTest::newRow("unknown class, list")
            << u"oFoo1/Names"_s << Value::list({Value::text(u"a"_s), Value::text(u"ç"_s, true), Value::integer(7)});
        QTest::newRow("child of the unknown class") << u"oFoo1/oInner1/Left"_s << Value::integer(1);
        QTest::newRow("wide text with euro") << u"oSay1/Caption"_s << Value::text(u"x€y"_s, true);
        QTest::newRow("empty set") << u"oSay1/Font.Style"_s << Value::set({});
        // Each collection item carries an optional index, absent here, and its properties in
        // order.
        QTest::newRow("collection")
            << u"oVars1/Vars"_s
            << Value::collection({{std::nullopt,
                                   {{u"VarType"_s, Value::identifier(u"Private"_s)},
                                    {u"tType"_s, Value::identifier(u"tgNumeric"_s)},
                                    {u"cVarName"_s, Value::text(u"nTotal"_s)},
                                    {u"InitVal"_s, Value::text(u"10"_s)}}},
                                  {std::nullopt,
                                   {{u"VarType"_s, Value::identifier(u"Local"_s)},
                                    {u"tType"_s, Value::identifier(u"tgCaracter"_s)},
                                    {u"cVarName"_s, Value::text(u"cNome"_s)},
                                    {u"InitVal"_s, Value::text(u"Joe's"_s)}}}});
    }

    void stringTagsValues()
    {
        QFETCH(QString, path);
        QFETCH(Value, value);
        // Each row reads the fixture again; a failed read gives an empty tree and so a missing
        // path.
        const std::optional<Value> found = valueAt(readFixture(u"string-tags.afm"_s), path);
        // Fails with the path as message when the value is absent, before found is dereferenced.
        QVERIFY2(found, qPrintable(path));
        QCOMPARE(*found, value);
    }

    void unknownClassKeepsItsChild()
    {
        const ObjectNode root = readFixture(u"string-tags.afm"_s);
        // The root holds three children. The first is the TFooBar object, which must still carry
        // its own TTSay child.
        QCOMPARE(root.children.size(), 3);
        QCOMPARE(root.children[0].className, u"TFooBar"_s);
        QCOMPARE(root.children[0].children.size(), 1);
        QCOMPARE(root.children[0].children[0].className, u"TTSay"_s);
    }

    void textLines_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("lines");
        // The writer ends lines with CRLF, so fragments are written here with LF and converted.
        const auto row = [](const char *name, const QString &file, const QString &lines) {
            QTest::newRow(name) << file << QString(lines).replace(u"\n"_s, u"\r\n"_s);
        };
        row("root header", u"dialog-basic.afm"_s, u"object oDlg1: TTMSDialog\n  Left = 200\n"_s);
        // A leading "\n" ties a fragment to the start of a line, so it cannot match inside a
        // longer line.
        row("empty set", u"dialog-basic.afm"_s, u"\n  Font.Style = []\n"_s);
        row("child block", u"dialog-basic.afm"_s, u"\n  object oSay1: TTSay\n    Left = 8\n"_s);
        row("code block text", u"dialog-basic.afm"_s, u"\n    bSetGet = '{|u| If(PCount()>0,cNome:=u,cNome)}'\n  end\n"_s);
        row("window root", u"window-basic.hfm"_s, u"object oDlg1: THWindow\n"_s);
        row("string list", u"folder-pages.afm"_s,
            u"\n      Items.Strings = (\n        'Pessoa'\n        'Empresa'\n        'Outro'\n        'Nenhum')\n"_s);
        row("empty string in a list", u"folder-pages.afm"_s, u"\n          'Local aRet := {}'\n          ''\n"_s);
        row("collection", u"folder-pages.afm"_s, u"\n    Functions = <\n      item\n        tFunction = User\n"_s);
        row("collection end", u"folder-pages.afm"_s, u"\n          'do filtro')\n      end>\n    Left = 560\n"_s);
        row("utf-8 text", u"string-tags.afm"_s, u"\n  Caption = 'A'#231#227'o'\n"_s);
        row("wide text", u"string-tags.afm"_s, u"\n  cMsg = #231#227\n"_s);
        row("float", u"string-tags.afm"_s, u"\n  Zoom = 1.500000000000000000\n  Tag = 5000000000\n"_s);
        row("binary", u"string-tags.afm"_s,
            u"\n  Picture.Data = {\n"
            "    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n"
            "    2021222324252627}\n"
            "  PopupMenu = nil\n"_s);
        // abc(300) splits into pieces of 64 characters. The first piece ends in 'l', as 63 % 26 is
        // 11. The last piece starts at index 256 ('w', since 256 % 26 is 22) and holds the
        // remaining 44.
        row("long text", u"string-tags.afm"_s,
            u"\n  cToolTip =\n    'abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl' +\n"_s);
        row("long text end", u"string-tags.afm"_s, u" +\n    'wxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmn'\n  lCentered"_s);
        row("unknown class", u"string-tags.afm"_s, u"\n  object oFoo1: TFooBar\n    Left = 5\n    Zap = 2.250000000000000000\n"_s);
        // The apostrophe in Joe's is doubled inside the quotes.
        row("quote doubled", u"string-tags.afm"_s, u"\n        InitVal = 'Joe''s'\n      end>\n"_s);
    }

    void textLines()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, lines);
        // Fragments are checked with contains, so layout outside them is not pinned.
        const QString text = writeTextForm(readFixture(fileName));
        QVERIFY2(text.contains(lines), qPrintable(lines));
        // Every written text closes the root with "end" on its own line, followed by CRLF.
        QVERIFY(text.endsWith(u"\r\nend\r\n"_s));
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestStreamFixtures)
#include "tst_stream_fixtures.moc"
