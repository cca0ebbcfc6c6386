/*
 * Declares the data-bound design components and the collection items that describe them: a
 * temporary work table with its fields, a grid base holding an alias and preview columns, the
 * browse and editable grid built on that base, a tree, question items with their group, and the
 * dictionary-driven edit form. Each class publishes its attributes through Q_PROPERTY, many of
 * them as MEMBER fields inherited from Control, and names a PreName in Q_CLASSINFO. Each
 * collection creates its items through a factory lambda given in the owner's constructor, which is
 * what makes the static_cast in each add helper hold. Grid columns are published with STORED
 * false.
 */
#pragma once
// The data-bound building blocks of the ERP: edit form, browse with marks, editable grid,
// tree, temporary-table definition and question group.
#include <QList>
#include <QStringList>

#include "model/collection.h"
#include "model/control.h"
#include "model/enchoice_preview.h"
#include "model/enums.h"
#include "model/values.h"

namespace dd {

// A column of a data grid's preview.
struct GridColumn {
    // Q_GADGET gives this plain struct meta-properties, so its fields can be reached by name
    // without it being a QObject.
    Q_GADGET
    Q_PROPERTY(QString FieldName MEMBER fieldName)
    Q_PROPERTY(QString Title MEMBER title)
    Q_PROPERTY(QString Picture MEMBER picture)
public:
    QString fieldName;
    QString title;
    QString picture;
    // Equality compares all three strings; comparing two QList<GridColumn> values relies on it.
    friend bool operator==(const GridColumn &, const GridColumn &) = default;
};

// A field of a temporary table. The browse copies its cField, cTitle and cPicture into its columns
// when it is linked to the table.
class TaField : public CollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString cPicture MEMBER m_cPicture)
    Q_PROPERTY(QString cTitle MEMBER m_cTitle)
    Q_PROPERTY(QString cField MEMBER m_cField)
    Q_PROPERTY(dd::TTField cType MEMBER m_cType)
    Q_PROPERTY(int nSize MEMBER m_nSize)
    Q_PROPERTY(int nPrecision MEMBER m_nPrecision)
public:
    using CollectionItem::CollectionItem;
    QString cPicture() const { return m_cPicture; }
    QString cTitle() const { return m_cTitle; }
    QString cField() const { return m_cField; }
    TTField cType() const { return m_cType; }
    int nSize() const { return m_nSize; }
    int nPrecision() const { return m_nPrecision; }

private:
    QString m_cPicture;
    // A new field starts titled "Field 1", named FIELD, of character type, with size 1 and no
    // decimals.
    QString m_cTitle = QStringLiteral("Field 1");
    QString m_cField = QStringLiteral("FIELD");
    TTField m_cType = TTField::ftCaracter;
    int m_nSize = 1;
    int m_nPrecision = 0;
};

// A temporary work table: its static function creates and opens it under `cAlias`.
class TTCriaTrab : public Component {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Tbl")
    Q_CLASSINFO("ToolkitBase", "TDBF")
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(dd::ItemCollection *aFields READ aFields CONSTANT)
    Q_PROPERTY(QString cAlias READ cAlias WRITE setCAlias)
    Q_PROPERTY(QString IndexFields MEMBER m_indexFields)
public:
    // Builds aFields with a factory that makes TaField items, so the cast in addField holds.
    explicit TTCriaTrab(DesignRoot *root);

    ItemCollection *aFields() const { return m_fields; }
    TaField *addField() { return static_cast<TaField *>(m_fields->add()); }
    QString cAlias() const { return m_cAlias; }
    // The alias is never blank: a blank value is refused (false) and the old one stays.
    bool setCAlias(const QString &v);
    QString indexFields() const { return m_indexFields; }

    // Refuses a blank or whitespace-only cAlias with a message; every other property goes to the
    // base check.
    QString validateWrite(const char *property, const QVariant &value) const override;
    // adopt caches this as the component's reference-target flag. When the table is unregistered,
    // the root therefore calls forgetReference on every remaining component, which the browse uses
    // to drop its link.
    bool isReferenceTarget() const override { return true; }

private:
    ItemCollection *m_fields;
    // Defaults to TMP, so the no-blank rule already holds when the table is created.
    QString m_cAlias = QStringLiteral("TMP");
    QString m_indexFields;
};

