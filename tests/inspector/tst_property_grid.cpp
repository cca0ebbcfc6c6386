// The property grid over a scripted row source: rows and sub-rows, the in-place editors,
// applying and cancelling, refusals, bold non-default rows, the filter, and re-reading.
#include <QComboBox>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "../app/scripted_prompts.h"
#include "inspector/property_grid.h"
#include "inspector/property_grid_model.h"

using namespace dd::gui;

namespace {

// Builds one row from its parts. isDefault keeps PropertyRow's own setting, so a test that needs a
// bold row sets it afterwards, as the constructor does for nLeft.
PropertyRow row(const QString &name, const QString &value, RowButton button = RowButton::None, bool readOnly = false,
                const QList<PropertyRow> &children = {})
{
    PropertyRow r;
    r.name = name;
    r.value = value;
    r.button = button;
    r.readOnly = readOnly;
    r.children = children;
    return r;
}

// Rows as a control shows them; applied texts are stored and reported as a change.
class ScriptedRows : public PropertyRowSource {
public:
    // The top-level indices used as paths below are: 0 cName, 1 nLeft, 2 lShowHint, 3 nAt, 4 Font,
    // 5 bValid, 6 aItems. So {4, 1} is Font's Size and {4, 2, 0} is fsBold under Style, and the
    // table holds eleven rows once sub-rows are counted.
    ScriptedRows()
    {
        table = {row("cName", "oGet1"),
                 row("nLeft", "10"),
                 row("lShowHint", ".F.", RowButton::DropDown),
                 row("nAt", "3", RowButton::UpDown),
                 row("Font", "(TFont)", RowButton::Dialog, true,
                     {row("cName", "Tahoma"), row("Size", "8"),
                      row("Style", "[]", RowButton::None, true, {row("fsBold", ".F.", RowButton::DropDown)})}),
                 row("bValid", "", RowButton::Dialog),
                 row("aItems", "Array", RowButton::None, true)};
        // nLeft is the one row marked as differing from its default, which the bold test relies
        // on.
        table[1].isDefault = false;
    }

    // Returns the table by value, so a change a test makes to table is seen only when the grid
    // next asks, which the tests trigger by emitting rowsChanged.
    QList<PropertyRow> rows() const override { return table; }
    // Records every path asked for, which is why the list is mutable in a const method, and offers
    // the same two values for any row.
    QStringList valueList(const RowPath &path) const override
    {
        valueListsAsked << path;
        return {QStringLiteral(".T."), QStringLiteral(".F.")};
    }
    // Each call is logged before the refusal check, so a refused text still counts as one apply; a
    // refusal leaves the stored value alone and emits nothing. On success the value is stored,
    // onApply may reshape the table, and only then is rowsChanged emitted, so the grid rereads
    // both changes at once.
    QString apply(const RowPath &path, const QString &text) override
    {
        applied << Applied{path, text};
        if (!refusal.isEmpty())
            return refusal;
        at(path).value = text;
        if (onApply)
            onApply();
        Q_EMIT rowsChanged();
        return {};
    }
    // Only records which row asked for its dialog; no dialog is opened.
    void openEditor(const RowPath &path) override { editorsOpened << path; }
    // The empty path, meaning no current row, gets the fixed text the hint test expects when a new
    // source lacks the row.
    QString hint(const RowPath &path) const override
    {
        return path.isEmpty() ? QStringLiteral("No information") : QStringLiteral("hint of ") + at(path).name;
    }

    // Walks the path one level at a time: the first index picks a top-level row, and each later
    // index picks a child of the row reached so far. The path must name an existing row.
    PropertyRow &at(const RowPath &path)
    {
        PropertyRow *r = &table[path.first()];
        for (qsizetype i = 1; i < path.size(); ++i)
            r = &r->children[path[i]];
        return *r;
    }
    // The const lookup reuses the same walk.
    const PropertyRow &at(const RowPath &path) const { return const_cast<ScriptedRows *>(this)->at(path); }

