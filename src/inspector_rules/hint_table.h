#pragma once
// The Portuguese hints of the inspector's rows, found by displayed name.
#include <QList>
#include <QString>

namespace dd::inspector {

class HintTable {
public:
    struct Row {
        QString name;
        QString hint;
    };

    // Built and sorted once, on first use.
    static const HintTable &instance();

    // The hint of the row shown as `displayName` (case-sensitive), else "No information".
    QString hint(const QString &displayName) const;

    const QList<Row> &rows() const { return m_rows; }

private:
    HintTable();
    QList<Row> m_rows;
};

} // namespace dd::inspector
