// The catalogue's XML reader: what it keeps of a document, and where it stops on bad input.
#include <QtTest>

#include "assist/catalogue_xml.h"

using dd::assist::readXmlDocument;
using dd::assist::XmlDocument;
using dd::assist::XmlElement;

namespace {

// The reader takes a pointer and a length, so it reads exactly the bytes of the QByteArray.
dd::ReadResult<XmlDocument> read(const QByteArray &bytes) { return readXmlDocument(bytes.constData(), bytes.size()); }

} // namespace

class TestCatalogueXml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void membersWithTheirAttributes();
    void attributeValues_data();
    void attributeValues();
    void documentsWithoutElements_data();
    void documentsWithoutElements();
    void failuresNameTheirByte_data();
    void failuresNameTheirByte();
    void deepNestingIsRefused();
};

void TestCatalogueXml::membersWithTheirAttributes()
{
    // The declaration, the comment and the text "text" do not become children, so the root ends up
    // with two member children.
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"
                             "<memberlist name=\"Global Methods\" casesensitive=\"no\">\r\n"
                             "<!-- a comment -->\r\n"
                             "<member function=\"At(a, b) \" help=\"posi\xE7\xE3o\" image=\"method\"/>\r\n"
                             "<member const='X'>text<member const=\"Inner\"/></member>\r\n"
                             "</memberlist>\r\n";
    const auto doc = read(bytes);
    QVERIFY2(doc.ok(), qPrintable(describe(doc.error)));
    const XmlElement &root = *doc.value->root;
    QCOMPARE(root.name, QStringLiteral("memberlist"));
    QCOMPARE(root.children.size(), 2);
    const XmlElement &at = root.children.at(0);
    QCOMPARE(at.attributes.size(), 3);
    QCOMPARE(at.attributes.at(0).first, QStringLiteral("function"));
    // The trailing blank inside the value is kept as written.
    QCOMPARE(*at.attribute(u"function"), QStringLiteral("At(a, b) "));
    // Windows-1252 whatever the declaration says: 0xE7 0xE3 are two letters, not UTF-8.
    QCOMPARE(*at.attribute(u"help"), QStringLiteral("posição"));
    QCOMPARE(root.children.at(1).children.size(), 1);
    QCOMPARE(*root.children.at(1).children.at(0).attribute(u"const"), QStringLiteral("Inner"));
    // attribute() returns something false for a name the element lacks, which is why it is
    // dereferenced only where the name is present.
    QVERIFY(!at.attribute(u"const"));
}

void TestCatalogueXml::attributeValues_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("value");
    QTest::newRow("five entities") << QByteArray("&lt;&gt;&quot;&amp;&apos;") << QStringLiteral("<>\"&'");
    QTest::newRow("character references") << QByteArray("&#233;&#xE9;") << QStringLiteral("éé");
    QTest::newRow("euro byte") << QByteArray("\x80") << QStringLiteral("€");
    QTest::newRow("blanks kept") << QByteArray("  a  ") << QStringLiteral("  a  ");
    // An empty value is read as an empty string, and the document still counts as well formed.
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestCatalogueXml::attributeValues()
{
    QFETCH(QByteArray, written);
    QFETCH(QString, value);
    const auto doc = read("<r v=\"" + written + "\"/>");
    QVERIFY2(doc.ok(), qPrintable(describe(doc.error)));
    QCOMPARE(*doc.value->root->attribute(u"v"), value);
}

void TestCatalogueXml::documentsWithoutElements_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\" ?>\r\n");
    QTest::newRow("comment only") << QByteArray(" <!-- nothing --> ");
}

void TestCatalogueXml::documentsWithoutElements()
{
    QFETCH(QByteArray, bytes);
    const auto doc = read(bytes);
    QVERIFY(doc.ok());
    // A document with no element is not an error: ok() holds, but root is empty.
    QVERIFY(!doc.value->root);
}

void TestCatalogueXml::failuresNameTheirByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    // Offsets are byte positions: "cut in a tag" points at 3, where the unfinished member tag
    // starts; "cut in a value" points at 9, the end of the input.
    QTest::newRow("cut in a tag") << QByteArray("<r><member const=\"A\"") << qint64(3);
    QTest::newRow("cut in a value") << QByteArray("<r a=\"xyz") << qint64(9);
    QTest::newRow("unclosed root") << QByteArray("<r><m/>") << qint64(0);
    // For the wrong end tag, 6 is where "</r>" begins; the entity rows point at 6, the '&' just
    // after `<r a="`.
    QTest::newRow("wrong end tag") << QByteArray("<r><m></r></m>") << qint64(6);
    QTest::newRow("unknown entity") << QByteArray("<r a=\"&nbsp;\"/>") << qint64(6);
    QTest::newRow("entity without semicolon") << QByteArray("<r a=\"&amp\"/>") << qint64(6);
    QTest::newRow("null character reference") << QByteArray("<r a=\"&#0;\"/>") << qint64(6);
    QTest::newRow("unquoted value") << QByteArray("<r a=b/>") << qint64(5);
    // In "attribute twice", 9 is the second a; in "second root", the \r\n puts "<s/>" at byte 6.
    QTest::newRow("attribute twice") << QByteArray("<r a=\"1\" a=\"2\"/>") << qint64(9);
    QTest::newRow("less-than in a value") << QByteArray("<r a=\"<\"/>") << qint64(6);
    QTest::newRow("second root") << QByteArray("<r/>\r\n<s/>") << qint64(6);
    QTest::newRow("text before the root") << QByteArray("junk<r/>") << qint64(0);
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r/>") << qint64(0);
    QTest::newRow("unclosed comment") << QByteArray("<r><!-- </r>") << qint64(3);
    // Offset 1 is the blank where the element name should start.
    QTest::newRow("no name") << QByteArray("< r/>") << qint64(1);
}

void TestCatalogueXml::failuresNameTheirByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    const auto doc = read(bytes);
    QVERIFY(!doc.ok());
    QVERIFY(!doc.error.message.isEmpty());
    QCOMPARE(doc.error.position, dd::ErrorPosition::byte(offset));
}

void TestCatalogueXml::deepNestingIsRefused()
{
    const int depth = dd::assist::kXmlDepthLimit + 1;
    // depth nested open tags, each 3 bytes long, followed by the same number of closing tags.
    QByteArray bytes = QByteArray("<m>").repeated(depth) + QByteArray("</m>").repeated(depth);
    const auto doc = read(bytes);
    QVERIFY(!doc.ok());
    // The failure points at byte 3 × (depth - 1), the start of the first tag beyond the limit; for
    // example, with a depth of 4 it would be byte 9.
    QCOMPARE(doc.error.position, dd::ErrorPosition::byte(3 * (depth - 1)));
    bytes = QByteArray("<m>").repeated(depth - 1) + QByteArray("</m>").repeated(depth - 1);
    // One level fewer is read without error, so the limit itself is an allowed depth.
    QVERIFY(read(bytes).ok());
}

QTEST_GUILESS_MAIN(TestCatalogueXml)
#include "tst_assist_catalogue_xml.moc"
