/*
 * Maps a property's displayed name to a short help text for the inspector. The constructor fills
 * the table in no particular order and sorts it by name with middlePivotQuicksort. hint then
 * searches it by bisection, so both steps must use the same case-sensitive QString order. instance
 * hands out one shared, read-only table, so the sort happens once per run.
 */
#include "inspector_rules/hint_table.h"

#include "model/middle_pivot_sort.h"

namespace dd::inspector {

using namespace Qt::StringLiterals;

namespace {

// Names are plain ASCII, so comparing UTF-16 code units is the byte order of the design texts.
bool nameLess(const HintTable::Row &a, const HintTable::Row &b) { return a.name < b.name; }

} // namespace

HintTable::HintTable()
{
    m_rows = {
        {u"cName"_s, u"Nome do componente."_s},
        {u"nLeft"_s, u"Margem esquerda do componente."_s},
        {u"nTop"_s, u"Margem superior do componente."_s},
        {u"cCaption"_s, u"Titulo do componente."_s},
        {u"Cargo"_s, u"???"_s},
        {u"ExecAfter"_s, u"Funcoes e/ou procedimentos a serem executados DEPOIS da criacao do objeto."_s},
        {u"ExecBefore"_s, u"Funcoes e/ou procedimentos a serem executados ANTES da criacao do objeto."_s},
        {u"nHeight"_s, u"Altura do componente."_s},
        {u"lShowHint"_s, u"Mostra legenda de objeto."_s},
        {u"nWidth"_s, u"Lagura do componente."_s},
        {u"cFuncName"_s, u"Nome da Funcao principal do programa."_s},
        {u"cMsg"_s, u"???"_s},
        {u"cToolTip"_s, u"???"_s},
        {u"lActive"_s, u"Ativar componente."_s},
        {u"lCentered"_s, u"Centralizar conteudo."_s},
        {u"oFont"_s, u"Objeto oFont relacionado ao componente."_s},
        {u"oFunctions"_s, u"Objeto oFunctions relacionado ao componente."_s},
        {u"oVars"_s, u"Objeto oVars relacionado ao componente."_s},
        {u"bChange"_s, u"Bloco executado a ocorrencia de mudança no objeto."_s},
        {u"bGetFocus"_s, u"Bloco executado ao receber o focus no objeto."_s},
        {u"bInit"_s, u"Bloco executado ao inicializar o objeto."_s},
        {u"bKeyDown"_s, u"Bloco executado ao pressionar uma tecla no objeto."_s},
        {u"bLClicked"_s, u"Bloco executado ao clicar com o botao esquerdo do mouse."_s},
        {u"bLDBLClick"_s, u"Bloco executado ao clicar duas vezes com o botao esquerdo do mouse."_s},
        {u"bLostFocus"_s, u"Bloco executado ao perder o focus no objeto."_s},
        {u"bPainted"_s, u"Bloco executado ao desenhar o objeto."_s},
        {u"bRClicked"_s, u"Bloco executado ao clicar com o botao direito do mouse."_s},
        {u"bRClick"_s, u"Bloco executado ao clicar com o botao direito do mouse."_s},
        {u"bValid"_s, u"Bloco executado ao validar o objeto."_s},
        {u"bWhen"_s, u"Bloco executado ao avaliar se o objeto estará habilitado ou não."_s},
        {u"lTransparent"_s, u"Permite tornar transparente o objeto."_s},
        {u"lWordWrap"_s, u"Quebra automatica de linha."_s},
        {u"cVariable"_s, u"Nome da variavel associada ao objeto."_s},
        {u"l3DLook"_s, u"???"_s},
        {u"lModified"_s, u"???"_s},
        {u"lReadOnly"_s, u"Tornar o objeto somente leitura."_s},
        {u"lVisibleControl"_s, u"Tornar o objeto visivel ou não."_s},
        {u"nClrBack"_s, u"Cor de fundo do objeto."_s},
        {u"nClrText"_s, u"Cor da fonte do objeto."_s},
        {u"nLength"_s, u"Quantidade de caracters permitidos no objeto."_s},
        {u"tType"_s, u"Tipo de dados do objeto."_s},
        {u"Enabled"_s, u"Habilita ou nao o objeto."_s},
        {u"Picture"_s, u"Mascara de dados do objeto."_s},
        {u"cF3"_s, u"Consulta padrão do objeto."_s},
        {u"lCenter"_s, u"Centraliza conteudo no objeto."_s},
        {u"lHasButton"_s, u"???"_s},
        {u"lPassword"_s, u"Se o conteudo do objeto é do tipo senha. Ex.:(***)"_s},
        {u"lRight"_s, u"Alinha o conteudo a direita."_s},
        {u"nType"_s, u"Tipo do botão."_s},
        {u"nAt"_s, u"Indice selecionado."_s},
        {u"aItems"_s, u"Items do array."_s},
        {u"Size"_s, u"Tamanho."_s},
        {u"Alias"_s, u"Alias associado ao objeto."_s},
        {u"AliasOrder"_s, u"Numero da ordem do Alias associado."_s},
        {u"aFields"_s, u"Campos da tabela"_s},
        {u"TempTable"_s, u"Nome do objeto tabela temporaria"_s},
        {u"aCores"_s, u"Array com as cores para a marcação do Browse."_s},
        {u"cFieldMarca"_s, u"Nome do campo onde sera utilizada a Marca."_s},
        {u"cFiltro"_s, u"Filtro de dados do Browse."_s},
        {u"cMarca"_s, u"Funcao da Marca"_s},
        {u"lCanAllMark"_s, u"???"_s},
        {u"lHasMark"_s, u"???"_s},
        {u"lMark"_s, u"???"_s},
        {u"aAlter"_s, u"Campos que poderão ser alterados."_s},
        {u"cIniCpos"_s, u"???"_s},
        {u"lApagar"_s, u"???"_s},
        {u"lVazio"_s, u"???"_s},
        {u"nFreeze"_s, u"???"_s},
        {u"nMax"_s, u"Quantidade maxima de itens no browse."_s},
        {u"lBorder"_s, u"Utiliza borda."_s},
        {u"HorzScrollBar"_s, u"Habilita a barra de rolagem horizontal."_s},
        {u"VertScrollBar"_s, u"Habilita a barra de rolagem vertical."_s},
        {u"lStretch"_s, u"Estica a imagem."_s},
        {u"cBmpFile"_s, u"Caminho e nome do arquivo de imagem."_s},
        {u"cResName"_s, u"Nome do recurso de imagem."_s},
        {u"lAutoSize"_s, u"Ajusta o tamanho da imagem automaticamente."_s},
        {u"ShowLines"_s, u"Mostra linhas."_s},
        {u"ShowRoot"_s, u"Mostra a raiz."_s},
        {u"lDisable"_s, u"Desabilita o objeto."_s},
        {u"ToolTips"_s, u"???"_s},
        {u"cAlias"_s, u"Alias associado ao objeto."_s},
        {u"Pergs"_s, u"Array de perguntas."_s},
        {u"cGrupo"_s, u"Nome do grupo de perguntas (SX1)."_s},
        {u"Vars"_s, u"Array de Variaveis."_s},
        {u"Functions"_s, u"Array de Functions."_s},
        {u"aButtons"_s, u"Botões adicionais da EnchoiceBar."_s},
        {u"bOk"_s, u"Bloco de codigo executado no botao <Ok> da EnchoiceBar."_s},
        {u"bCancela"_s, u"Bloco de codigo executado no botao <Cancela> da EnchoiceBar."_s},
        {u"lMensApag"_s, u"Mostra mensagem ao apagar pela EnchoiceBar."_s},
        {u"IndexFields"_s, u"Campos para criacao do indice na tabela temporaria."_s},
    };
    // Capital letters sort before small ones, so "Alias", "AliasOrder" and "Cargo" land ahead of
    // "aAlter". If this comparison and the one in hint ever disagree, hint reports names that are
    // present as missing.
    middlePivotQuicksort(m_rows, nameLess);
}

const HintTable &HintTable::instance()
{
    // The function-local static is built on the first call, and C++ makes that construction happen
    // once even when several threads call at the same time.
    static const HintTable table;
    return table;
}

QString HintTable::hint(const QString &displayName) const
{
    // Inclusive bounds over the whole table. For an empty table hi is -1, so the loop never runs
    // and the fallback is returned.
    qsizetype lo = 0;
    qsizetype hi = m_rows.size() - 1;
    while (lo <= hi) {
        // With lo 0 and hi 4 the first probe is row 2. If the name sorts after row 2, lo becomes 3
        // and the next probe is (3+4)/2 = 3.
        const qsizetype mid = (lo + hi) / 2;
        // Uses the same case-sensitive code-unit order as nameLess, so "cname" is not found while
        // "cName" is.
        const int order = m_rows[mid].name.compare(displayName, Qt::CaseSensitive);
        if (order == 0)
            return m_rows[mid].hint;
        // The probed name is smaller, so the wanted one can only lie above mid.
        if (order < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // Any name not in the table, including a differently cased spelling of one that is, gets this
    // text.
    return u"No information"_s;
}

} // namespace dd::inspector
