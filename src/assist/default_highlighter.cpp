/*
 * Builds the default highlighting rules in memory and serializes them through
 * highlighterFileBytes, so the written file and defaultHighlighterRules describe the same rules.
 * defaultInfo fills the descriptive header fields and the sample text. rootRange builds the Root
 * range with two keyword lists and seven nested ranges, each made by nested() with the shared
 * range delimiters. writeDefaultHighlighter passes the bytes to the atomic file writer, which
 * gives the reason as text when the write fails.
 */
#include "assist/default_highlighter.h"

#include <QDir>

#include "assist/highlighter_writer.h"
#include "dictionary/data_folder.h"
#include "fileio/atomic_file.h"

namespace dd::assist {

QString highlighterFilePath(Language language)
{
    // The file name comes from the language's facts and is joined to the data folder path.
    return QDir(dataFolder()).filePath(languageFacts(language).highlighterFileName);
}

namespace {

constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kBlue = 16711680;
constexpr std::uint32_t kNavy = 8388608;
constexpr std::uint32_t kDirectiveGrey = 7368816;
constexpr std::uint32_t kDirectiveNumberGrey = 5460819;
constexpr std::uint32_t kRemarkTeal = 8421440;

// The root range's word breaks, and the nested ranges': every ASCII punctuation but '_'.
const QString kRootDelimiters = QStringLiteral("!$%&()+,-:;<=>?@[\\]^`{|}~");
const QString kRangeDelimiters = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~");

const char kKeyWords[] =
    "aadd abs accept achoice aclone acopy action activate adel adir aeval afields afill ains alert "
    "alias all alltrim altd alternate and announce append array asc ascan asize asort at atail "
    "average begin bell bin2i bin2l bin2w blank bmpbutton bof box break browse button call cancel "
    "caption case cdow center century checkbox chr clear click close cmonth col color colorselect "
    "combobox commit confirm console continue copy count create ctod curdir cursor date day dbappend "
    "dbclearfilter dbclearindex dbclearrelation dbcloseall dbclosearea dbcommit dbcommitall dbcreate "
    "dbcreateindex dbdelete dbedit dbeval dbf dbfilter dbgobottom dbgoto dbgotop dbrecall dbreindex "
    "dbrelation dbrselect dbseek dbselectarea dbsetdriver dbsetfilter dbsetindex dbsetorder "
    "dbsetrelation dbskip dbstruct dbunlock dbunlockall dbusearea decimals declare default define "
    "delete deleted delimiters descend device devout devoutpict devpos dialog dir directory "
    "diskspace dispbegin dispbox dispcount dispend display dispout do doserror dow dtoc dtos eject "
    "else elseif empty enable end endcase enddo endif eof epoch erase errorblock errorlevel escape "
    "eval exact exclusive execblock exit exp extended external fclose fcount fcreate ferase ferror "
    "field fieldblock fieldget fieldname fieldpos fieldput fieldwblock file filter find fixed "
    "fklabel fkmax flock folder fopen for form format found frame fread freadstr frename from fseek "
    "function fwrite get getarea getenv getmv gets go hardcr header height i2bin if iif incproc "
    "incregua index indexext indexkey indexord init inkey input int isalpha iscolor isdigit islower "
    "isprinter isupper items join key keyboard l2bin label lastkey lastrec left len list listbox "
    "local locate lock log loop lower ltrim lupdate margin max maxcol maxrow memoedit memoline "
    "memoread memory memotran memowrit memvar memvarblock menu message min mlcount mlctopos mlpos "
    "mod modal month mpostolc msdialog msget neterr netname new next nextkey nil nosize nosnow not "
    "note of on or order os otherwise ourspool outerr outstd pack pad parameters path pcol pcount "
    "pergunte picture pixel printer private procedure processa procline procname procregua prompt "
    "prow psay public qout quit radio rat read readexit readinsert readkey readmodal readvar recall "
    "reccount recno recover recsize reindex relation release rename replace replicate report request "
    "restarea restore restscreen retindex return right rlock round row rptdetail rptstatus rtrim run "
    "save savescreen say sbutton scoreboard screen scroll seconds seek select sequence set setblink "
    "setcancel setcolor setcursor setdefault setkey setmode setpos setprc setprint setprvt setregua "
    "size skip softseek sort soundex space sqrt static step store str strtran structure strzero "
    "stuff substr sum tbitmap text tgroup time title to tone total transform trim type typeahead "
    "unique unlock update updated upper use user using val valtype value var version wait while "
    "width window with word wrap year zap ";

// Every attribute made here has the same first field, 0xFFFFFF; only the foreground and boldness
// vary.
TextAttributes colour(std::uint32_t fore, bool bold = false) { return {0xFFFFFF, fore, bold}; }

// Every nested range starts case-sensitive with the full punctuation list; callers change case
// sensitivity and close behaviour afterwards. An empty close symbol never matches, so the three
// ranges built here with one end only on a terminator or at the end of the line.
HighlighterRange nested(const QString &name, TextAttributes text, std::uint32_t numbers, const QString &open,
                        const QString &close)
{
    HighlighterRange range;
    range.name = name;
    range.text = text;
    range.numbers = colour(numbers);
    range.openSymbol = open;
    range.closeSymbol = close;
    range.delimiters = kRangeDelimiters;
    range.caseSensitive = true;
    return range;
}

HighlighterInfo defaultInfo()
{
    HighlighterInfo info;
    // These lines and the fields below are only written out by highlighterFileBytes; the scanner
    // builds its state from the root range alone.
    info.importantInfo = QStringList{
        QStringLiteral("******* Please read carefully *************************"),
        QStringLiteral("* Please, make any changes in this file very carefuly!*"),
        QStringLiteral("* It is much more convinient to use native designer!  *"),
        QStringLiteral("*******************************************************")};
    info.name = QStringLiteral("ADVPL/OOHG");
    info.fileTypeName = QStringLiteral("PRG,PRW");
    info.layout = QStringLiteral("Standard");
    info.authorName = QStringLiteral("Dialog Designer");
    info.authorEmail = QString();
    info.authorWeb = QString();
    info.authorCopyright = QStringLiteral("Dialog Designer authors");
    info.authorCompany = QString();
    info.authorRemark = QStringLiteral("Highlighting of ADVPL and Harbour/OOHG programs");
    info.version = QStringLiteral("1");
    info.revision = QStringLiteral("0");
    info.date = QStringLiteral("0");
    info.type = QStringLiteral("Beta");
    // The sample exercises every range below: a directive, both string kinds, the three remark
    // kinds, dotted words such as «.And.» and numbers.
    info.sample = QStringList{
        QStringLiteral("*                         ADVPL"),
        QStringLiteral("#INCLUDE 'PROTHEUS.CH'"),
        QString(),
        QStringLiteral("/* Cadastro de clientes"),
        QStringLiteral("   com validacao do codigo */"),
        QStringLiteral("User Function Cadastro()"),
        QStringLiteral("Local oDlg, cCodigo := Space(6)"),
        QStringLiteral("Local nValor := 10.5"),
        QStringLiteral("// abre a tabela de clientes"),
        QStringLiteral("DbSelectArea(\"SA1\")"),
        QStringLiteral("DbSetOrder(1)"),
        QStringLiteral("If DbSeek(xFilial(\"SA1\") + cCodigo) .And. nValor > 0"),
        QStringLiteral("   MsgInfo('Cliente: ' + SA1->A1_NOME)"),
        QStringLiteral("EndIf"),
        QStringLiteral("** fim da pesquisa"),
        QStringLiteral("nValor := nValor * 2 / 3"),
        QStringLiteral("Return .T."),
        QString(),
        QString(),
        QString()};
    info.copyright = QStringLiteral("Dialog Designer default highlighting rules");
    return info;
}

HighlighterRange rootRange()
{
    HighlighterRange root;
    root.name = QStringLiteral("Root");
    root.text = colour(kBlack);
    root.numbers = colour(kBlack);
    root.delimiters = kRootDelimiters;
    // Split on single blanks; SkipEmptyParts drops the empty piece the trailing blank would give.
    root.keywordLists.append({QStringLiteral("Key words"), colour(kBlue),
                              QString::fromLatin1(kKeyWords).split(u' ', Qt::SkipEmptyParts)});
    // '&' and '$' are root delimiters, so the scanner styles them one character at a time and
    // finds them in this list; '*' and '/' are not, so they take this style only as whole words,
    // as in «nValor * 2 / 3».
    root.keywordLists.append({QStringLiteral("Operators"), colour(kNavy, true),
                              {QStringLiteral("&"), QStringLiteral("*"), QStringLiteral("$"), QStringLiteral("/")}});

    // With closeOnTerm the directive ends at its first delimiter or blank, which the parent then
    // scans: in «#INCLUDE 'PROTHEUS.CH'» only «#INCLUDE» is grey, and the quote opens a string.
    HighlighterRange directive = nested(QStringLiteral("Directive"), colour(kDirectiveGrey, true), kDirectiveNumberGrey,
                                        QStringLiteral("#"), QString());
    directive.closeOnTerm = true;
    HighlighterRange lineRemark = nested(QStringLiteral("Remarks //"), colour(kRemarkTeal), kRemarkTeal,
                                         QStringLiteral("//"), QString());
    // Ending at the line's end means the next line starts back in Root.
    lineRemark.closeOnEol = true;
    lineRemark.caseSensitive = false;
    HighlighterRange params = nested(QStringLiteral("Params"), colour(kBlack), kBlack, QStringLiteral("."),
                                     QStringLiteral("."));
    params.caseSensitive = false;
    // «** fim da pesquisa» takes this colour to the end of the line, while a lone «*» is an
    // operator.
    HighlighterRange starRemark = nested(QStringLiteral("Remarks **"), colour(kNavy), kBlack, QStringLiteral("**"),
                                         QString());
    starRemark.closeOnEol = true;
    starRemark.caseSensitive = false;

    // The scanner takes the longest open symbol that matches, and no two symbols here are equal,
    // so this order decides no match.
    root.ranges = {directive,
                   nested(QStringLiteral("Strings '..'"), colour(kRed), kRed, QStringLiteral("'"), QStringLiteral("'")),
                   nested(QStringLiteral("Strings \"..\""), colour(kRed), kRed, QStringLiteral("\""), QStringLiteral("\"")),
                   nested(QStringLiteral("Remarks /*..*/"), colour(kRemarkTeal), kRemarkTeal, QStringLiteral("/*"),
                          QStringLiteral("*/")),
                   lineRemark,
                   params,
                   starRemark};
    return root;
}

} // namespace

HighlighterRules defaultHighlighterRules() { return {defaultInfo(), rootRange()}; }

// The bytes are always derived from defaultHighlighterRules, so changing the rules above changes
// the file.
QByteArray defaultHighlighterBytes() { return highlighterFileBytes(defaultHighlighterRules()); }

std::optional<QString> writeDefaultHighlighter(const QString &path)
{
    return fileio::writeFileAtomically(path, defaultHighlighterBytes());
}

} // namespace dd::assist