// Base of the browse and the editable grid: an alias and the preview columns.
class DataGrid : public Control {
    Q_OBJECT
public:
    // Starts with the single title column, its own font rather than the parent's, and a width of
    // 281.
    explicit DataGrid(DesignRoot *root);

    QList<GridColumn> columns() const { return m_columns; }
    // Replaces the whole list. Both grid classes publish Columns with STORED false, so columns are
    // rebuilt from a table or the dictionary rather than read back from a file.
    void setColumns(const QList<GridColumn> &v) { assign(m_columns, v, "Columns"); }
    QString alias() const { return m_alias; }
    // Stored in upper case; on the design surface the columns follow the table's fields.
    void setAlias(const QString &v);

protected:
    // Replaces the columns by the used fields of the alias's table when previews are on.
    void rebuildColumnsFromDictionary();
    // The placeholder shared by an unlinked grid and a browse whose table was removed.
    static QList<GridColumn> titleColumn();

    QList<GridColumn> m_columns;
    // setAlias upper-cases this, but setTempTable copies the table's cAlias unchanged.
    QString m_alias;
};

// A colour rule of the browse: an expression in cCondition and a resource, BR_AMARELO unless set
// otherwise.
class TaCor : public CollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString cCondition MEMBER m_cCondition)
    Q_PROPERTY(dd::TTCores cResource MEMBER m_cResource)
public:
    using CollectionItem::CollectionItem;
    QString cCondition() const { return m_cCondition; }
    TTCores cResource() const { return m_cResource; }

private:
    QString m_cCondition;
    TTCores m_cResource = TTCores::BR_AMARELO;
};

// The browse: an alias or a linked temporary table, colour rules, and optional record marking.
// Outside loading, setLMark, setCFieldMarca and clearMarking keep its marking properties
// consistent.
class TTMsSelect : public DataGrid {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Brw")
    Q_CLASSINFO("View", "Grid")
    Q_CLASSINFO("KeepsCaption", "true")
    Q_CLASSINFO("ToolkitBase", "TDBGRID")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString VarScript READ varScript)
    Q_PROPERTY(QString StaticScript READ staticScript)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(dd::TTCriaTrab *TempTable READ tempTable WRITE setTempTable)
    Q_PROPERTY(dd::ItemCollection *aCores READ aCores CONSTANT)
    Q_PROPERTY(bool lMark READ lMark WRITE setLMark)
    Q_PROPERTY(bool lHasMark MEMBER m_lHasMark)
    Q_PROPERTY(bool lCanAllmark MEMBER m_lCanAllmark)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(QString cMarca MEMBER m_cMarca)
    Q_PROPERTY(QString cFieldMarca READ cFieldMarca WRITE setCFieldMarca)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QList<dd::GridColumn> Columns READ columns WRITE setColumns STORED false)
    Q_PROPERTY(QString Alias READ alias WRITE setAlias)
    Q_PROPERTY(QString cFiltro MEMBER m_cFiltro)
    Q_PROPERTY(int AliasOrder MEMBER m_aliasOrder)
    Q_PROPERTY(QString bAval MEMBER m_bAval)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGetFocus MEMBER m_bGetFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
    Q_PROPERTY(QString bKeyDown MEMBER m_bKeyDown)
    Q_PROPERTY(QString bPainted MEMBER m_bPainted)
    Q_PROPERTY(QString bLClicked MEMBER m_bLClicked)
    Q_PROPERTY(QString bRClicked MEMBER m_bRClicked)
    Q_PROPERTY(QString bLDBLClick MEMBER m_bLDBLClick)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
    Q_PROPERTY(QStringList ExecAfter MEMBER m_ExecAfter)
    Q_PROPERTY(QStringList ExecBefore MEMBER m_ExecBefore)
public:
    explicit TTMsSelect(DesignRoot *root);

    TTCriaTrab *tempTable() const { return m_tempTable; }
    // Takes alias and columns from the table and calls its function before the browse;
    // none restores the single "Title" column and clears the marking.
    void setTempTable(TTCriaTrab *table);
    ItemCollection *aCores() const { return m_cores; }
    // The cast holds because the factory of m_cores creates only TaCor items.
    TaCor *addCor() { return static_cast<TaCor *>(m_cores->add()); }
    bool lMark() const { return m_lMark; }
    // Switches record marking on (mark expression, mark action) or off (all of it cleared).
    void setLMark(bool v);
    // lHasMark and lCanAllmark are also published as MEMBER properties, so a file can set them,
    // but changing lMark or cFieldMarca outside loading overwrites them.
    bool lHasMark() const { return m_lHasMark; }
    bool lCanAllmark() const { return m_lCanAllmark; }
    QString cMarca() const { return m_cMarca; }
    QString cFieldMarca() const { return m_cFieldMarca; }
    // A mark field turns the mark expression on; a blank one clears the marking.
    void setCFieldMarca(const QString &v);
    QString cFiltro() const { return m_cFiltro; }
    int aliasOrder() const { return m_aliasOrder; }
    QString bAval() const { return m_bAval; }

    void forgetReference(Component *gone) override;

