// The views follow their controls: every change of the model shows at once.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "app/pictures/picture_library.h"
#include "app/views/data_views.h"
#include "gen_oohg/text_writers.h"
#include "model/choice_controls.h"
#include "model/containers.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "model/enchoice_bar.h"
#include "dictionary/data_folder.h"
#include "model/field_lines.h"
#include "model/oohg/view_controls.h"
#include "model/oohg/window.h"
#include "model/text_controls.h"
#include "view_fixture.h"

using namespace dd;
using namespace dd::gui;

// Registers the node list as a metatype so it can ride in a QVariant, both as a data-row value and
// through setProperty("Items").
Q_DECLARE_METATYPE(QList<dd::TreeNode>)

// What a view shows of one attribute.
using Observe = std::function<QVariant(ComponentView *)>;
// Registering the function type lets QTest::addColumn<Observe> and QFETCH carry a different lambda
// in each data row.
Q_DECLARE_METATYPE(Observe)

namespace {

// A TTMSDialog root when advpl is true, a THWindow otherwise; every caller pairs it with
// advplClasses() or oohgClasses() to match, and the ViewHost takes ownership.
std::unique_ptr<DesignRoot> rootOf(bool advpl)
{
    return advpl ? std::unique_ptr<DesignRoot>(new TTMSDialog) : std::unique_ptr<DesignRoot>(new THWindow);
}

// Every text the view shows, whatever widget shows it.
QStringList shownTexts(const QWidget *view)
{
    // Texts are gathered by widget type, labels first, then buttons, group boxes, combo items,
    // list items, table headers and tree items, so a test comparing the whole list depends on this
    // order.
    QStringList texts;
    // findChildren searches recursively, so widgets nested deeper inside the view are counted too.
    for (const QLabel *w : view->findChildren<QLabel *>())
        texts << w->text();
    for (const QAbstractButton *w : view->findChildren<QAbstractButton *>())
        texts << w->text();
    for (const QGroupBox *w : view->findChildren<QGroupBox *>())
        texts << w->title();
    for (const QComboBox *w : view->findChildren<QComboBox *>())
        for (int i = 0; i < w->count(); ++i)
            texts << w->itemText(i);
    for (const QListWidget *w : view->findChildren<QListWidget *>())
        for (int i = 0; i < w->count(); ++i)
            texts << w->item(i)->text();
    // Only horizontal header texts are read, so a grid contributes its column titles, not its
    // cells.
    for (const QTableWidget *w : view->findChildren<QTableWidget *>())
        for (int i = 0; i < w->columnCount(); ++i)
            texts << w->horizontalHeaderItem(i)->text();
    // The iterator walks every item depth first in pre-order, so clients() yields Clientes,
    // Ativos, Norte in that order; it takes a non-const tree, hence the const_cast.
    for (const QTreeWidget *w : view->findChildren<QTreeWidget *>())
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(w)); *it; ++it)
            texts << (*it)->text(0);
    // Without this, a whole-list comparison such as {"Title"} for an empty grid would fail on
    // buttons that carry no text.
    texts.removeAll(QString()); // the grid's corner button and the like
    return texts;
}

// One root "Clientes" stored expanded, one child "Ativos" stored collapsed, and a leaf "Norte";
// treeShowsItsNodesExpandedAsStored checks exactly these flags.
QList<TreeNode> clients()
{
    return {TreeNode{"Clientes", true, {TreeNode{"Ativos", false, {TreeNode{"Norte", false, {}}}}}}};
}

// A fixed-width dictionary line: the title cut or padded to 12 columns, 15 flag columns, then the
// size. For a used field the last two flag columns hold two marker characters; otherwise all 15
// are blank. For example, fieldLine("Nome", true, "030") is 12 + 15 + 3 = 30 characters long.
QString fieldLine(const QString &title, bool used, const QString &size = QStringLiteral("010"))
{
    const QString flags = used ? QString(13, ' ') + QChar(0xC7) + QChar(0xE1) : QString(15, ' ');
    return title.leftJustified(12, ' ', true) + flags + size;
}

