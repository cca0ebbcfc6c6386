// The default function catalogue: its lines byte for byte where they are fixed, its members'
// names, kinds and pictures in file order, and that the reader takes back what the writer wrote.
#include <QTemporaryDir>
#include <QtTest>

#include "assist/catalogue.h"
#include "assist/catalogue_default.h"
#include "assist/catalogue_xml.h"
#include "model/windows1252.h"

using namespace dd::assist;

namespace {

// The data file is read as UTF-8 and split at '\n' with empty lines dropped. A missing file gives
// an empty list, so the count checks that use it then fail.
QStringList dataLines(const char *name)
{
    QFile f(QStringLiteral(DD_TEST_DATA "/assist/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Splitting at '\n' leaves each line's '\r' in place for the CR LF checks; the empty piece after
// the final newline is dropped.
QList<QByteArray> fileLines()
{
    QList<QByteArray> lines = defaultCatalogueBytes().split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The member lines, read back from the default file.
QList<XmlElement> defaultMembers()
{
    const QByteArray bytes = defaultCatalogueBytes();
    const auto doc = readXmlDocument(bytes.constData(), bytes.size());
    return doc.ok() && doc.value->root ? doc.value->root->children : QList<XmlElement>();
}

} // namespace

class TestDefaultCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLineEndsInCrLf();
    void fixedLines_data();
    void fixedLines();
    void namesKindsAndCountsInOrder();
    void pictures();
    void signaturesEndingInABlank();
    void everyMemberHasSyntaxAndHelp();
    void writtenFileLoadsBack();
};

void TestDefaultCatalogue::everyLineEndsInCrLf()
{
    const QList<QByteArray> lines = fileLines();
    // 476 member lines plus the declaration and the opening and closing root lines.
    QCOMPARE(lines.size(), 476 + 3);
    for (const QByteArray &line : lines)
        QVERIFY2(line.endsWith('\r') && line.count('\r') == 1, line.constData());
}

// An index of 0 or more names a line of the file; member lines run from 2 to 477. The bytes stay
// in the file's single-byte encoding.
void TestDefaultCatalogue::fixedLines_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("declaration") << 0 << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>");
    QTest::newRow("root") << 1 << QByteArray("<memberlist name=\"Global Methods\" casesensitive=\"no\">");
    QTest::newRow("first member") << 2
                                  << QByteArray("<member function=\"__DBPack()\" help=\"Remove todos os registros com marca de "
                                                "exclu\xED" "do da tabela\" image=\"event\"/>");
    QTest::newRow("last member") << 477
                                 << QByteArray("<member function=\"WritepProString(cSe\xE7\xE3o, cChave, cConteudo, cArqIni) \" "
                                               "help=\"Criar e/ou alterar uma se\xE7\xE3o / chave de configura\xE7\xE3o em um "
                                               "arquivo .ini . Caso o arquivo n\xE3o exista , o mesmo ser\xE1 criado\" "
                                               "image=\"method\"/>");
    QTest::newRow("end") << 478 << QByteArray("</memberlist>");
    // Lines found anywhere in the file (index -1).
    QTest::newRow("AADD") << -1
                          << QByteArray("<member function=\"AADD(aArray, xValor)\" help=\"Adiciona um novo elemento ao final do "
                                        "array\" image=\"method\"/>");
    QTest::newRow("At") << -1
                        << QByteArray("<member function=\"At(cPesquisa, cDestino) \" help=\"Retorna a posi\xE7\xE3o da primeira "
                                      "ocorr\xEAncia de um substring.\" image=\"method\"/>");
    QTest::newRow("ExistDir") << -1
                              << QByteArray("<member function=\"ExistDir (cPath) \" help=\"Tem como objetivo determinar se um "
                                            "path de diret\xF3rio existe e \xE9 valido.\" image=\"method\"/>");
    QTest::newRow("DBI_ALIAS") << -1
                               << QByteArray("<member const=\"DBI_ALIAS\" help=\"Nome do Alias da area de trabalho corrente "
                                             "similar a ALIAS (tipo caracter)\" image=\"constant\"/>");
    QTest::newRow("Pack") << -1
                          << QByteArray("<member const=\"Pack\" help=\"Remove todos os registros deletados da tabela\" "
                                        "image=\"method\"/>");
    QTest::newRow("SomaContas") << -1
                                << QByteArray("<member function=\"SomaContas(cLista, nMes, nMoeda)\" help=\"Retorna o saldo "
                                              "acumulado de um grupo de contas. Separe com  &quot;,&quot; as contas ou "
                                              "&quot;:&quot; um intervalo\" image=\"event\"/>");
}

void TestDefaultCatalogue::fixedLines()
{
    QFETCH(int, index);
    QFETCH(QByteArray, line);
    if (index >= 0)
        QCOMPARE(fileLines().at(index), line + '\r');
    else
        QVERIFY2(fileLines().contains(line + '\r'), line.constData());
}

// Checks each member against the names file, position by position. The first attribute is the
// kind, then help, then image. A member is const exactly when its name has one of the listed
// prefixes or is Pack, ReIndex or RetSqlconst.
void TestDefaultCatalogue::namesKindsAndCountsInOrder()
{
    const QStringList expected = dataLines("catalogue-entry-names.txt");
    QCOMPARE(expected.size(), 476);
    const QList<XmlElement> members = defaultMembers();
    QCOMPARE(members.size(), 476);
    int functions = 0;
    int constants = 0;
    static const QStringList constPrefixes = {"DBI_", "DBOI_", "DBRI_", "F_", "FC_", "FO_", "FS_", "GETF_"};
    for (int i = 0; i < members.size(); ++i) {
        const XmlElement &m = members.at(i);
        QCOMPARE(m.name, QStringLiteral("member"));
        QCOMPARE(m.attributes.size(), 3);
        const QString &name = expected.at(i);
        const bool isConst = m.attributes.at(0).first == QLatin1String("const");
        const bool namedAsConst = std::any_of(constPrefixes.begin(), constPrefixes.end(),
                                              [&](const QString &p) { return name.startsWith(p); })
            || name == QLatin1String("Pack") || name == QLatin1String("ReIndex") || name == QLatin1String("RetSqlconst");
        QVERIFY2(isConst == namedAsConst, qPrintable(name));
        (isConst ? constants : functions) += 1;
        QCOMPARE(m.attributes.at(1).first, QStringLiteral("help"));
        QCOMPARE(m.attributes.at(2).first, QStringLiteral("image"));
        // ExistDir and three others keep a blank before "(", which the entry name keeps too.
        QCOMPARE(catalogueEntryName(isConst, m.attributes.at(0).second).trimmed(), name);
    }
    // 428 functions plus 48 constants give all 476 members.
    QCOMPARE(functions, 428);
    QCOMPARE(constants, 48);
}

// The picture is chosen by kind and name, with exceptions on both sides. Only function members
// count toward the 119 event functions, so the const RetSqlconst is left out.
void TestDefaultCatalogue::pictures()
{
    const QStringList events = dataLines("catalogue-event-functions.txt");
    const QStringList names = dataLines("catalogue-entry-names.txt");
    const QList<XmlElement> members = defaultMembers();
    QCOMPARE(members.size(), names.size());
    int eventFunctions = 0;
    for (int i = 0; i < members.size(); ++i) {
        const XmlElement &m = members.at(i);
        const QString &name = names.at(i);
        QString expected;
        if (m.attribute(u"const"))
            expected = name == QLatin1String("RetSqlconst") ? QStringLiteral("event")
                : QStringList{"F_BLOCK", "Pack", "ReIndex"}.contains(name) ? QStringLiteral("method")
                                                                           : QStringLiteral("constant");
        else if (events.contains(name))
            expected = QStringLiteral("event");
        else if (name == QLatin1String("DBOrderInfo") || name == QLatin1String("Mathc"))
            expected = QStringLiteral("constant");
        else
            expected = QStringLiteral("method");
        QVERIFY2(*m.attribute(u"image") == expected, qPrintable(name));
        // The bool adds 1 only for a function member whose expected picture is "event".
        eventFunctions += m.attribute(u"function") && expected == QLatin1String("event");
    }
    QCOMPARE(eventFunctions, 119);
}

// 16 function signatures end in ") ". Separately, the entry name is the text before "(", and four
// names keep a trailing blank because of a blank before "(".
void TestDefaultCatalogue::signaturesEndingInABlank()
{
    int endingInBlank = 0;
    QStringList blankBeforeParenthesis;
    for (const XmlElement &m : defaultMembers()) {
        const QString *function = m.attribute(u"function");
        if (!function)
            continue;
        endingInBlank += function->endsWith(QLatin1String(") "));
        if (catalogueEntryName(false, *function).endsWith(u' '))
            blankBeforeParenthesis << catalogueEntryName(false, *function);
    }
    QCOMPARE(endingInBlank, 16);
    QCOMPARE(blankBeforeParenthesis, (QStringList{"ExistDir ", "FtpVersion ", "GETCOMPUTERconst ", "IPCCount "}));
}

// Help must hold more than blanks. A function has one "(" and one ")" closing its trimmed value
// and balanced brackets, and a constant has no "(" and no blank.
void TestDefaultCatalogue::everyMemberHasSyntaxAndHelp()
{
    for (const XmlElement &m : defaultMembers()) {
        // Every member is expected to carry one of the two kind attributes, so one of these
        // pointers is dereferenced.
        const QString value = m.attribute(u"function") ? *m.attribute(u"function") : *m.attribute(u"const");
        QVERIFY2(!m.attribute(u"help")->trimmed().isEmpty(), qPrintable(value));
        if (m.attribute(u"function")) {
            // One balanced parameter list closes the call.
            QVERIFY2(value.count(u'(') == 1 && value.count(u')') == 1 && value.trimmed().endsWith(u')'), qPrintable(value));
            QCOMPARE(value.count(u'['), value.count(u']'));
        } else {
            QVERIFY2(!value.contains(u'(') && !value.contains(u' '), qPrintable(value));
        }
    }
}

void TestDefaultCatalogue::writtenFileLoadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ADVPL.fac"));
    // A false result from writeDefaultCatalogue means the write succeeded.
    QVERIFY(!writeDefaultCatalogue(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), defaultCatalogueBytes());

    CompletionLists lists;
    QStringList names;
    const CatalogueLoad load = loadCatalogue(path, &lists, &names);
    QVERIFY(!load.failure && !load.empty);
    QCOMPARE(lists.itemList.size(), 476);
    QCOMPARE(lists.insertList, names);
    const int somaContas = int(names.indexOf(QStringLiteral("SomaContas")));
    QVERIFY(somaContas > 0);
    const CatalogueEntryText text = findCatalogueEntry(path, QStringLiteral("SomaContas"));
    QCOMPARE(text.syntax, QStringLiteral("SomaContas(cLista, nMes, nMoeda)"));
    // The lookup turns the &quot; entities into quote characters and keeps the doubled blank.
    QCOMPARE(text.help, QStringLiteral("Retorna o saldo acumulado de um grupo de contas. Separe com  \",\" as contas ou "
                                       "\":\" um intervalo"));
}

QTEST_GUILESS_MAIN(TestDefaultCatalogue)
#include "tst_assist_default_catalogue.moc"