private:
    // Resets lMark, lCanAllmark, cFieldMarca, cMarca, bAval and lHasMark, each through assign.
    void clearMarking();
    // True only while the root is loading a design; a browse without a root counts as not loading.
    bool loading() const;

    // Points at a separate component and is not owned here; forgetReference sets it to null when
    // that table is unregistered.
    TTCriaTrab *m_tempTable = nullptr;
    ItemCollection *m_cores;
    bool m_lMark = false, m_lHasMark = false, m_lCanAllmark = false;
    // cMarca and bAval hold expressions written by the marking setters; cFiltro is only stored and
    // published.
    QString m_cMarca, m_cFieldMarca, m_cFiltro, m_bAval;
    int m_aliasOrder = 0;
};

// The editable grid: alias-driven columns from DataGrid plus line and deletion checks and edit
// limits, with no derived properties of its own.
class TTMsNewGetDados : public DataGrid {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Brw")
    Q_CLASSINFO("View", "Grid")
    Q_CLASSINFO("KeepsCaption", "true")
    Q_CLASSINFO("ToolkitBase", "TDBGRID")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QList<dd::GridColumn> Columns READ columns WRITE setColumns STORED false)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString StaticScript READ staticScript)
    Q_PROPERTY(QString VarScript READ varScript)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool laRotina MEMBER m_laRotina)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QString Alias READ alias WRITE setAlias)
    Q_PROPERTY(int nFreeze MEMBER m_nFreeze)
    Q_PROPERTY(QString uLinhaOk MEMBER m_uLinhaOk)
    Q_PROPERTY(QString uTudoOk MEMBER m_uTudoOk)
    Q_PROPERTY(QString cIniCpos MEMBER m_cIniCpos)
    Q_PROPERTY(bool lApagar MEMBER m_lApagar)
    Q_PROPERTY(QStringList aAlter MEMBER m_aAlter)
    Q_PROPERTY(bool lVazio MEMBER m_lVazio)
    Q_PROPERTY(int nMax MEMBER m_nMax)
    Q_PROPERTY(QString uCampoOk MEMBER m_uCampoOk)
    Q_PROPERTY(QString uSuperApagar MEMBER m_uSuperApagar)
    Q_PROPERTY(QString uApagaOk MEMBER m_uApagaOk)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGetFocus MEMBER m_bGetFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
    Q_PROPERTY(QString bKeyDown MEMBER m_bKeyDown)
    Q_PROPERTY(QString bPainted MEMBER m_bPainted)
    Q_PROPERTY(QString bLClicked MEMBER m_bLClicked)
    Q_PROPERTY(QString bRClicked MEMBER m_bRClicked)
    Q_PROPERTY(QString bLDBLClick MEMBER m_bLDBLClick)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
    Q_PROPERTY(QStringList ExecAfter MEMBER m_ExecAfter)
    Q_PROPERTY(QStringList ExecBefore MEMBER m_ExecBefore)
public:
    explicit TTMsNewGetDados(DesignRoot *root);

    bool laRotina() const { return m_laRotina; }
    int nFreeze() const { return m_nFreeze; }
    QString uLinhaOk() const { return m_uLinhaOk; }
    QString uTudoOk() const { return m_uTudoOk; }
    QString cIniCpos() const { return m_cIniCpos; }
    QStringList aAlter() const { return m_aAlter; }
    int nMax() const { return m_nMax; }
    QString uCampoOk() const { return m_uCampoOk; }
    QString uSuperApagar() const { return m_uSuperApagar; }
    QString uApagaOk() const { return m_uApagaOk; }