    // One recorded apply call. The defaulted equality lets tests compare whole lists of them with
    // QCOMPARE.
    struct Applied {
        RowPath path;
        QString text;
        friend bool operator==(const Applied &, const Applied &) = default;
    };
    QList<PropertyRow> table;
    QList<Applied> applied;
    QString refusal;
    // Runs inside apply after the new value is stored, so the rows change while the grid is still
    // applying.
    std::function<void()> onApply;
    QList<RowPath> editorsOpened;
    mutable QList<RowPath> valueListsAsked;
};

// Members are built in declaration order, so the message boxes and the source exist before the
// grid that uses them, and the grid is destroyed first.
struct GridFixture {
    test::ScriptedMessageBoxes boxes;
    ScriptedRows rows;
    PropertyGrid grid{boxes};
    GridFixture() { grid.setSource(&rows); }

    // Indices are taken from the view's own model, so they match what is shown, filtered or not.
    QAbstractItemModel *shown() const { return grid.view()->model(); }
    // The shown row reached through these displayed names, in the given column.
    QModelIndex find(const QStringList &names, int column = PropertyGridModel::NameColumn) const
    {
        // Matches each name against column 0 among the children of the row found so far. If
        // several siblings share a name, the last one wins; any missing level yields an invalid
        // index.
        QModelIndex parent;
        QModelIndex found;
        for (const QString &name : names) {
            found = {};
            for (int r = 0; r < shown()->rowCount(parent); ++r) {
                if (shown()->index(r, 0, parent).data().toString() == name)
                    found = shown()->index(r, 0, parent);
            }
            if (!found.isValid())
                return {};
            parent = found;
        }
        // After the path is followed by name, the cell in the asked column of the last row is
        // returned.
        return found.siblingAtColumn(column);
    }
    QWidget *openEditor(const QStringList &names)
    {
        const QModelIndex value = find(names, PropertyGridModel::ValueColumn);
        // Making the value current opens its editor when the grid is shown, as a click does.
        grid.view()->setCurrentIndex(value);
        // Without a shown grid, setting the current index opens no editor, so edit is called. For
        // a row that cannot be edited no widget exists, and null is returned.
        if (!grid.view()->indexWidget(value))
            grid.view()->edit(value);
        return grid.view()->indexWidget(value);
    }
    // Every shown row as "name=value", sub-rows indented by two blanks a level.
    QStringList shownRows(const QModelIndex &parent = {}, const QString &indent = {}) const
    {
        // Lists depth-first, each parent before its sub-rows; e.g. Font gives "Font=(TFont)" and
        // then "  cName=Tahoma", and fsBold two levels down gets four blanks. Collapsed rows are
        // listed too, since the model is read, not the view.
        QStringList lines;
        for (int r = 0; r < shown()->rowCount(parent); ++r) {
            const QModelIndex name = shown()->index(r, 0, parent);
            lines << indent + name.data().toString() + QLatin1Char('=') + name.siblingAtColumn(1).data().toString();
            lines += shownRows(name, indent + QStringLiteral("  "));
        }
        return lines;
    }
};

// Where the keys of an editor are typed.
QWidget *typingWidget(QWidget *editor)
{
    // A drop-down editor types into the combo's own line edit. A dialog row's editor is a plain
    // container holding a line edit beside its button, found here as a child.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->lineEdit();
    if (qobject_cast<QLineEdit *>(editor) || qobject_cast<QSpinBox *>(editor))
        return editor;
    return editor->findChild<QLineEdit *>();
}

void typeText(QWidget *editor, const QString &text)
{
    // A spin box gets its value as a number, so text that is not an integer sets 0. Every other
    // editor is taken to type into a line edit.
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        spin->setValue(text.toInt());
    else
        static_cast<QLineEdit *>(typingWidget(editor))->setText(text);
}

} // namespace

// Each slot with a _data twin runs once per row that the twin adds.
class TestPropertyGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsAndSubRowsShown();
    void editorFollowsButton_data();
    void editorFollowsButton();
    void enterAppliesEscapeCancels_data();
    void enterAppliesEscapeCancels();
    void leavingEditorApplies_data();
    void leavingEditorApplies();
    void unchangedTextIsNoEdit_data();
    void unchangedTextIsNoEdit();
    void refusalShownAndOldValueKept();
    void readOnlyRowsNotTyped();
    void dialogButtonOpensRowEditor();
    void dropDownOffersSourceValues();
    void nonDefaultRowsBold();
    void filterNarrowsRows_data();
    void filterNarrowsRows();
    void rereadKeepsCurrentAndExpansion();
    void rowsChangingDuringApply();
    void hintFollowsCurrentRow();
};

