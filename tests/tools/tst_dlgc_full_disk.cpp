// dlgc on a file system that is full, as a user meets it: every command that writes a file
// fails with the system's reason and leaves the file it would have replaced as it was. The
// test mounts a small file system of its own, which needs root; elsewhere it skips itself.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "support/file_bytes.h"

namespace {

using dd::test_support::fileBytes;

// Checks that each dlgc command that writes a file fails on a full disk with exit code 1 and the
// system's reason, and leaves the previous target byte for byte. initTestCase mounts a 64 KB tmpfs
// through SmallFileSystem, skipping without root or a mount. It then prepares inputs in an
// ordinary temporary folder: the text form of the order-entry design and an imported dictionary.
// Each data row clears the mount, writes an old target, fills the disk up to the row's free room,
// runs one command aimed at that target, and compares the error text, the target's bytes and the
// directory listing. cleanupTestCase resets m_disk, which unmounts.
struct Run {
    int exitCode = -1;
    QByteArray err;
};

Run dlgc(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(DD_DLGC), args);
    p.waitForFinished(60000);
    // Only standard error is kept, and an abnormal exit becomes -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
}

bool runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // True only when the tool finishes within 30 seconds with a normal exit and code 0.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

const QString kPedido = QStringLiteral(DD_EXAMPLES "/pedido.afm");
const QString kSmallTable = QStringLiteral(DD_TEST_DATA "/sx3/small/SX3010.DBF");

// A tmpfs of 64 KB, unmounted when the object goes, whatever the test did meanwhile.
class SmallFileSystem {
public:
    bool mount()
    {
        // m_mounted is true only after a successful mount, so the destructor never unmounts
        // something it did not mount.
        m_mounted = m_dir.isValid()
            && runTool(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                 QStringLiteral("size=64k"), QStringLiteral("tmpfs"), m_dir.path()});
        return m_mounted;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            runTool(QStringLiteral("umount"), {m_dir.path()});
    }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Hidden files are included and names are sorted, so the final listing check also catches a
    // dot-file left by a failed write.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    void clear() const
    {
        for (const QString &name : entries())
            QFile::remove(filePath(name));
    }
    // Fills the file system up, then gives `room` bytes back.
    bool fill(qint64 room) const
    {
        QFile fill(filePath(QStringLiteral("fill")));
        // Unbuffered writes reach the file system at once, so a short write marks the moment the
        // disk is full.
        if (!fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, '\0');
        // Writes 4096-byte pages until one comes back short; the loop has no body.
        while (fill.write(page) == page.size()) {
        }
        // Shrinking the fill file gives room bytes back; for example, with room 4096 about one
        // page is free. The size is clamped at zero, so it never turns negative.
        return fill.resize(std::max<qint64>(0, fill.size() - room));
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace

class TestDlgcFullDisk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void failedWritesLeaveTheTarget_data();
    void failedWritesLeaveTheTarget();

private:
    std::unique_ptr<SmallFileSystem> m_disk;
    QTemporaryDir m_inputs;
};

void TestDlgcFullDisk::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("mounting a file system needs root");
    m_disk = std::make_unique<SmallFileSystem>();
    if (!m_disk->mount())
        QSKIP("no tmpfs could be mounted here");
    QProcess text;
    // to-text prints to standard output, so its output is sent to the file that the from-text row
    // reads.
    text.setStandardOutputFile(m_inputs.filePath(QStringLiteral("pedido.txt")));
    text.start(QStringLiteral(DD_DLGC), {QStringLiteral("to-text"), kPedido});
    QVERIFY(text.waitForFinished(60000));
    QCOMPARE(text.exitCode(), 0);
    // The dictionary is imported on an ordinary disk for the fields row to read.
    QCOMPARE(dlgc({QStringLiteral("import-dictionary"), kSmallTable, QStringLiteral("-o"),
                   m_inputs.filePath(QStringLiteral("d.dic"))}).exitCode, 0);
}

void TestDlgcFullDisk::cleanupTestCase() { m_disk.reset(); }

void TestDlgcFullDisk::failedWritesLeaveTheTarget_data()
{
    QTest::addColumn<QStringList>("args"); // OUT stands for the target on the full disk
    QTest::addColumn<qint64>("room");
    const QString out = QStringLiteral("OUT");
    const QString text = m_inputs.filePath(QStringLiteral("pedido.txt"));
    const QString dictionary = m_inputs.filePath(QStringLiteral("d.dic"));
    QTest::newRow("save, disk full") << QStringList{"save", kPedido, "-o", out} << qint64(0);
    // 4 KB of the 6 KB design fit: the write is cut, not refused.
    QTest::newRow("save, 4 KB free") << QStringList{"save", kPedido, "-o", out} << qint64(4096);
    QTest::newRow("generate") << QStringList{"generate", kPedido, "-o", out} << qint64(4096);
    QTest::newRow("to-text") << QStringList{"to-text", kPedido, "-o", out} << qint64(4096);
    QTest::newRow("from-text") << QStringList{"from-text", text, "-o", out} << qint64(4096);
    // Rows with room 0 leave no free space at all, so even the first write fails.
    QTest::newRow("fields") << QStringList{"fields", "SA3", "--dictionary", dictionary, "-o", out} << qint64(0);
    QTest::newRow("import-dictionary") << QStringList{"import-dictionary", kSmallTable, "-o", out} << qint64(0);
}

void TestDlgcFullDisk::failedWritesLeaveTheTarget()
{
    QFETCH(QStringList, args);
    QFETCH(qint64, room);
    const QString target = m_disk->filePath(QStringLiteral("OUT"));
    // Each row holds OUT exactly once, and indexOf finds it so it can be replaced with the path on
    // the mount.
    args.replace(args.indexOf(QStringLiteral("OUT")), target);
    // The previous row's target and fill file are removed, so every row starts from an empty disk.
    m_disk->clear();
    // Any existing file serves as a recognisable earlier target; cadastro.afm is taken from the
    // examples.
    const QByteArray previous = fileBytes(QStringLiteral(DD_EXAMPLES "/cadastro.afm"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(previous), previous.size());
    }
    // The disk is filled after the old target is written, so the old file keeps its space and only
    // the new write lacks room.
    QVERIFY(m_disk->fill(room));

    const Run run = dlgc(args);
    QCOMPARE(run.exitCode, 1);
    // The message quotes the target path in the local 8-bit encoding.
    QCOMPARE(run.err, QByteArray("error: Cannot write \"" + target.toLocal8Bit() + "\": No space left on device\n"));
    QCOMPARE(fileBytes(target), previous);
    // Only OUT and fill remain, which shows that no partial or temporary file from the failed
    // write survives.
    QCOMPARE(m_disk->entries(), (QStringList{QStringLiteral("OUT"), QStringLiteral("fill")}));
}

QTEST_GUILESS_MAIN(TestDlgcFullDisk)
#include "tst_dlgc_full_disk.moc"
