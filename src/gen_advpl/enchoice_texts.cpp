// The enchoice's texts: the variables that configure the ERP's edit form, and the lines that
// load the table's fields into memory and create the form.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/statement.h"
#include "gen_common/formatting.h"
#include "model/data_controls.h"

namespace dd {
namespace {

// Three digits for the halved top and left in aPos: a top of 40 halves to 20 and is written as
// "020".
constexpr int kDigits = 3;

// {'A','B'}, or {} for no lines.
QString quotedList(const QStringList &lines)
{
    // Each entry goes through quotedText and the entries are joined with commas, so
    // {"A1_COD","A1_NOME"} becomes {'A1_COD','A1_NOME'}, with whatever quoting quotedText applies.
    QStringList quoted;
    quoted.reserve(lines.size());
    for (const QString &line : lines)
        quoted.append(quotedText(line));
    return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Plain decimal text with no padding, used for nOpc, nReg and nModelo.
QString number(int value) { return QString::number(value); }

} // namespace

// The Local and Private names declared here are the names scriptOf's lines and its Enchoice call
// refer to, such as cAliasE, aCpoEnch, nCntFor, bCampo and INCLUI. Renaming one here means
// renaming it there too.
QString varScriptOf(const TTEnchoice &enchoice)
{
    // A blank alias only warns. The declarations are still produced, and cAliasE takes the blank
    // alias in double quotes.
    if (isBlank(enchoice.cAlias()))
        enchoice.warn(QLatin1String("Alias of <") + enchoice.name() + QLatin1String("> is empty."));
    // Top and left are halved straight from the enchoice's own position, while bottom and right
    // come from controlBottom and controlRight. For example, top 40 and left 10 give
    // {020,005,<bottom>,<right>}.
    const QString position = QLatin1Char('{') + zeroFilled(halved(enchoice.top()), kDigits) + QLatin1Char(',')
        + zeroFilled(halved(enchoice.left()), kDigits) + QLatin1Char(',') + controlBottom(enchoice) + QLatin1Char(',')
        + controlRight(enchoice) + QLatin1Char('}');
    // aCpoEnch and aAlterEnch start as the designer's lists, and scriptOf's dictionary loop
    // appends to them at run time. caTela is always the empty string, and INCLUI is always .T.,
    // which the RegToMemory call in scriptOf reads.
    const QStringList lines = {
        QLatin1String("Local cAliasE    := ") + doubleQuoted(enchoice.cAlias())
            + QLatin1String("  //Tabela cadastrada no Dicionario de Tabelas (SX2) que sera editada"),
        QLatin1String("Local aCpoEnch   := ") + quotedList(enchoice.aCpoEnch())
            + QLatin1String("// Vetor com nome dos campos que serao exibidos. Os campos de usuario sempre serao "
                            "exibidos se nao existir no parametro um elemento com a expressao \"NOUSER\""),
        QLatin1String("Local aAlterEnch := ") + quotedList(enchoice.aAlterEnch())
            + QLatin1String("  //Vetor com nome dos campos que poderao ser editados"),
        QLatin1String("Local nOpcE      := ") + number(enchoice.nOpc())
            + QLatin1String("  //Numero da linha do aRotina que definira o tipo de edicao (Inclusao, Alteracao, "
                            "Exclucao, Visualizacao)"),
        QLatin1String("Local nRegE      := ") + number(enchoice.nReg())
            + QLatin1String("  //Numero do Registro a ser Editado/Visualizado (Em caso de Alteracao/Visualizacao)"),
        QLatin1String("Local aPos       := ") + position
            + QLatin1String("  //Vetor com coordenadas para criacao da enchoice no formato <top>, <left>, "
                            "<bottom>, <right>"),
        QLatin1String("Local nModelo    := ") + number(enchoice.nModelo())
            + QLatin1String("  //Se for diferente de 1 desabilita execucao de gatilhos estrangeiros"),
        QLatin1String("Local lF3        := ") + logicalText(enchoice.lF3())
            + QLatin1String("  //Indica se a enchoice esta sendo criada em uma consulta F3 para utilizar "
                            "variaveis de memoria"),
        QLatin1String("Local lMemoria   := ") + logicalText(enchoice.lMemoria())
            + QLatin1String("  //Indica se a enchoice utilizara variaveis de memoria ou os campos da tabela na "
                            "edicao"),
        QLatin1String("Local lColumn    := ") + logicalText(enchoice.lColumn())
            + QLatin1String("  //Indica se a apresentacao dos campos sera em forma de coluna"),
        QStringLiteral("Local caTela     := \"\"  // Nome da variavel tipo \"private\" que a enchoice utilizara "
                       "no lugar da propriedade aTela"),
        QLatin1String("Local lNoFolder  := ") + logicalText(enchoice.lNoFolder())
            + QLatin1String("  //Indica se a enchoice nao ira utilizar as Pastas de Cadastro (SXA)"),
        QLatin1String("Local lProperty  := ") + logicalText(enchoice.lProperty())
            + QLatin1String("  //Indica se a enchoice nao utilizara as variaveis aTela e aGets, somente suas "
                            "propriedades com os mesmos nomes"),
        QStringLiteral("Local nCntFor "),
        QStringLiteral("Private bCampo   := {|nCPO| Field(nCPO)}"),
        QStringLiteral("Private VISUAL   := .F."),
        QStringLiteral("Private INCLUI   := .T."),
        QStringLiteral("Private ALTERA   := .F."),
        QStringLiteral("Private DELETA   := .F."),
    };
    // The lines are joined with CR only, so the text ends on the DELETA line with no break after
    // it.
    return lines.join(QLatin1Char('\r'));
}

// Produces the run-time lines: copy the alias into memory variables, walk the SX3 dictionary to
// fill the field lists and create an M-> variable per field, then call Enchoice with the parent
// control as its owner argument.
QString scriptOf(const TTEnchoice &enchoice)
{
    // Each field in use and within the user's level is added to aCpoEnch. It is added to
    // aAlterEnch too unless its X3_VISUAL is "V".
    QStringList lines = {
        QStringLiteral("RegToMemory(cAliasE, INCLUI, .F.)"),
        QStringLiteral("dbSelectArea(\"SX3\")"),
        QStringLiteral("dbSetOrder(1)"),
        QStringLiteral("dbSeek(cAliasE)"),
        QStringLiteral("while !Eof().and.(x3_arquivo==cAliasE)"),
        QStringLiteral("   if X3USO(x3_usado).and.cNivel>=x3_nivel"),
        QStringLiteral("      AADD(aCpoEnch,x3_campo)"),
        QStringLiteral("      if X3_VISUAL # \"V\""),
        QStringLiteral("         AADD(aAlterEnch,x3_campo)"),
        QStringLiteral("      endif"),
        QStringLiteral("   endif"),
        QStringLiteral("   &(\"M->\"+Alltrim(x3_campo) ) := CriaVar(x3_campo)"),
        QStringLiteral("   dbSkip()"),
        QStringLiteral("end"),
    };
    // Option 1 views a record: there is no record of the table to copy into memory.
    if (enchoice.nOpc() != 1)
        lines += {
            QStringLiteral("for nCntFor := 1 TO FCount()"),
            QStringLiteral("   M->&(EVAL(bCampo,nCntFor)) := FieldGet(nCntFor)"),
            QStringLiteral("next"),
        };
    // Arguments with no designer property are left as commented placeholders, so every later
    // argument keeps its position in the call.
    lines.append(QLatin1String("Enchoice(cAliasE,nRegE,nOpcE,/*aCRA*/,/*cLetra*/,/*cTexto*/,aCpoEnch,aPos,aAlterEnch,"
                               "nModelo,/*nColMens*/,/*cMensagem*/,/*cTudoOk*/,")
                 + parentReference(enchoice) + QLatin1String(",lF3,lMemoria,lColumn,/*caTela*/,lNoFolder,lProperty)"));
    // Every line ends with a CR, so the wrapping's own CR leaves an empty line after the call.
    return wrappedInExecutionLists(enchoice, lines.join(QLatin1Char('\r')) + QLatin1Char('\r'));
}

} // namespace dd
