// The pictures are found under every name the designer asks for, whatever the case.
#include <QMetaEnum>
#include <QtTest>

#include "app/pictures/picture_library.h"
#include "model/choice_controls.h"
#include "model/class_registry.h"
#include "model/enums.h"

using namespace dd;
using namespace dd::gui;

class TstPictureLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyNamedPictureExists_data();
    void everyNamedPictureExists();
    void lookupIgnoresCase();
    void firstPictureFallsBackInOrder();
    void standardPicturesAreTheTwentyThree();
};

namespace {

// Every key of a Qt-registered enum, in declaration order; E must be registered with Q_ENUM or
// Q_ENUM_NS, or fromType does not compile.
template <typename E>
QStringList enumeratorNames()
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    QStringList names;
    for (int i = 0; i < meta.keyCount(); ++i)
        names.append(QString::fromLatin1(meta.key(i)));
    return names;
}

} // namespace

void TstPictureLibrary::everyNamedPictureExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    // Classes from both registries are kept once each, so no two rows share a data tag.
    QStringList classes;
    for (const ClassRegistry *registry : {&advplClasses(), &oohgClasses()})
        for (const ComponentClass &cls : registry->classes())
            if (!classes.contains(cls.name))
                classes.append(cls.name);
    // The palette's own pictures and the toolkit kinds its classes fall back to.
    classes << "EDITMODE" << "TCOMPONENT" << "CONTAINER" << "TLABEL" << "TEDIT" << "TMEMO" << "TBUTTON"
            << "TBITBTN" << "TCHECKBOX" << "TCOMBOBOX" << "TLISTBOX" << "TRADIOGROUP" << "TPOPUPMENU" << "TPANEL"
            << "TGROUPBOX" << "TPAGECONTROL" << "TTABSHEET" << "TSCROLLBOX" << "TIMAGE" << "TDBGRID" << "TTREEVIEW"
            << "TDBF";
    // Component classes and the toolkit kinds they fall back to are checked at 28 by 28 pixels.
    for (const QString &name : std::as_const(classes))
        QTest::newRow(qPrintable(name)) << name << 28;
    // Button pictures at 24 pixels: the TTResource keys, the standard pictures numbered 1 to 23,
    // and OK and CANCEL.
    QStringList buttons = enumeratorNames<TTResource>();
    for (int nType = 1; nType <= 23; ++nType)
        buttons.append(standardPictureName(nType));
    buttons << "OK" << "CANCEL";
    for (const QString &name : std::as_const(buttons))
        QTest::newRow(qPrintable(name)) << name << 24;
    // TTCores keys are checked as 16-pixel pictures.
    for (const QString &name : enumeratorNames<TTCores>())
        QTest::newRow(qPrintable(name)) << name << 16;
}

void TstPictureLibrary::everyNamedPictureExists()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    // The name must resolve, and the picture must be exactly square at the row's size.
    QVERIFY(hasPicture(name));
    QCOMPARE(picture(name).size(), QSize(size, size));
    // Something is drawn: not every pixel is transparent.
    const QImage image = picture(name).toImage();
    // The scan stops at the first pixel with any alpha; a wholly transparent image leaves drawn
    // false.
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) > 0;
    QVERIFY(drawn);
}

void TstPictureLibrary::lookupIgnoresCase()
{
    const QImage upper = picture(QStringLiteral("TTOFONT")).toImage();
    QVERIFY(!upper.isNull());
    // The same name in mixed and lower case yields an equal image.
    QCOMPARE(picture(QStringLiteral("TToFont")).toImage(), upper);
    QCOMPARE(picture(QStringLiteral("ttofont")).toImage(), upper);
    // An unknown name gives a null pixmap, and an empty name is not a picture.
    QVERIFY(picture(QStringLiteral("NoSuchPicture")).isNull());
    QVERIFY(!hasPicture(QString()));
}

void TstPictureLibrary::firstPictureFallsBackInOrder()
{
    const QImage label = picture(QStringLiteral("TLABEL")).toImage();
    // TMYLABEL has no picture, so the lower-case second name is used and TCOMPONENT is never
    // reached.
    QCOMPARE(firstPicture({QStringLiteral("TMYLABEL"), QStringLiteral("tlabel"), QStringLiteral("TCOMPONENT")}).toImage(),
             label);
    // The first name wins when it exists, even though a later one exists too.
    QCOMPARE(firstPicture({QStringLiteral("TTSAY"), QStringLiteral("TCOMPONENT")}).toImage(),
             picture(QStringLiteral("TTSay")).toImage());
    QVERIFY(firstPicture({QStringLiteral("NONE1"), QStringLiteral("NONE2")}).isNull());
    // No names at all give a null picture.
    QVERIFY(firstPicture({}).isNull());
}

void TstPictureLibrary::standardPicturesAreTheTwentyThree()
{
    // Numbers 3 and 4 are out of name order; outside 1 to 23 there is no picture.
    QCOMPARE(standardPictureName(3), QStringLiteral("S4WB021N"));
    QCOMPARE(standardPictureName(4), QStringLiteral("S4WB020N"));
    // 0 and 24 lie just outside the numbered range, and neither resolves to a picture.
    QVERIFY(!hasPicture(standardPictureName(0)));
    QVERIFY(!hasPicture(standardPictureName(24)));
    // Each number shows a picture of its own.
    QSet<QByteArray> distinct;
    for (int nType = 1; nType <= 23; ++nType) {
        const QImage image = picture(standardPictureName(nType)).toImage();
        // Raw pixel bytes are the set's key, so two pictures that differ in any pixel count as
        // distinct; a count of 23 means no two numbers share a picture.
        distinct.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    QCOMPARE(distinct.size(), 23);
}

QTEST_MAIN(TstPictureLibrary)
#include "tst_picture_library.moc"
