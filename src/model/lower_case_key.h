#pragma once
// A name in lower case, to look it up in a table keyed by lower-case names. ASCII names,
// nearly all of them, are lowered on the stack, so a lookup costs no heap string.
#include <QString>
#include <QVarLengthArray>

#include "model/case_blind_index.h"

namespace dd {

class LowerCaseKey {
public:
    explicit LowerCaseKey(QStringView name)
    {
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            if (u >= 0x80) { // beyond ASCII the full case mapping decides, as QString::toLower does
                m_key = name.toString().toLower();
                return;
            }
            m_lowered.append(QChar(asciiLower(u)));
        }
        m_key = QString::fromRawData(m_lowered.constData(), m_lowered.size());
    }
    LowerCaseKey(const LowerCaseKey &) = delete;
    LowerCaseKey &operator=(const LowerCaseKey &) = delete;

    // For lookups only: even a copy of the text reads this object's buffer.
    const QString &text() const { return m_key; }
    // A string of its own, for storing as a key.
    QString toString() const { return QString(m_key.constData(), m_key.size()); }

private:
    QVarLengthArray<QChar, 64> m_lowered;
    QString m_key;
};

} // namespace dd