// The widget is grabbed and one pixel is read, so the test checks what is actually painted rather
// than a palette setting.
QColor pixelAt(QWidget *widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

// Masking out the vertical bits makes AlignHCenter|AlignVCenter compare equal to AlignHCenter, and
// the int fits the QVariant(int(...)) values in the data rows.
int horizontal(Qt::Alignment alignment) { return int(alignment & Qt::AlignHorizontal_Mask); }

} // namespace

// Each private slot is a Qt Test function, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TstViewUpdates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showsWhatTheModelHolds_data();
    void showsWhatTheModelHolds();
    void followsEveryDrawnAttribute_data();
    void followsEveryDrawnAttribute();
    void geometryFollowsTheModel();
    void paletteColoursAndFonts();
    void pageFollowsItsFoldersFont();
    void enchoiceShowsItsPreview();
    void enchoiceBarShowsItsButtons();
    void pictureButtonShowsItsStandardPicture();
    void gridsShowTheirColumns();
    void dataPreviewsSayWhenNoDictionaryIsImported_data();
    void dataPreviewsSayWhenNoDictionaryIsImported();
    void treeShowsItsNodesExpandedAsStored();
};

// The texts are read from the components themselves, not through a program that installs
// their writers.
void TstViewUpdates::initTestCase() { installOohgTextWriters(); }

// Each row gives the family, the class, one property, the value written and the texts that must
// appear afterwards; a tree row expects all three node texts because shownTexts walks every tree
// item.
void TstViewUpdates::showsWhatTheModelHolds_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("shown");
    const QStringList yesNo{"Sim", "Nao"};
    const QVariant items = QVariant(yesNo);
    const QVariant nodes = QVariant::fromValue(clients());
    const QStringList tree{"Clientes", "Ativos", "Norte"};
    QTest::newRow("TTSay caption") << true << "TTSay" << QByteArray("Caption") << QVariant("Nome:") << QStringList{"Nome:"};
    QTest::newRow("TTButton caption") << true << "TTButton" << QByteArray("Caption") << QVariant("Gravar") << QStringList{"Gravar"};
    QTest::newRow("TTCheckBox caption") << true << "TTCheckBox" << QByteArray("Caption") << QVariant("Ativo") << QStringList{"Ativo"};
    QTest::newRow("TTPanel caption") << true << "TTPanel" << QByteArray("Caption") << QVariant("Dados") << QStringList{"Dados"};
    QTest::newRow("TTGroup caption") << true << "TTGroup" << QByteArray("Caption") << QVariant("Endereco") << QStringList{"Endereco"};
    QTest::newRow("TTRadMenu caption") << true << "TTRadMenu" << QByteArray("Caption") << QVariant("Tipo") << QStringList{"Tipo"};
    QTest::newRow("TTRadMenu items") << true << "TTRadMenu" << QByteArray("Items") << items << yesNo;
    QTest::newRow("TTComboBox items") << true << "TTComboBox" << QByteArray("Items") << items << yesNo;
    QTest::newRow("TTListBox items") << true << "TTListBox" << QByteArray("Items") << items << yesNo;
    QTest::newRow("TTDbTree nodes") << true << "TTDbTree" << QByteArray("Items") << nodes << tree;
    QTest::newRow("THLabel caption") << false << "THLabel" << QByteArray("Caption") << QVariant("Nome:") << QStringList{"Nome:"};
    QTest::newRow("THButton caption") << false << "THButton" << QByteArray("Caption") << QVariant("OK") << QStringList{"OK"};
    QTest::newRow("THCheckBox caption") << false << "THCheckBox" << QByteArray("Caption") << QVariant("Ativo") << QStringList{"Ativo"};
    QTest::newRow("THFrame caption") << false << "THFrame" << QByteArray("Caption") << QVariant("Grupo") << QStringList{"Grupo"};
    QTest::newRow("THRadioGroup items") << false << "THRadioGroup" << QByteArray("Items") << items << yesNo;
    QTest::newRow("THComboBox items") << false << "THComboBox" << QByteArray("Items") << items << yesNo;
    QTest::newRow("THListBox items") << false << "THListBox" << QByteArray("Items") << items << yesNo;
    QTest::newRow("THTree nodes") << false << "THTree" << QByteArray("Items") << nodes << tree;
}

