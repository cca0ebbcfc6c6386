#pragma once
// What the enchoice shows on the design surface: a label and a flat edit per used field of its
// table, laid out in two columns the way the ERP's edit form places them.
#include <QList>
#include <QString>
#include <QStringList>

namespace dd {

struct EnchoicePreviewField {
    QString caption;
    int labelLeft = 0;
    int labelTop = 0;
    int editLeft = 0;
    int editTop = 0;
    int editWidth = 0;
    friend bool operator==(const EnchoicePreviewField &, const EnchoicePreviewField &) = default;
};

// The fields of the used lines among the dictionary's field lines, positioned inside the
// enchoice.
QList<EnchoicePreviewField> enchoicePreviewLayout(const QStringList &fieldLines);

} // namespace dd
