// Replacing a file whole: a write that fails anywhere (a full disk, here a file-size limit)
// leaves the old file and no temporary file behind, and tells why.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include "file_size_limit.h"
#include "fileio/atomic_file.h"

using dd::fileio::AtomicFile;
using dd::fileio::writeFileAtomically;

namespace {

// The "<missing>" marker lets a check tell an absent file from an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writePlainly(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Hidden and system entries are listed as well, so no leftover temporary can escape the count; the
// name sort makes the list comparable.
QStringList entriesOf(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The system's text for EFBIG, which writes cut short by FileSizeLimit report.
const QString kTooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));

} // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replacesTheTargetWhole();
    void failedWriteLeavesTheTarget_data();
    void failedWriteLeavesTheTarget();
    void writesAfterAFailureAreRefused();
    void abandonedFileLeavesNoTemporary();
    void staleTemporariesGoWithTheNextWrite();
    void writesThroughALink();
    void missingFolderIsReported();
};

void AtomicFileTest::replacesTheTargetWhole()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.afm"));
    writePlainly(target, "the old version, longer than the new one");
    // Owner read and write plus group read, so the check below can see that the replacement keeps
    // them.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    QCOMPARE(writeFileAtomically(target, "new"), std::nullopt);
    QCOMPARE(contents(target), QByteArray("new"));
    // The 0x0FFF mask drops the Owner flags, which lie above it, and keeps the user, group and
    // other bits.
    QCOMPARE(QFile::permissions(target) & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("out.afm")});
}

void AtomicFileTest::failedWriteLeavesTheTarget_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("targetExists");
    // The first two fit one buffer of a buffered writer, whose failure shows only when the
    // buffer is flushed on the way to the rename.
    QTest::newRow("cut after 4 KB of 6 KB") << 4096 << 6035 << true;
    // A limit of zero makes even the first byte fail.
    QTest::newRow("nothing fits") << 0 << 100 << true;
    QTest::newRow("cut in a large write") << 65536 << 300000 << true;
    // With no old file, a failed write must leave the folder empty.
    QTest::newRow("new file") << 4096 << 6035 << false;
}

void AtomicFileTest::failedWriteLeavesTheTarget()
{
    QFETCH(int, limit);
    QFETCH(int, size);
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.afm"));
    const QByteArray old = "the good old design";
    if (targetExists)
        writePlainly(target, old);

    std::optional<QString> error;
    {
        // The limit is lifted at the end of this block, before the checks read the folder.
        const FileSizeLimit full{rlim_t(limit)};
        error = writeFileAtomically(target, QByteArray(size, 'x'));
    }
    QVERIFY(error);
    QCOMPARE(*error, QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(target), kTooLarge));
    QCOMPARE(contents(target), targetExists ? old : QByteArray("<missing>"));
    QCOMPARE(entriesOf(dir), targetExists ? QStringList{QStringLiteral("out.afm")} : QStringList());
}

// A writer that goes on after a failed write (as a buffered one may) gets no file with a hole.
void AtomicFileTest::writesAfterAFailureAreRefused()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("dictionary.dic"));
    writePlainly(target, "old");
    AtomicFile file(target);
    QCOMPARE(file.create(), std::nullopt);
    // 100 bytes stay below the 150-byte limit set next.
    QCOMPARE(file.write(QByteArray(100, 'a')), qint64(100));
    {
        FileSizeLimit full(150);
        // This write would bring the file to 200 bytes, past the 150 allowed.
        QCOMPARE(file.write(QByteArray(100, 'b')), qint64(-1));
    }
    QCOMPARE(file.write(QByteArray(100, 'c')), qint64(-1)); // room again, but the file has a hole
    // The reason kept is that of the first failed write.
    QCOMPARE(file.errorString(), kTooLarge);
    // commit refuses and reports that reason; the target keeps "old".
    const auto error = file.commit();
    QVERIFY(error);
    QVERIFY(error->endsWith(kTooLarge));
    QCOMPARE(contents(target), QByteArray("old"));
    QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("dictionary.dic")});
}

void AtomicFileTest::abandonedFileLeavesNoTemporary()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.prw"));
    writePlainly(target, "old");
    {
        AtomicFile file(target);
        QCOMPARE(file.create(), std::nullopt);
        file.write("half of it");
        // While the file is open, the folder holds the target and one temporary file.
        QCOMPARE(entriesOf(dir).size(), 2);
    }
    QCOMPARE(contents(target), QByteArray("old"));
    QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("out.prw")});
}

// A process killed between creating its temporary file and the rename leaves the file; the
// next complete write of the same target removes it, and nothing that only looks alike.
void AtomicFileTest::staleTemporariesGoWithTheNextWrite()
{
    QTemporaryDir dir;
    // The stale names are the target name, ".tmp-" and six letters or digits; each unrelated name
    // departs from that in one way: another base, five characters, a suffix, or a hyphen.
    const QStringList stale{QStringLiteral("out.afm.tmp-Ab12Cd"), QStringLiteral("out.afm.tmp-zzzzzz")};
    const QStringList unrelated{QStringLiteral("other.afm.tmp-Ab12Cd"), QStringLiteral("out.afm.tmp-Ab12C"),
                                QStringLiteral("out.afm.tmp-Ab12Cd.keep"), QStringLiteral("out.afm.tmp-Ab-2Cd")};
    for (const QString &name : stale + unrelated)
        writePlainly(dir.filePath(name), "cut");

    QCOMPARE(writeFileAtomically(dir.filePath(QStringLiteral("out.afm")), "whole"), std::nullopt);
    QStringList expected = unrelated;
    expected.append(QStringLiteral("out.afm"));
    expected.sort();
    QCOMPARE(entriesOf(dir), expected);
}

void AtomicFileTest::writesThroughALink()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.afm"));
    const QString link = dir.filePath(QStringLiteral("link.afm"));
    writePlainly(real, "old");
    QVERIFY(QFile::link(real, link));
    QCOMPARE(writeFileAtomically(link, "new"), std::nullopt);
    // The link stays a link to the same file, and the new bytes land in that file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    QCOMPARE(contents(real), QByteArray("new"));
}

void AtomicFileTest::missingFolderIsReported()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("no/such/folder/out.afm"));
    // The message here uses the path exactly as given.
    QCOMPARE(writeFileAtomically(target, "x"),
             QStringLiteral("Cannot write \"%1\": %2").arg(target, QString::fromLocal8Bit(std::strerror(ENOENT))));
}

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "tst_atomic_file.moc"