// Writes go through QObject::setProperty, so a class that lacks the named property fails the
// QVERIFY instead of passing silently.
void TstViewUpdates::showsWhatTheModelHolds()
{
    QFETCH(bool, advpl);
    QFETCH(QString, className);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, shown);
    fixture::ViewHost host(rootOf(advpl), advpl ? advplClasses() : oohgClasses());
    Control *control = host.place(className);
    control->setBounds(8, 8, 200, 120);
    ComponentView *view = host.show(control);

    QVERIFY(control->setProperty(property.constData(), value));
    // Containment rather than equality, so other texts the view shows, and their order, do not
    // matter.
    const QStringList texts = shownTexts(view);
    for (const QString &text : shown)
        QVERIFY2(texts.contains(text), qPrintable(text + " not in " + texts.join('|')));
}

// An empty pictureProperty means no picture is loaded first, and an invalid value means the
// picture file path itself is written.
void TstViewUpdates::followsEveryDrawnAttribute_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("pictureProperty"); // set to a picture file first, when given
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Observe>("observe");
    QTest::addColumn<QVariant>("shown");
    // findChild returns the first matching descendant, so each observer expects the view to hold
    // one widget of that type.
    const Observe labelAlignment = [](ComponentView *v) { return horizontal(v->findChild<QLabel *>()->alignment()); };
    const Observe labelFramed = [](ComponentView *v) { return v->findChild<QLabel *>()->frameStyle() != QFrame::NoFrame; };
    const Observe labelWraps = [](ComponentView *v) { return v->findChild<QLabel *>()->wordWrap(); };
    const Observe fillsBackground = [](ComponentView *v) { return v->autoFillBackground(); };
    const Observe editHides = [](ComponentView *v) { return v->findChild<QLineEdit *>()->echoMode() == QLineEdit::Password; };
    const Observe editAlignment = [](ComponentView *v) { return horizontal(v->findChild<QLineEdit *>()->alignment()); };
    const Observe editReadOnly = [](ComponentView *v) { return v->findChild<QLineEdit *>()->isReadOnly(); };
    const Observe memoReadOnly = [](ComponentView *v) { return v->findChild<QPlainTextEdit *>()->isReadOnly(); };
    // A picture file shows without the frame that marks a picture still to come.
    const Observe showsFile = [](ComponentView *v) { return v->findChild<QLabel *>()->frameStyle() == QFrame::NoFrame; };
    const Observe stretches = [](ComponentView *v) { return v->findChild<QLabel *>()->hasScaledContents(); };
    const QByteArray none;
    QTest::newRow("THLabel ctAlign") << false << "THLabel" << none << QByteArray("ctAlign") << QVariant(1) // CENTERALIGN
                                     << labelAlignment << QVariant(int(Qt::AlignHCenter));
    QTest::newRow("THLabel lBorder") << false << "THLabel" << none << QByteArray("lBorder") << QVariant(true) << labelFramed << QVariant(true);
    QTest::newRow("THLabel WordWrap") << false << "THLabel" << none << QByteArray("WordWrap") << QVariant(true) << labelWraps << QVariant(true);
    QTest::newRow("TTSay WordWrap") << true << "TTSay" << none << QByteArray("WordWrap") << QVariant(true) << labelWraps << QVariant(true);
    // Transparent set to true must turn autoFillBackground off, hence the expected false.
    QTest::newRow("TTSay Transparent") << true << "TTSay" << none << QByteArray("Transparent") << QVariant(true) << fillsBackground << QVariant(false);
    QTest::newRow("TTGet lPassword") << true << "TTGet" << none << QByteArray("lPassword") << QVariant(true) << editHides << QVariant(true);
    QTest::newRow("THEdit lPassword") << false << "THEdit" << none << QByteArray("lPassword") << QVariant(true) << editHides << QVariant(true);
    QTest::newRow("TTGet lCenter") << true << "TTGet" << none << QByteArray("lCenter") << QVariant(true) << editAlignment
                                   << QVariant(int(Qt::AlignHCenter));
    QTest::newRow("TTGet lRight") << true << "TTGet" << none << QByteArray("lRight") << QVariant(true) << editAlignment
                                  << QVariant(int(Qt::AlignRight));
    QTest::newRow("TTGet lReadOnly") << true << "TTGet" << none << QByteArray("lReadOnly") << QVariant(true) << editReadOnly << QVariant(true);
    QTest::newRow("TTMultiGet lReadOnly") << true << "TTMultiGet" << none << QByteArray("lReadOnly") << QVariant(true) << memoReadOnly << QVariant(true);
    // The invalid QVariant is replaced by the temporary file path inside the test, and showsFile
    // expects the placeholder frame to be gone.
    QTest::newRow("THImage cFileName") << false << "THImage" << none << QByteArray("cFileName") << QVariant() << showsFile << QVariant(true);
    // The picture is loaded before the check, and because the pre-write check needs the view to
    // differ from false, a freshly loaded picture must already be scaled.
    QTest::newRow("THImage Stretch") << false << "THImage" << QByteArray("cFileName") << QByteArray("Stretch") << QVariant(false) << stretches << QVariant(false);
    QTest::newRow("TTBitmap Stretch") << true << "TTBitmap" << QByteArray("cBmpFile") << QByteArray("Stretch") << QVariant(false) << stretches << QVariant(false);
}

