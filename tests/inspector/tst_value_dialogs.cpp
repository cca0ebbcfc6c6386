// The colour, font and picture editors of the grid's rows.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "../app/scripted_prompts.h"
#include "inspector/picture_editor.h"
#include "inspector/value_dialogs.h"

using namespace dd;
using namespace dd::gui;

namespace {

// Answers with a prepared colour or font and records what the dialog started from.
class ScriptedValueDialogs : public ValueDialogs {
public:
    // Records the colour the caller started the dialog from, then returns the prepared answer. An
    // unset colorAnswer is an empty optional, which chooseColor treats as a cancel (see
    // cancelledDialogsChangeNothing).
    std::optional<QColor> color(const QColor &initial) override
    {
        colorShown = initial;
        return colorAnswer;
    }
    // Same as color(): keeps the starting font for the test to inspect and returns fontAnswer,
    // which is empty unless a test sets it.
    std::optional<QFont> font(const QFont &initial) override
    {
        fontShown = initial;
        return fontAnswer;
    }
    // Both answers start empty, so a default-constructed ScriptedValueDialogs cancels every
    // dialog.
    std::optional<QColor> colorAnswer;
    std::optional<QFont> fontAnswer;
    // Written only when the matching dialog is asked for. A test can therefore compare it against
    // what chooseColor or chooseFont passed in.
    QColor colorShown;
    QFont fontShown;
};

// Scans every descendant push button and returns the first whose text equals the caption exactly,
// including the '&' mnemonic marker. It returns null when none matches. The callers click the
// result at once, so the caption must exist.
QPushButton *buttonCaptioned(QWidget *dialog, const QString &caption)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

} // namespace

class TestValueDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colorRoundTrip_data();
    void colorRoundTrip();
    void fontRoundTrip_data();
    void fontRoundTrip();
    void cancelledDialogsChangeNothing();
    void pictureLoadAndClear();
    void pictureLoadCancelledKeepsFile();
};

// The stored integers keep red in the low byte and blue in the high byte. 0x0000FF is shown as
// QColor(255,0,0). Chosen (0,128,255) is stored as 0xFF8000: blue 0xFF, green 0x80, red 0x00.
// Likewise (1,2,3) becomes 0x030201. The 0x1FFFFFFF row shows white as its starting colour.
void TestValueDialogs::colorRoundTrip_data()
{
    QTest::addColumn<qint32>("current");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<qint32>("stored");
    QTest::newRow("basic colour") << qint32(0x0000FF) << QColor(255, 0, 0) << QColor(0, 128, 255) << qint32(0xFF8000);
    // A system colour starts from its classic look (any valid colour here).
    QTest::newRow("system colour") << Color::clBtnFace << QColor() << QColor(Qt::black) << qint32(0);
    QTest::newRow("no colour starts white") << qint32(0x1FFFFFFF) << QColor(Qt::white) << QColor(1, 2, 3) << qint32(0x030201);
}

void TestValueDialogs::colorRoundTrip()
{
    QFETCH(qint32, current);
    QFETCH(QColor, shown);
    QFETCH(QColor, chosen);
    QFETCH(qint32, stored);
    ScriptedValueDialogs dialogs;
    dialogs.colorAnswer = chosen;
    const std::optional<Color> result = chooseColor(dialogs, Color{current});
    QVERIFY(result);
    QCOMPARE(result->value, stored);
    // An invalid `shown` marks a row where the exact starting colour is not fixed; there only its
    // validity is checked.
    if (shown.isValid())
        QCOMPARE(dialogs.colorShown, shown);
    else
        QVERIFY(dialogs.colorShown.isValid());
}

// The expected heights equal minus points × ppi / 72. 12 pt at 96 ppi gives -16, and at 120 ppi
// gives -20. 9 pt at 0 ppi gives -12, the same as at 96 ppi.
void TestValueDialogs::fontRoundTrip_data()
{
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("chosenPoints");
    QTest::addColumn<int>("height");
    QTest::newRow("96 ppi") << 96 << 12 << -16;
    QTest::newRow("120 ppi") << 120 << 12 << -20;
    QTest::newRow("no resolution read") << 0 << 9 << -12;
}

// The current font is Arial at -11 and the dialog answers Courier New, bold and underlined. The
// test checks which fields come from the answer (name, height, style) and which are carried over
// from the current font (colour, charset).
void TestValueDialogs::fontRoundTrip()
{
    QFETCH(int, pixelsPerInch);
    QFETCH(int, chosenPoints);
    QFETCH(int, height);
    Font current;
    current.name = QStringLiteral("Arial");
    current.height = -11;
    current.color = Color{0x00FF00};
    current.charset = FontCharset{0};
    ScriptedValueDialogs dialogs;
    QFont chosen(QStringLiteral("Courier New"));
    chosen.setPointSize(chosenPoints);
    chosen.setBold(true);
    chosen.setUnderline(true);
    dialogs.fontAnswer = chosen;
    const std::optional<Font> result = chooseFont(dialogs, current, pixelsPerInch);
    QVERIFY(result);
    QCOMPARE(dialogs.fontShown.family(), QStringLiteral("Arial"));
    QCOMPARE(result->name, QStringLiteral("Courier New"));
    QCOMPARE(result->height, height);
    QCOMPARE(result->style, TFontStyles(TFontStyle::fsBold) | TFontStyle::fsUnderline);
    QCOMPARE(result->color, current.color); // the dialog does not choose colours here
    QCOMPARE(result->charset, current.charset);
}

// No answers are set, so both scripted dialogs return empty optionals. Both choose functions must
// then return empty as well.
void TestValueDialogs::cancelledDialogsChangeNothing()
{
    ScriptedValueDialogs dialogs;
    QVERIFY(!chooseColor(dialogs, Color{0}));
    QVERIFY(!chooseFont(dialogs, Font{}, 96));
}

// A real 4×4 PNG is written so the editor has an image to preview. The scripted file dialog
// answers with that path. The test checks that the request started from the editor's current file,
// and that Clear empties both the file name and the preview.
void TestValueDialogs::pictureLoadAndClear()
{
    test::ScriptedFileDialogs files;
    QImage pixel(4, 4, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("logo.png"));
    // QTemporaryDir deletes the folder and the PNG when the test returns.
    QVERIFY(pixel.save(file));
    files.answers << file;
    PictureEditor editor(QStringLiteral("old.bmp"), files);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Picture Editor"));
    buttonCaptioned(&editor, QStringLiteral("&Load..."))->click();
    QCOMPARE(editor.fileName(), file);
    QCOMPARE(files.requests.size(), 1);
    QCOMPARE(files.requests.first().initialName, QStringLiteral("old.bmp"));
    QVERIFY(!editor.preview()->pixmap().isNull());
    buttonCaptioned(&editor, QStringLiteral("&Clear"))->click();
    QCOMPARE(editor.fileName(), QString());
    QVERIFY(editor.preview()->pixmap().isNull());
}

// load() is called directly, not through the button. With no queued answer the file dialog
// cancels, and the editor must keep its original name.
void TestValueDialogs::pictureLoadCancelledKeepsFile()
{
    test::ScriptedFileDialogs files; // no answer: the user cancels
    PictureEditor editor(QStringLiteral("old.bmp"), files);
    editor.load();
    QCOMPARE(editor.fileName(), QStringLiteral("old.bmp"));
}

QTEST_MAIN(TestValueDialogs)
#include "tst_value_dialogs.moc"