void TestPropertyGrid::rowsAndSubRowsShown()
{
    GridFixture f;
    QCOMPARE(f.shownRows(), (QStringList{"cName=oGet1", "nLeft=10", "lShowHint=.F.", "nAt=3", "Font=(TFont)",
                                          "  cName=Tahoma", "  Size=8", "  Style=[]", "    fsBold=.F.", "bValid=",
                                          "aItems=Array"}));
    // Sub-rows start collapsed; only after Font is expanded does its Size row get a valid
    // rectangle in the view.
    const QModelIndex font = f.find({"Font"});
    QVERIFY(!f.grid.view()->isExpanded(font));
    f.grid.view()->expand(font);
    QVERIFY(f.grid.view()->isExpanded(font));
    QVERIFY(f.grid.view()->visualRect(f.find({"Font", "Size"})).isValid());
}

void TestPropertyGrid::editorFollowsButton_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QString>("shownText");
    QTest::newRow("text") << QStringList{"cName"} << "QLineEdit" << "oGet1";
    QTest::newRow("drop-down") << QStringList{"lShowHint"} << "QComboBox" << ".F.";
    QTest::newRow("up-down") << QStringList{"nAt"} << "QSpinBox" << "3";
    QTest::newRow("dialog") << QStringList{"bValid"} << "QWidget" << "";
    QTest::newRow("sub-row") << QStringList{"Font", "cName"} << "QLineEdit" << "Tahoma";
}

void TestPropertyGrid::editorFollowsButton()
{
    QFETCH(QStringList, row);
    QFETCH(QString, editorClass);
    QFETCH(QString, shownText);
    GridFixture f;
    QWidget *editor = f.openEditor(row);
    QVERIFY(editor);
    // The editor class follows the row's button, and a sub-row is edited like a top-level text
    // row.
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), editorClass);
    QWidget *typing = typingWidget(editor);
    QVERIFY(typing);
    // The spin box is read through its displayed text; the others are read from their line edit.
    const QString text = qobject_cast<QSpinBox *>(typing) ? qobject_cast<QSpinBox *>(typing)->text()
                                                          : static_cast<QLineEdit *>(typing)->text();
    QCOMPARE(text, shownText);
    const bool hasDialogButton = editor->findChild<QToolButton *>() != nullptr;
    // Only the dialog row's bare QWidget carries a tool button.
    QCOMPARE(hasDialogButton, editorClass == QLatin1String("QWidget"));
}

void TestPropertyGrid::enterAppliesEscapeCancels_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<RowPath>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("text, Enter") << QStringList{"cName"} << RowPath{0} << "oGetTotal" << int(Qt::Key_Return) << "oGetTotal";
    QTest::newRow("text, Esc") << QStringList{"cName"} << RowPath{0} << "oGetTotal" << int(Qt::Key_Escape) << "oGet1";
    // The drop-down rows type ".t." to show that the typed text is applied as written, not
    // replaced by the listed ".T.". Key_Enter on the up-down row checks that the keypad key
    // commits too.
    QTest::newRow("drop-down typed, Enter") << QStringList{"lShowHint"} << RowPath{2} << ".t." << int(Qt::Key_Return) << ".t.";
    QTest::newRow("drop-down typed, Esc") << QStringList{"lShowHint"} << RowPath{2} << ".t." << int(Qt::Key_Escape) << ".F.";
    QTest::newRow("up-down, Enter") << QStringList{"nAt"} << RowPath{3} << "7" << int(Qt::Key_Enter) << "7";
    QTest::newRow("up-down, Esc") << QStringList{"nAt"} << RowPath{3} << "7" << int(Qt::Key_Escape) << "3";
    QTest::newRow("dialog row typed, Enter") << QStringList{"bValid"} << RowPath{5} << "{||.T.}" << int(Qt::Key_Return) << "{||.T.}";
    QTest::newRow("dialog row typed, Esc") << QStringList{"bValid"} << RowPath{5} << "{||.T.}" << int(Qt::Key_Escape) << "";
    QTest::newRow("sub-row, Enter") << QStringList{"Font", "Size"} << RowPath{4, 1} << "12" << int(Qt::Key_Return) << "12";
}