private:
    bool m_laRotina = false, m_lApagar = false, m_lVazio = false;
    int m_nFreeze = 0;
    // At most 99 lines unless set otherwise.
    int m_nMax = 99;
    // The line, whole-grid, field and deletion checks default to the expression AllwaysTrue().
    QString m_uLinhaOk = QStringLiteral("AllwaysTrue()");
    QString m_uTudoOk = QStringLiteral("AllwaysTrue()");
    QString m_cIniCpos;
    QStringList m_aAlter;
    QString m_uCampoOk = QStringLiteral("AllwaysTrue()");
    QString m_uSuperApagar;
    QString m_uApagaOk = QStringLiteral("AllwaysTrue()");
};

// A tree control. Its Items property holds a list of TreeNode values instead of the base class's
// item strings.
class TTDbTree : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Tree")
    Q_CLASSINFO("View", "Tree")
    Q_CLASSINFO("ToolkitBase", "TTREEVIEW")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool lCargo MEMBER m_lCargo)
    Q_PROPERTY(bool lDisable MEMBER m_lDisable)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bRClick MEMBER m_bRClick)
    Q_PROPERTY(QStringList ExecAfter MEMBER m_ExecAfter)
    Q_PROPERTY(QStringList ExecBefore MEMBER m_ExecBefore)
    Q_PROPERTY(QList<dd::TreeNode> Items READ nodes WRITE setNodes)
public:
    explicit TTDbTree(DesignRoot *root);

    bool lCargo() const { return m_lCargo; }
    bool lDisable() const { return m_lDisable; }
    QString bRClick() const { return m_bRClick; }
    // The top-level nodes (level 0) with their children.
    const QList<TreeNode> &nodes() const { return m_nodes; }
    // Replaces the whole node list, announced under the name Items.
    void setNodes(const QList<TreeNode> &v) { assign(m_nodes, v, "Items"); }

private:
    bool m_lCargo = false, m_lDisable = false;
    QString m_bRClick;
    QList<TreeNode> m_nodes;
};

// One question of a TTPergunte group, with its type, size, edit object, validation and up to five
// choice texts.
class TPerg : public CollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Pergunta MEMBER m_pergunta)
    Q_PROPERTY(dd::TTTipoPerg Tipo MEMBER m_tipo)
    Q_PROPERTY(int Tamanho MEMBER m_tamanho)
    Q_PROPERTY(int Decimal MEMBER m_decimal)
    Q_PROPERTY(QString Formato MEMBER m_formato)
    Q_PROPERTY(int PreSelecao MEMBER m_preSelecao)
    Q_PROPERTY(dd::TTObjPerg Objeto MEMBER m_objeto)
    Q_PROPERTY(QString Validacao MEMBER m_validacao)
    Q_PROPERTY(QString F3 MEMBER m_f3)
    Q_PROPERTY(QString Conteudo MEMBER m_conteudo)
    Q_PROPERTY(QString Item1 MEMBER m_item1)
    Q_PROPERTY(QString Item2 MEMBER m_item2)
    Q_PROPERTY(QString Item3 MEMBER m_item3)
    Q_PROPERTY(QString Item4 MEMBER m_item4)
    Q_PROPERTY(QString Item5 MEMBER m_item5)
    Q_PROPERTY(QStringList Help MEMBER m_help)
public:
    using CollectionItem::CollectionItem;
    QString pergunta() const { return m_pergunta; }
    TTTipoPerg tipo() const { return m_tipo; }
    int tamanho() const { return m_tamanho; }
    int decimal() const { return m_decimal; }
    QString formato() const { return m_formato; }
    int preSelecao() const { return m_preSelecao; }
    TTObjPerg objeto() const { return m_objeto; }
    QString validacao() const { return m_validacao; }
    QString f3() const { return m_f3; }
    QString conteudo() const { return m_conteudo; }
    // The five item texts of a choice question, from 1.
    QString item(int number) const;
    QStringList help() const { return m_help; }

private:
    // A new question reads "Pergunta 1", has character type and size 1, and is edited through
    // oEdit.
    QString m_pergunta = QStringLiteral("Pergunta 1");
    TTTipoPerg m_tipo = TTTipoPerg::Caracter;
    int m_tamanho = 1;
    int m_decimal = 0;
    QString m_formato;
    int m_preSelecao = 0;
    TTObjPerg m_objeto = TTObjPerg::oEdit;
    QString m_validacao, m_f3, m_conteudo;
    // Read by item(1) to item(5).
    QString m_item1, m_item2, m_item3, m_item4, m_item5;
    QStringList m_help;
};