// The view follows a write through the model's generic path alone: nothing else tells it.
void TstViewUpdates::followsEveryDrawnAttribute()
{
    QFETCH(bool, advpl);
    QFETCH(QString, className);
    QFETCH(QByteArray, pictureProperty);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(Observe, observe);
    QFETCH(QVariant, shown);
    // The folder and logo.png are removed when the test returns.
    QTemporaryDir dir;
    const QString pictureFile = dir.filePath(QStringLiteral("logo.png"));
    // A 16 by 16 dark blue image; QImage::save picks the PNG format from the file suffix.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(pictureFile));
    if (!value.isValid())
        value = pictureFile; // the picture file itself is the value written

    fixture::ViewHost host(rootOf(advpl), advpl ? advplClasses() : oohgClasses());
    Control *control = host.place(className);
    control->setBounds(8, 8, 120, 40);
    ComponentView *view = host.show(control);
    // Every write here expects an empty QString from writeProperty, which is how an accepted write
    // is reported.
    if (!pictureProperty.isEmpty())
        QCOMPARE(control->writeProperty(pictureProperty.constData(), pictureFile), QString());
    // Without this guard, a row whose observed value already matched would pass even if the view
    // never reacted.
    QVERIFY(observe(view) != shown);

    QCOMPARE(control->writeProperty(property.constData(), value), QString());
    QCOMPARE(observe(view), shown);
}

void TstViewUpdates::geometryFollowsTheModel()
{
    // The say is placed inside the panel and its view is created inside the panel view's child
    // area, so its geometry is relative to that area.
    fixture::ViewHost host(rootOf(true), advplClasses());
    auto *panel = host.place<TTPanel>();
    panel->setBounds(10, 20, 200, 100);
    ComponentView *panelView = host.show(panel);
    auto *say = host.place<TTSay>(panel);
    ComponentView *sayView = host.show(say, panelView);

    say->setBounds(40, 24, 65, 13);
    QCOMPARE(sayView->geometry(), QRect(40, 24, 65, 13));
    QCOMPARE(sayView->parentWidget(), panelView->childArea());
    // setWidth alters only the width: the view keeps its position and becomes 90 wide.
    say->setWidth(90);
    QCOMPARE(sayView->width(), 90);
    // setLeft moves only x, so the panel view goes from (10, 20) to (30, 20).
    panel->setLeft(30);
    QCOMPARE(panelView->pos(), QPoint(30, 20));
}