void TestPropertyGrid::enterAppliesEscapeCancels()
{
    QFETCH(QStringList, row);
    QFETCH(RowPath, path);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shownAfter);
    GridFixture f;
    QWidget *editor = f.openEditor(row);
    QVERIFY(editor);
    typeText(editor, typed);
    // The key goes to the widget that takes keyboard input, so a combo or dialog row sees it as
    // real typing would.
    QTest::keyClick(typingWidget(editor), Qt::Key(key));
    // The editor closes after the key is handled, so the test waits until no widget remains on the
    // value cell.
    QTRY_VERIFY(!f.grid.view()->indexWidget(f.find(row, 1)));
    // Enter or Return must apply exactly once, with the typed text and the row's path. Escape must
    // apply nothing and leave the old value shown.
    const bool applies = key != Qt::Key_Escape;
    const QList<ScriptedRows::Applied> expected = applies ? QList<ScriptedRows::Applied>{{path, typed}}
                                                          : QList<ScriptedRows::Applied>();
    QCOMPARE(f.rows.applied, expected);
    QCOMPARE(f.find(row, 1).data().toString(), shownAfter);
}

void TestPropertyGrid::leavingEditorApplies_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("text") << QStringList{"nLeft"} << "24";
    QTest::newRow("drop-down") << QStringList{"lShowHint"} << ".T.";
    QTest::newRow("dialog row") << QStringList{"bValid"} << "{||Valida()}";
}

void TestPropertyGrid::leavingEditorApplies()
{
    QFETCH(QStringList, row);
    QFETCH(QString, typed);
    GridFixture f;
    // Focus only moves, and the editor only loses it, in a shown and active window, so the grid is
    // shown and its activation awaited.
    f.grid.show();
    QApplication::setActiveWindow(&f.grid);
    QVERIFY(QTest::qWaitForWindowActive(&f.grid));
    QWidget *editor = f.openEditor(row);
    QVERIFY(editor);
    QTRY_VERIFY(editor->isAncestorOf(QApplication::focusWidget()) || editor == QApplication::focusWidget());
    typeText(editor, typed);
    // Moving focus to the filter box commits the edit here, with no key pressed.
    f.grid.filterBox()->setFocus();
    QTRY_COMPARE(f.rows.applied.size(), 1);
    QCOMPARE(f.rows.applied.first().text, typed);
    QTRY_COMPARE(f.find(row, 1).data().toString(), typed);
}

void TestPropertyGrid::unchangedTextIsNoEdit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("text") << "cName" << "oGet1";
    QTest::newRow("drop-down") << "lShowHint" << ".F.";
    QTest::newRow("up-down") << "nAt" << "3";
    // Several controls that disagree show a blank, which the spin box cannot show.
    QTest::newRow("blank up-down") << "nAt" << "";
}

void TestPropertyGrid::unchangedTextIsNoEdit()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    GridFixture f;
    // Puts the test value into the row and rereads, so the editor opens on it.
    for (PropertyRow &r : f.rows.table) {
        if (r.name == name)
            r.value = value;
    }
    Q_EMIT f.rows.rowsChanged();
    QWidget *editor = f.openEditor({name});
    // Return with nothing typed must close the editor without any apply. The row keeps its text,
    // including the blank that the spin box cannot hold.
    QTest::keyClick(typingWidget(editor), Qt::Key_Return);
    QTRY_VERIFY(!f.grid.view()->indexWidget(f.find({name}, 1)));
    QVERIFY(f.rows.applied.isEmpty());
    QCOMPARE(f.find({name}, 1).data().toString(), value);
}

