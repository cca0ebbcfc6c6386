// dlgc inspect and dlgc set: a design's components as the object inspector shows and edits them.
#include <QByteArray>

#include "cli.h"
#include "design_loading.h"
#include "designfile/design_file.h"
#include "inspector_rules/inspector_rows.h"
#include "inspector_rules/typed_value.h"
#include "model/design_root.h"

namespace dlgc {
namespace {

using dd::inspector::InspectorRow;
using dd::inspector::Tab;

// The root, or the component named `name` (as the designer finds names: any letter case).
dd::Component *findComponent(dd::DesignRoot &root, const QString &name)
{
    if (name.compare(root.name(), Qt::CaseInsensitive) == 0)
        return &root;
    return root.findComponent(name);
}

// One row a line: tabs and line breaks inside a value would split it, so they are shown as
// \t, \r and \n (backslashes stay as they are, so Windows paths read plainly).
QString field(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

void appendRows(QString &out, const QList<InspectorRow> &rows, int level)
{
    for (const InspectorRow &row : rows) {
        out += QString(level * 2, QLatin1Char(' ')) + field(row.name) + QLatin1Char('\t') + field(row.value)
            + QLatin1Char('\t') + dd::inspector::buttonTypeName(row.button) + QLatin1Char('\t')
            + (row.readOnly ? QLatin1String("read-only") : QLatin1String("editable")) + QLatin1Char('\t')
            + field(row.hint) + QLatin1Char('\n');
        appendRows(out, row.children, level + 1);
    }
}

} // namespace

int inspect(const Arguments &args)
{
    auto design = loadDesign(args.positional.front(), dd::languageNamed(args.options.value(QStringLiteral("language"))));
    if (!design)
        return BadInput;
    const QString name = args.positional.size() > 1 ? args.positional.at(1) : design->root->name();
    const dd::Component *component = findComponent(*design->root, name);
    if (!component) {
        printError(QStringLiteral("no component named \"%1\"").arg(name));
        return BadInput;
    }
    const Tab tab = args.flags.contains(QLatin1String("events")) ? Tab::Events : Tab::Properties;
    QString out;
    appendRows(out, dd::inspector::inspectorRows(*component, tab, design->language), 0);
    return writeOutput(QString(), out.toUtf8()) ? Ok : BadInput;
}

int set(const Arguments &args)
{
    const QString &path = args.positional.at(0);
    auto design = loadDesign(path, dd::languageNamed(args.options.value(QStringLiteral("language"))));
    if (!design)
        return BadInput;
    const QString &componentName = args.positional.at(1);
    const QString &rowName = args.positional.at(2);
    dd::Component *component = findComponent(*design->root, componentName);
    if (!component) {
        printError(QStringLiteral("no component named \"%1\"").arg(componentName));
        return BadInput;
    }
    // A row of either tab; the Properties tab first, as the inspector opens on it.
    const auto language = design->language;
    QString refusal = QStringLiteral("%1 has no row \"%2\"").arg(component->name(), rowName);
    bool found = false;
    for (const Tab tab : {Tab::Properties, Tab::Events}) {
        const QList<InspectorRow> rows = dd::inspector::inspectorRows(*component, tab, language);
        if (const InspectorRow *row = dd::inspector::findRow(rows, rowName)) {
            refusal = dd::inspector::setTypedValue(*component, *row, args.positional.at(3));
            found = true;
            break;
        }
    }
    if (!found || !refusal.isEmpty()) {
        printError(refusal);
        return BadInput;
    }
    const QString out = args.output.isEmpty() ? path : args.output;
    if (auto error = dd::designfile::saveDesignFile(*design->root, out)) {
        printError(dd::describe(*error));
        return BadInput;
    }
    return Ok;
}

} // namespace dlgc
