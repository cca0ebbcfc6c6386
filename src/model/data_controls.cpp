/*
 * Implements the data-bound components declared in data_controls.h. Setters store through assign
 * under the published property name, and several then derive further properties. The browse takes
 * its alias, columns and an ExecBefore call from its temporary table, and keeps its six
 * record-marking properties in line with lMark and cFieldMarca. Those derivations are skipped
 * while the root is loading, because a saved design already holds their results. Preview columns
 * and edit-form layouts come from the table dictionary only when a root exists and has previews
 * on.
 */
#include "model/data_controls.h"

#include <cstring>

#include "model/design_root.h"
#include "model/field_lines.h"

namespace dd {

TTCriaTrab::TTCriaTrab(DesignRoot *root)
    : Component(root), m_fields(new ItemCollection(this, [](ItemCollection *c) { return new TaField(c); }))
{
}

bool TTCriaTrab::setCAlias(const QString &v)
{
    // Validation runs first, so a refused value never reaches assign: "  " trims to empty, false
    // is returned and the old alias stays.
    if (!validateWrite("cAlias", v).isEmpty())
        return false;
    assign(m_cAlias, v, "cAlias");
    return true;
}

QString TTCriaTrab::validateWrite(const char *property, const QVariant &value) const
{
    // The work area needs a name: the generated program opens the table under it.
    if (std::strcmp(property, "cAlias") == 0 && value.toString().trimmed().isEmpty())
        return QStringLiteral("Invalid property value.");
    return Component::validateWrite(property, value);
}

DataGrid::DataGrid(DesignRoot *root) : Control(root), m_columns(titleColumn())
{
    m_parentFont = false;
    m_width = 281;
}

// A single column titled "Title" with no field or picture, used as the placeholder while no table
// is linked.
QList<GridColumn> DataGrid::titleColumn() { return {GridColumn{QString(), QStringLiteral("Title"), QString()}}; }

void DataGrid::setAlias(const QString &v)
{
    assign(m_alias, v.toUpper(), "Alias");
    rebuildColumnsFromDictionary();
}

void DataGrid::rebuildColumnsFromDictionary()
{
    // Without a root, with previews off, or with a blank alias, the current columns are left
    // untouched.
    if (!root() || !root()->previewsEnabled() || m_alias.trimmed().isEmpty())
        return;
    QList<GridColumn> columns;
    // Only lines that pass isUsedField become columns, each with just a title; if none pass, the
    // grid ends with no columns.
    for (const QString &line : tableFieldLines(m_alias))
        if (isUsedField(line))
            columns.append({QString(), fieldTitle(line), QString()});
    setColumns(columns);
}

TTMsSelect::TTMsSelect(DesignRoot *root)
    : DataGrid(root), m_cores(new ItemCollection(this, [](ItemCollection *c) { return new TaCor(c); }))
{
}

bool TTMsSelect::loading() const { return root() && root()->isLoading(); }

void TTMsSelect::setTempTable(TTCriaTrab *table)
{
    // Setting the same table again must not call its function twice.
    if (!assign(m_tempTable, table, "TempTable"))
        return;
    if (!table) {
        setColumns(titleColumn());
        clearMarking();
        return;
    }
    // The alias is assigned directly rather than through setAlias, so no dictionary rebuild runs;
    // the table's own fields supply the columns.
    assign(m_alias, table->cAlias(), "Alias");
    if (!loading()) {
        // A table named oTbl1 adds "oTbl1()". A loaded design already lists this call, so it is
        // appended only outside loading.
        m_ExecBefore.append(table->name() + QStringLiteral("()"));
        announce("ExecBefore");
    }
    QList<GridColumn> columns;
    for (const CollectionItem *item : table->aFields()->items()) {
        // The cast holds because the table's collection factory creates only TaField items.
        const auto *field = static_cast<const TaField *>(item);
        columns.append({field->cField(), field->cTitle(), field->cPicture()});
    }
    setColumns(columns);
}

void TTMsSelect::setLMark(bool v)
{
    assign(m_lMark, v, "lMark");
    // A design being read brings the values this would derive.
    if (loading())
        return;
    assign(m_lCanAllmark, false, "lCanAllmark");
    if (!v) {
        clearMarking();
        return;
    }
    assign(m_cMarca, QStringLiteral("GetMark()"), "cMarca");
    assign(m_lHasMark, true, "lHasMark");
    // bAval is built from the alias at this moment: alias SA1 gives "{||SA1Mark()}". A later alias
    // change leaves it as it was.
    assign(m_bAval, QString(QStringLiteral("{||") + m_alias + QStringLiteral("Mark()}")), "bAval");
}

void TTMsSelect::setCFieldMarca(const QString &v)
{
    assign(m_cFieldMarca, v, "cFieldMarca");
    if (loading())
        return;
    if (v.trimmed().isEmpty()) {
        clearMarking();
        return;
    }
    // Unlike setLMark, this leaves lMark and bAval alone.
    assign(m_cMarca, QStringLiteral("GetMark()"), "cMarca");
    assign(m_lHasMark, true, "lHasMark");
}

void TTMsSelect::clearMarking()
{
    assign(m_lMark, false, "lMark");
    assign(m_lCanAllmark, false, "lCanAllmark");
    // When reached from setCFieldMarca with a blank value, this also turns a whitespace-only mark
    // field into an empty one.
    assign(m_cFieldMarca, QString(), "cFieldMarca");
    assign(m_cMarca, QString(), "cMarca");
    assign(m_bAval, QString(), "bAval");
    assign(m_lHasMark, false, "lHasMark");
}

void TTMsSelect::forgetReference(Component *gone)
{
    DataGrid::forgetReference(gone);
    // Only the browse's own table needs handling here; any other vanished component is left to the
    // base class.
    if (!m_tempTable || m_tempTable != gone)
        return;
    assign(m_tempTable, static_cast<TTCriaTrab *>(nullptr), "TempTable");
    // The table's function goes with the table, so the browse must not call it any more.
    if (m_ExecBefore.removeAll(gone->name() + QStringLiteral("()")) > 0)
        announce("ExecBefore");
}

TTMsNewGetDados::TTMsNewGetDados(DesignRoot *root) : DataGrid(root) {}

TTDbTree::TTDbTree(DesignRoot *root) : Control(root) {}

QString TPerg::item(int number) const
{
    switch (number) {
    case 1: return m_item1;
    case 2: return m_item2;
    case 3: return m_item3;
    case 4: return m_item4;
    case 5: return m_item5;
    default: return {};
    }
}

QChar questionObjectLetter(TTObjPerg objeto)
{
    static constexpr char kLetters[] = {'G', 'S', 'C', 'R', 'F', 'E', 'K'};
    // The enumerator's position indexes this table, so the enum's order and the table's order must
    // stay in step.
    return QLatin1Char(kLetters[int(objeto)]);
}

TTPergunte::TTPergunte(DesignRoot *root)
    : Component(root), m_pergs(new ItemCollection(this, [](ItemCollection *c) { return new TPerg(c); }))
{
}

TTEnchoice::TTEnchoice(DesignRoot *root) : Control(root)
{
    m_width = 400;
    m_height = 150;
}

void TTEnchoice::setCAlias(const QString &v)
{
    assign(m_cAlias, v.toUpper(), "cAlias");
    if (!root() || !root()->previewsEnabled() || m_cAlias.trimmed().isEmpty())
        return;
    assign(m_previewFields, enchoicePreviewLayout(tableFieldLines(m_cAlias)), "Preview");
}

} // namespace dd