// The one-letter object code of a question ("G" for an edit, "K" for a check).
QChar questionObjectLetter(TTObjPerg objeto);

// A parameter question group of the ERP, created by its static function.
class TTPergunte : public Component {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Perg")
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(QString cGrupo MEMBER m_cGrupo)
    Q_PROPERTY(dd::ItemCollection *Pergs READ pergs CONSTANT)
public:
    // Builds Pergs with a factory that makes TPerg items, so the cast in addPerg holds.
    explicit TTPergunte(DesignRoot *root);
    QString cGrupo() const { return m_cGrupo; }
    ItemCollection *pergs() const { return m_pergs; }
    TPerg *addPerg() { return static_cast<TPerg *>(m_pergs->add()); }

private:
    // The default group code is GRPXX.
    QString m_cGrupo = QStringLiteral("GRPXX");
    ItemCollection *m_pergs;
};

// The dictionary-driven edit form of a table; at most one per design.
class TTEnchoice : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Ench")
    Q_CLASSINFO("View", "Enchoice")
    Q_CLASSINFO("HoldsControls", "true")
    Q_CLASSINFO("ToolkitBase", "TSCROLLBOX")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString VarScript READ varScript)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(QString cAlias READ cAlias WRITE setCAlias)
    Q_PROPERTY(int nReg MEMBER m_nReg)
    Q_PROPERTY(int nOpc MEMBER m_nOpc)
    Q_PROPERTY(QStringList aCRA MEMBER m_aCRA)
    Q_PROPERTY(QString cLetra MEMBER m_cLetra)
    Q_PROPERTY(QString cTexto MEMBER m_cTexto)
    Q_PROPERTY(QStringList aCpoEnch MEMBER m_aCpoEnch)
    Q_PROPERTY(QStringList aAlterEnch MEMBER m_aAlterEnch)
    Q_PROPERTY(int nModelo MEMBER m_nModelo)
    Q_PROPERTY(int nColMens MEMBER m_nColMens)
    Q_PROPERTY(QString cMensagem MEMBER m_cMensagem)
    Q_PROPERTY(QString cTudoOk MEMBER m_cTudoOk)
    Q_PROPERTY(bool lF3 MEMBER m_lF3)
    Q_PROPERTY(bool lMemoria MEMBER m_lMemoria)
    Q_PROPERTY(bool lColumn MEMBER m_lColumn)
    Q_PROPERTY(bool lNoFolder MEMBER m_lNoFolder)
    Q_PROPERTY(bool lProperty MEMBER m_lProperty)
    Q_PROPERTY(QStringList ExecAfter MEMBER m_ExecAfter)
    Q_PROPERTY(QStringList ExecBefore MEMBER m_ExecBefore)
public:
    // Starts at 400 by 150.
    explicit TTEnchoice(DesignRoot *root);

    QString cAlias() const { return m_cAlias; }
    // Stored in upper case; with previews on, the table's used fields are laid out anew.
    void setCAlias(const QString &v);
    // The labels and edits shown on the design surface; never saved nor generated.
    QList<EnchoicePreviewField> previewFields() const { return m_previewFields; }
    int nReg() const { return m_nReg; }
    int nOpc() const { return m_nOpc; }
    QStringList aCpoEnch() const { return m_aCpoEnch; }
    QStringList aAlterEnch() const { return m_aAlterEnch; }
    int nModelo() const { return m_nModelo; }
    bool lF3() const { return m_lF3; }
    bool lMemoria() const { return m_lMemoria; }
    bool lColumn() const { return m_lColumn; }
    bool lNoFolder() const { return m_lNoFolder; }
    bool lProperty() const { return m_lProperty; }

private:
    QString m_cAlias;
    // Written only by setCAlias, under the property name Preview.
    QList<EnchoicePreviewField> m_previewFields;
    int m_nReg = 0;
    // nOpc and nModelo default to 3; lMemoria and lProperty default to true.
    int m_nOpc = 3;
    QStringList m_aCRA;
    QString m_cLetra, m_cTexto;
    QStringList m_aCpoEnch, m_aAlterEnch;
    int m_nModelo = 3;
    int m_nColMens = 0;
    QString m_cMensagem, m_cTudoOk;
    bool m_lF3 = false, m_lMemoria = true, m_lColumn = false, m_lNoFolder = false, m_lProperty = true;
};

} // namespace dd