void TstViewUpdates::paletteColoursAndFonts()
{
    fixture::ViewHost host(rootOf(true), advplClasses());
    auto *say = host.place<TTSay>();
    say->setBounds(0, 0, 60, 20);
    // With the caption empty, pixel (2, 2) shows only the background, with no glyph over it.
    say->setCaption(QString());
    ComponentView *view = host.show(say);

    say->setNClrBack(TColorA::CLR_HGRAY);
    QCOMPARE(pixelAt(view, {2, 2}), QColor(192, 192, 192));
    say->setNClrText(TColorA::CLR_RED);
    // The text colour is read from the palette because no caption text is painted.
    QCOMPARE(view->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    // An OOHG label paints its Color; a font of 12 points (-16 at 96 pixels per inch) shows 16
    // pixels high, and the same 12 points designed at 120 pixels per inch (-20) too.
    fixture::ViewHost oohg(rootOf(false), oohgClasses());
    Control *label = oohg.place(QStringLiteral("THLabel"));
    label->setBounds(0, 0, 60, 20);
    label->setCaption(QString());
    ComponentView *labelView = oohg.show(label);
    label->setColor(Color::rgb(10, 200, 30));
    QCOMPARE(pixelAt(labelView, {2, 2}), QColor(10, 200, 30));
    // A system colour looks as the generated program writes it.
    label->setColor(Color{Color::clBtnFace});
    QCOMPARE(pixelAt(labelView, {2, 2}), QColor(240, 240, 240));
    // The generated script must carry the same 240, 240, 240 that is painted, not the symbolic
    // system colour.
    QVERIFY(label->property("Script").toString().contains(QLatin1String(",{240,240,240},")));
    Font font;
    font.name = QStringLiteral("Arial");
    font.height = -16;
    font.style = TFontStyle::fsBold;
    label->setFont(font);
    QCOMPARE(labelView->font().pixelSize(), 16);
    QVERIFY(labelView->font().bold());
    // At 120 pixels per inch, a height of -20 maps to 20 × 96 / 120 = 16 pixels, the same as -16
    // at 96.
    oohg.root->setPixelsPerInch(120);
    font.height = -20;
    label->setFont(font);
    QCOMPARE(labelView->font().pixelSize(), 16);
}

void TstViewUpdates::pageFollowsItsFoldersFont()
{
    fixture::ViewHost host(rootOf(true), advplClasses());
    auto *folder = host.place<TTFolder>();
    folder->setBounds(0, 0, 200, 150);
    ComponentView *folderView = host.show(folder);
    // The page is placed in the folder and shown inside the folder's view, so it can take the
    // folder's font.
    auto *page = host.place<TTaDialogs>(folder);
    ComponentView *pageView = host.show(page, folderView);

    Font font;
    font.height = -21;
    // Only the folder's font is set; the page shows 21 pixels through parentFont, with nothing
    // written to the page itself.
    folder->setFont(font);
    QVERIFY(page->parentFont());
    QCOMPARE(pageView->font().pixelSize(), 21);
}

void TstViewUpdates::enchoiceShowsItsPreview()
{
    setFieldLineSource([](const QString &) {
        return QStringList{fieldLine("Codigo", true, "006"), fieldLine("Filial", false), fieldLine("Nome", true, "030")};
    });
    fixture::ViewHost host(rootOf(true), advplClasses());
    host.root->setPreviewsEnabled(true);
    auto *enchoice = host.place<TTEnchoice>();
    ComponentView *view = host.show(enchoice);

    enchoice->setCAlias(QStringLiteral("sa1"));
    const QList<EnchoicePreviewField> fields = enchoice->previewFields();
    // Three lines are given, but Filial is not used, so only two preview fields remain.
    QCOMPARE(fields.size(), 2);
    QStringList captions;
    for (const QLabel *label : view->findChildren<QLabel *>())
        captions << label->text().trimmed();
    QCOMPARE(captions, (QStringList{"Codigo", "Nome"}));
    const QList<QLineEdit *> edits = view->findChildren<QLineEdit *>();
    QCOMPARE(edits.size(), 2);
    // Mapping through global coordinates gives the edit's position relative to the view even when
    // the edit is nested, and it must match the editLeft and editTop that previewFields reports.
    QCOMPARE(view->mapFromGlobal(edits.at(1)->mapToGlobal(QPoint(0, 0))), QPoint(fields.at(1).editLeft, fields.at(1).editTop));
    QCOMPARE(edits.at(1)->width(), fields.at(1).editWidth);
    QVERIFY(!edits.at(0)->hasFrame());

    // Another table lays the preview out anew.
    setFieldLineSource([](const QString &) { return QStringList{fieldLine("Valor", true)}; });
    // A new alias rebuilds the preview: one dictionary line leaves one edit, and the two earlier
    // edits are gone.
    enchoice->setCAlias(QStringLiteral("SE1"));
    QCOMPARE(view->findChildren<QLineEdit *>().size(), 1);
    setFieldLineSource({});
}

void TstViewUpdates::enchoiceBarShowsItsButtons()
{
    fixture::ViewHost host(rootOf(true), advplClasses());
    // The host window is shown before the bar's geometry and width are compared with the window's
    // own size.
    host.window.show();
    auto *bar = host.place<TTEnchoiceBar>();
    auto *view = qobject_cast<EnchoiceBarView *>(host.show(bar));
    QVERIFY(view);
    // Six standard pictures come first and OK and CANCEL always come last, so an added button
    // appears between them.
    const QStringList standard{"S4WB005N", "S4WB006N", "S4WB007N", "S4WB008N", "S4WB010N", "S4WB016N"};
    QCOMPARE(view->buttonPictures(), standard + QStringList({"OK", "CANCEL"}));

    TaButton *note = bar->addButton();
    QCOMPARE(view->buttonPictures(), standard + QStringList({"AFASTAME", "OK", "CANCEL"}));
    // An edit of an item through the generic write is announced by the item.
    QCOMPARE(note->writeProperty("cBitmap", QVariant::fromValue(TTResource::NOTE)), QString());
    QCOMPARE(view->buttonPictures(), standard + QStringList({"NOTE", "OK", "CANCEL"}));

    // White, across the top, 24 high; the seventh button (from 144) shows the NOTE picture.
    QCOMPARE(view->geometry(), QRect(0, 0, host.window.width(), 24));
    // After the resize the bar follows the window's new width of 500.
    host.window.resize(500, 300);
    QCOMPARE(view->width(), 500);
    QCOMPARE(pixelAt(view, {400, 2}), QColor(Qt::white));
    // 6 buttons × 24 pixels = 144, so the seventh button's square is grabbed.
    const QImage bar24 = view->grab(QRect(144, 0, 24, 24)).toImage();
    // The NOTE picture is drawn in blue; the bar and the buttons are white and grey.
    bool inked = false;
    // The loop stops at the first pixel whose blue exceeds red by more than 60 and green by more
    // than 30; white (255, 255, 255) and greys have equal channels and never match.
    for (int y = 0; y < 24 && !inked; ++y) {
        for (int x = 0; x < 24 && !inked; ++x) {
            const QColor c = bar24.pixelColor(x, y);
            inked = c.blue() > c.red() + 60 && c.blue() > c.green() + 30;
        }
    }
    QVERIFY2(inked, "the NOTE button does not show its picture");

    // Clearing the button list removes the added button, leaving the standard buttons plus OK and
    // CANCEL.
    bar->aButtons()->clear();
    QCOMPARE(view->buttonPictures(), standard + QStringList({"OK", "CANCEL"}));
}

void TstViewUpdates::pictureButtonShowsItsStandardPicture()
{
    fixture::ViewHost host(rootOf(true), advplClasses());
    auto *button = host.place<TTSButton>();
    ComponentView *view = host.show(button);
    QCOMPARE(view->size(), QSize(52, 22));
    const auto icon = [view] { return view->findChild<QAbstractButton *>()->icon(); };
    QVERIFY(!icon().isNull());
    // The icon is sampled at 18 pixels before the type changes, so the next check proves the
    // picture itself changed.
    const QImage first = icon().pixmap(18, 18).toImage();

    button->setNType(2);
    QVERIFY(icon().pixmap(18, 18).toImage() != first);
    // Both images are converted to ARGB32 so that a difference in pixel format alone cannot fail
    // the comparison.
    QCOMPARE(icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32),
             picture(QStringLiteral("S4WB019N")).toImage().convertToFormat(QImage::Format_ARGB32));
    // A number without a standard picture shows none.
    button->setNType(30);
    QVERIFY(icon().isNull());
}