void TestPropertyGrid::refusalShownAndOldValueKept()
{
    GridFixture f;
    // A non-empty refusal makes apply reject every text.
    f.rows.refusal = QStringLiteral("Invalid property value.");
    QWidget *editor = f.openEditor({"nLeft"});
    typeText(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The refusal text reaches the scripted message boxes. The row still shows 10 because the
    // source did not store "abc".
    QTRY_COMPARE(f.boxes.shown, QStringList{"|Invalid property value."});
    QCOMPARE(f.rows.applied.size(), 1);
    QCOMPARE(f.find({"nLeft"}, 1).data().toString(), QStringLiteral("10"));
}

void TestPropertyGrid::readOnlyRowsNotTyped()
{
    GridFixture f;
    const QModelIndex items = f.find({"aItems"}, 1);
    QVERIFY(!(items.flags() & Qt::ItemIsEditable));
    // QAbstractItemView::edit warns with this text when no editor can be opened, so the warning is
    // expected rather than failing the test.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    QVERIFY(!f.openEditor({"aItems"}));
    QVERIFY(!(f.find({"Font", "Style"}, 1).flags() & Qt::ItemIsEditable));
    QVERIFY(!(f.find({"cName"}).flags() & Qt::ItemIsEditable)); // names are never typed
    // A read-only row with an editor dialog opens, but its text cannot be typed.
    QWidget *font = f.openEditor({"Font"});
    QVERIFY(font);
    QVERIFY(static_cast<QLineEdit *>(typingWidget(font))->isReadOnly());
    // Writing through the model is refused as well, so nothing reaches apply.
    QVERIFY(!f.shown()->setData(f.find({"Font"}, 1), QStringLiteral("Arial")));
    QVERIFY(f.rows.applied.isEmpty());
}

void TestPropertyGrid::dialogButtonOpensRowEditor()
{
    GridFixture f;
    QWidget *editor = f.openEditor({"bValid"});
    typeText(editor, QStringLiteral("typed but not applied"));
    // The button hands the row's path to the source's openEditor and closes the in-place editor,
    // dropping the typed text.
    editor->findChild<QToolButton *>()->click();
    QCOMPARE(f.rows.editorsOpened, QList<RowPath>{RowPath{5}});
    QTRY_VERIFY(!f.grid.view()->indexWidget(f.find({"bValid"}, 1)));
    QVERIFY(f.rows.applied.isEmpty());
}

void TestPropertyGrid::dropDownOffersSourceValues()
{
    GridFixture f;
    // fsBold sits two levels down, so its ancestors are expanded before its editor is opened.
    f.grid.view()->expandAll();
    auto *combo = qobject_cast<QComboBox *>(f.openEditor({"Font", "Style", "fsBold"}));
    QVERIFY(combo);
    // The value list is fetched once, for the fsBold path, and fills the combo in the source's
    // order.
    QCOMPARE(f.rows.valueListsAsked, QList<RowPath>{RowPath({4, 2, 0})});
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral(".T."));
    // Picking an entry applies it without Enter.
    combo->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is raised here as a pick would.
    Q_EMIT combo->activated(0);
    QTRY_COMPARE(f.rows.applied, (QList<ScriptedRows::Applied>{{RowPath{4, 2, 0}, ".T."}}));
    QCOMPARE(f.find({"Font", "Style", "fsBold"}, 1).data().toString(), QStringLiteral(".T."));
}

void TestPropertyGrid::nonDefaultRowsBold()
{
    GridFixture f;
    // Reads the font the model gives a cell. A cell with no FontRole yields a default font, which
    // is not bold.
    auto bold = [&f](const QStringList &names, int column) {
        return f.find(names, column).data(Qt::FontRole).value<QFont>().bold();
    };
    QVERIFY(bold({"nLeft"}, 1));
    // A non-default row is bold in both columns.
    QVERIFY(bold({"nLeft"}, 0));
    QVERIFY(!bold({"cName"}, 1));
    // Following the source: a row back at its default is plain again.
    f.rows.table[1].isDefault = true;
    f.rows.table[0].isDefault = false;
    Q_EMIT f.rows.rowsChanged();
    QVERIFY(!bold({"nLeft"}, 1));
    QVERIFY(bold({"cName"}, 1));
}

void TestPropertyGrid::filterNarrowsRows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("case-blind") << "NLEFT" << QStringList{"nLeft=10"};
    // "na" matches any part of a name, case-blind: cName and nAt match, and Font stays as the
    // parent of its matching cName. Font's other sub-rows, Size and Style, drop out.
    QTest::newRow("part of names") << "na" << QStringList{"cName=oGet1", "nAt=3", "Font=(TFont)", "  cName=Tahoma"};
    QTest::newRow("sub-row keeps its parent") << "size" << QStringList{"Font=(TFont)", "  Size=8"};
    QTest::newRow("two levels down") << "fsbold"
                                     << QStringList{"Font=(TFont)", "  Style=[]", "    fsBold=.F."};
    QTest::newRow("a match keeps its sub-rows")
        << "style" << QStringList{"Font=(TFont)", "  Style=[]", "    fsBold=.F."};
    QTest::newRow("nothing matches") << "zzz" << QStringList();
}

