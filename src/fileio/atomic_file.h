#pragma once
// A file that replaces its target only whole: written to a temporary file beside the target
// and renamed over it once every byte is on the disk. A full disk, a failed write or a killed
// process therefore never leaves a cut or empty target, and the old file stays as it was.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace dd::fileio {

class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(const QString &target);
    ~AtomicFile() override; // an uncommitted temporary file goes with the object

    // Creates the temporary file "<target>.tmp-XXXXXX"; the reason when it cannot.
    std::optional<QString> create();
    // Puts the written bytes in the target's place when every write, the flush to the disk and
    // the rename succeeded; otherwise removes the temporary file, leaves the target untouched
    // and returns the reason, as the system words it ("No space left on device").
    std::optional<QString> commit();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    QString failure(int error) const;
    void discard();
    void removeStaleTemporaries() const;

    QString m_target;        // as the caller named it, for messages
    QString m_resolved;      // the file actually replaced (a link's target)
    QByteArray m_temporary;  // encoded path of the temporary file
    int m_descriptor = -1;
    int m_firstError = 0;    // errno of the first failed write; later writes are refused
};

// Writes `bytes` to `path` through an AtomicFile; the reason when the target was not replaced.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace dd::fileio