void TstViewUpdates::gridsShowTheirColumns()
{
    fixture::ViewHost host(rootOf(true), advplClasses());
    auto *browse = host.place<TTMsSelect>();
    ComponentView *view = host.show(browse);
    // An empty browse shows a single "Title" header.
    QCOMPARE(shownTexts(view), QStringList{"Title"});

    auto *table = host.place<TTCriaTrab>();
    auto *code = table->addField();
    code->setProperty("cTitle", QStringLiteral("Codigo"));
    auto *value = table->addField();
    value->setProperty("cTitle", QStringLiteral("Valor"));
    // A temporary table's field titles replace the header, one column per field in the order they
    // were added; nullptr brings "Title" back.
    browse->setTempTable(table);
    QCOMPARE(shownTexts(view), (QStringList{"Codigo", "Valor"}));
    browse->setTempTable(nullptr);
    QCOMPARE(shownTexts(view), QStringList{"Title"});

    fixture::ViewHost oohg(rootOf(false), oohgClasses());
    auto *grid = oohg.place<THBrowse>();
    ComponentView *gridView = oohg.show(grid);
    QCOMPARE(shownTexts(gridView), QStringList{"Title"});
    grid->columns()->add();
    // The column count is read directly because the new column's header may have no text for
    // shownTexts.
    QCOMPARE(gridView->findChild<QTableWidget *>()->columnCount(), 2);
}