void TestPropertyGrid::filterNarrowsRows()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    GridFixture f;
    // Typing into the filter box, key by key, drives the filter.
    QTest::keyClicks(f.grid.filterBox(), filter);
    QCOMPARE(f.shownRows(), shown);
    // The first shown row is expanded so that matches inside it are visible, unless it has no
    // sub-rows.
    if (!shown.isEmpty())
        QVERIFY(f.grid.view()->isExpanded(f.shown()->index(0, 0)) || f.shown()->rowCount(f.shown()->index(0, 0)) == 0);
    f.grid.filterBox()->clear();
    // Clearing the filter brings back all eleven rows.
    QCOMPARE(f.shownRows().size(), 11);
}

void TestPropertyGrid::rereadKeepsCurrentAndExpansion()
{
    GridFixture f;
    QTreeView *view = f.grid.view();
    view->expand(f.find({"Font"}));
    view->expand(f.find({"Font", "Style"}));
    // {4, 1} is Font's Size row.
    f.grid.setCurrentRow({4, 1});
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("Size"));

    // New values only.
    QSignalSpy resets(f.shown(), &QAbstractItemModel::modelReset);
    f.rows.table[4].children[1].value = QStringLiteral("10");
    Q_EMIT f.rows.rowsChanged();
    QCOMPARE(resets.size(), 0);
    QCOMPARE(f.find({"Font", "Size"}, 1).data().toString(), QStringLiteral("10"));
    QCOMPARE(f.grid.currentRow(), (RowPath{4, 1}));

    // New rows: the same rows stay current and expanded by their names.
    f.rows.table.prepend(row("cCaption", "Total"));
    Q_EMIT f.rows.rowsChanged();
    QCOMPARE(resets.size(), 1);
    QCOMPARE(f.grid.currentRow(), (RowPath{5, 1}));
    QVERIFY(view->isExpanded(f.find({"Font"})));
    QVERIFY(view->isExpanded(f.find({"Font", "Style"})));
    QVERIFY(!view->isExpanded(f.find({"nLeft"})));
}

void TestPropertyGrid::rowsChangingDuringApply()
{
    GridFixture f;
    // Writing the name adds a row, as a reference that shows new sub-rows would.
    f.rows.onApply = [&f] { f.rows.table.append(row("cVariable", "nTotal")); };
    QWidget *editor = f.openEditor({"cName"});
    typeText(editor, QStringLiteral("oTotal"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid must cope with rows growing inside apply: the new cVariable row shows, making
    // twelve, and cName keeps the applied text.
    QTRY_COMPARE(f.shownRows().size(), 12);
    QCOMPARE(f.find({"cName"}, 1).data().toString(), QStringLiteral("oTotal"));
    QCOMPARE(f.find({"cVariable"}, 1).data().toString(), QStringLiteral("nTotal"));
}

void TestPropertyGrid::hintFollowsCurrentRow()
{
    GridFixture f;
    QSignalSpy hints(&f.grid, &PropertyGrid::hintChanged);
    f.grid.setCurrentRow({1});
    f.grid.setCurrentRow({4, 0});
    // One hint is sent per change of the current row.
    QCOMPARE(hints.size(), 2);
    QCOMPARE(hints.at(0).at(0).toString(), QStringLiteral("hint of nLeft"));
    QCOMPARE(hints.at(1).at(0).toString(), QStringLiteral("hint of cName"));
    // Another component with the same row keeps it current; one without it has no row.
    ScriptedRows same;
    f.grid.setSource(&same);
    QCOMPARE(f.grid.currentRow(), (RowPath{4, 0}));
    QCOMPARE(hints.last().at(0).toString(), QStringLiteral("hint of cName"));
    ScriptedRows other;
    other.table = {row("cCaption", "Total")};
    // The other source has no Font, so the current row is cleared and the hint comes from the
    // source's answer for the empty path.
    f.grid.setSource(&other);
    QCOMPARE(f.grid.currentRow(), RowPath());
    QCOMPARE(hints.last().at(0).toString(), QStringLiteral("No information"));
}

QTEST_MAIN(TestPropertyGrid)
#include "tst_property_grid.moc"
