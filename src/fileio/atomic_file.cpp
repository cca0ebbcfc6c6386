/*
 * Writes a file by creating a uniquely named temporary beside the target with O_EXCL and writing
 * through an unbuffered QIODevice whose writeData loops over write(2). On commit it syncs, closes
 * and renames the temporary over the target, then syncs the folder. create must come before any
 * write, and commit or destruction ends the cycle. discard is the shared cleanup: it closes the
 * descriptor and unlinks any temporary still named in m_temporary. After a successful commit,
 * temporaries of the same target left from earlier runs are deleted.
 */
#include "fileio/atomic_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dd::fileio {
namespace {

// Temporaries are named "<target>.tmp-" plus kRandomLetters characters from kLetters;
// isTemporaryOf accepts exactly that shape.
constexpr char kTemporaryInfix[] = ".tmp-";
constexpr int kRandomLetters = 6;
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray randomLetters()
{
    QByteArray letters(kRandomLetters, Qt::Uninitialized);
    for (char &c : letters)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return letters;
}

bool isTemporaryOf(const QString &candidate, const QString &prefix)
{
    // With prefix "a.xml.tmp-", the name "a.xml.tmp-Ab12cd" matches, while "a.xml.tmp-Ab12c" (too
    // short) and "a.xml.tmp-Ab12c!" do not.
    if (candidate.size() != prefix.size() + kRandomLetters || !candidate.startsWith(prefix))
        return false;
    return std::all_of(candidate.begin() + prefix.size(), candidate.end(), [](QChar c) {
        // The check below 128 keeps non-ASCII code units away from isalnum, so only ASCII letters
        // and digits pass.
        return c.unicode() < 128 && std::isalnum(c.unicode());
    });
}

// The rename is only durable once the folder's entry is on the disk too; where the system
// cannot sync a folder the file is still complete, so a failure here is not reported.
void syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

AtomicFile::AtomicFile(const QString &target) : m_target(target), m_resolved(target) {}

AtomicFile::~AtomicFile() { discard(); }

QString AtomicFile::failure(int error) const
{
    return QStringLiteral("Cannot write \"%1\": %2")
        .arg(QDir::toNativeSeparators(m_target), QString::fromLocal8Bit(std::strerror(error)));
}

std::optional<QString> AtomicFile::create()
{
    // create may be called again; any earlier temporary is closed and removed first.
    discard();
    const QFileInfo info(m_target);
    // Saving through a link replaces the file it points to and keeps the link.
    m_resolved = info.isSymLink() ? info.symLinkTarget() : m_target;
    const QByteArray base = QFile::encodeName(m_resolved) + kTemporaryInfix;
    // Up to 100 random names are tried. Only EEXIST leads to another try; any other open error
    // ends create at once.
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        const QByteArray candidate = base + randomLetters();
        m_descriptor = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor >= 0)
            m_temporary = candidate;
        else if (errno != EEXIST)
            return failure(errno);
    }
    if (m_descriptor < 0)
        return failure(EEXIST);
    struct stat existing {};
    // The temporary takes the permission bits of an existing regular target, so replacing it keeps
    // the mode. Otherwise it keeps 0666 less the process umask.
    if (::stat(QFile::encodeName(m_resolved).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(m_descriptor, existing.st_mode & 07777);
    // Cleared so a new cycle can write after an earlier one failed.
    m_firstError = 0;
    // Unbuffered, so each write reaches writeData at once and a failure shows in its return value.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return std::nullopt;
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (m_descriptor < 0)
        return -1;
    qint64 written = 0;
    // EINTR is retried, and a zero-byte write is taken as EIO so the loop cannot spin. Once
    // m_firstError is set, every later call returns -1 without writing.
    while (written < size && m_firstError == 0) {
        const ssize_t n = ::write(m_descriptor, data + written, size_t(size - written));
        if (n > 0)
            written += n;
        else if (n == 0)
            m_firstError = EIO;
        else if (errno != EINTR)
            m_firstError = errno;
    }
    if (m_firstError != 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(m_firstError)));
        return -1;
    }
    return written;
}

std::optional<QString> AtomicFile::commit()
{
    if (m_descriptor < 0)
        return failure(EBADF);
    int error = m_firstError;
    if (error == 0 && ::fsync(m_descriptor) != 0)
        error = errno;
    const int descriptor = m_descriptor;
    // The descriptor is given up before close, so discard never closes it a second time, whatever
    // close returns.
    m_descriptor = -1;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    // The rename runs only after fsync and close succeeded, so the target is replaced only by
    // bytes the system reported as written to the disk.
    if (error == 0 && ::rename(m_temporary.constData(), QFile::encodeName(m_resolved).constData()) != 0)
        error = errno;
    if (error != 0) {
        discard();
        return failure(error);
    }
    // Cleared so the destructor's discard does not unlink the path the renamed file now holds.
    m_temporary.clear();
    QIODevice::close();
    syncFolderOf(m_resolved);
    removeStaleTemporaries();
    return std::nullopt;
}

void AtomicFile::discard()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    if (isOpen())
        QIODevice::close();
}

// Temporary files of the same target left by a process killed before its rename.
void AtomicFile::removeStaleTemporaries() const
{
    const QFileInfo target(m_resolved);
    const QString prefix = target.fileName() + QLatin1String(kTemporaryInfix);
    // Only the target's folder is scanned. Hidden entries are included because the target's own
    // name, and so each temporary's, may begin with a dot.
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (isTemporaryOf(entries.fileName(), prefix))
            QFile::remove(path);
    }
}

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    AtomicFile file(path);
    if (auto error = file.create())
        return error;
    // A failed write is kept in m_firstError and reported by commit, so write's return value is
    // not checked here.
    file.write(bytes);
    return file.commit();
}

} // namespace dd::fileio