void TstViewUpdates::dataPreviewsSayWhenNoDictionaryIsImported_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("aliasProperty");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QStringList>("shown");
    // Two classes, each with and without a dictionary, give four rows; the enchoice shows alias
    // and reason as one text with a line break, while the grid shows them as two texts.
    for (bool imported : {false, true}) {
        const QByteArray when = imported ? " with a dictionary" : " without a dictionary";
        const QStringList enchoiceShows{"SA1\nno dictionary imported"}, gridShows{"SA1", "no dictionary imported"};
        QTest::newRow(QByteArray("enchoice" + when).constData())
            << QStringLiteral("TTEnchoice") << QByteArray("cAlias") << imported
            << (imported ? QStringList() : enchoiceShows);
        QTest::newRow(QByteArray("grid" + when).constData())
            << QStringLiteral("TTMsNewGetDados") << QByteArray("Alias") << imported
            << (imported ? QStringList() : gridShows);
    }
}

// An enchoice or grid whose table no dictionary describes names its alias and the reason,
// instead of a blank box; a table the imported dictionary lacks stays empty.
void TstViewUpdates::dataPreviewsSayWhenNoDictionaryIsImported()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, aliasProperty);
    QFETCH(bool, imported);
    QFETCH(QStringList, shown);
    QTemporaryDir dataFolder;
    setDataFolder(dataFolder.path());
    if (imported) {
        // An empty dictionary file is enough to count as imported; QFile closes it when it leaves
        // scope.
        QFile dictionary(dictionaryFilePath());
        QVERIFY(dictionary.open(QIODevice::WriteOnly));
    }
    fixture::ViewHost host(rootOf(true), advplClasses());
    host.root->setPreviewsEnabled(true);
    Control *control = host.place(className);
    ComponentView *view = host.show(control);
    // The alias is written in lower case but is expected back as "SA1".
    QVERIFY(control->writeProperty(aliasProperty.constData(), QStringLiteral("sa1")).isEmpty());
    QStringList texts = shownTexts(view);
    // shownTexts reads only headers, so the first cell is added here; for the grid, the reason
    // text is expected to come from it.
    for (const QTableWidget *grid : view->findChildren<QTableWidget *>())
        if (const QTableWidgetItem *cell = grid->item(0, 0))
            texts << cell->text();
    QCOMPARE(texts, shown);
    setDataFolder(QString());
}

void TstViewUpdates::treeShowsItsNodesExpandedAsStored()
{
    fixture::ViewHost host(rootOf(true), advplClasses());
    auto *tree = host.place<TTDbTree>();
    ComponentView *view = host.show(tree);
    // Nodes set after the view exists must still show with their stored expanded flags.
    tree->setNodes(clients());
    auto *widget = view->findChild<QTreeWidget *>();
    QCOMPARE(widget->topLevelItemCount(), 1);
    QTreeWidgetItem *top = widget->topLevelItem(0);
    QVERIFY(top->isExpanded());
    QCOMPARE(top->child(0)->text(0), QStringLiteral("Ativos"));
    QVERIFY(!top->child(0)->isExpanded());
    QCOMPARE(top->child(0)->child(0)->text(0), QStringLiteral("Norte"));
    // An empty list clears the widget completely.
    tree->setNodes({});
    QCOMPARE(widget->topLevelItemCount(), 0);
}

// QTEST_MAIN creates a QApplication, which the widgets these tests build require.
QTEST_MAIN(TstViewUpdates)
#include "tst_view_updates.moc"
