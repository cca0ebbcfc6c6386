#pragma once
// The element structure of a highlighter rule file: tags on their own, a Name attribute at most,
// text inside the innermost elements. Entities are the format's own: «&qt;» for the double
// quote besides «&amp;», «&lt;» and «&gt;». Input is Windows-1252 and untrusted.
#include <QList>
#include <QString>

#include "model/read_result.h"

namespace dd::assist {

struct RuleElement {
    QString name;
    QString nameAttribute;       // the value of Name="...", unescaped
    QString text;                // the text inside, unescaped (blank for elements that hold elements)
    QList<RuleElement> children;
    qint64 line = 0;             // where its start tag is, from 1
};

// The outermost element of `data`; a failure names the line where the input stops making sense.
ReadResult<RuleElement> readRuleElements(const char *data, qsizetype size);

// «&qt;», «&amp;», «&lt;», «&gt;» for the four characters that need them.
QString escapeRuleText(const QString &text);

} // namespace dd::assist
