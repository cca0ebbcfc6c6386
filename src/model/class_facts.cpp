/*
 * Reads the Q_CLASSINFO entries of a component class into a ClassFacts record. readFact parses
 * each name/value pair into one field. A pair whose name is unknown, or whose value cannot be
 * parsed, is collected as a problem line, and the read goes on with the next pair. classFacts
 * keeps only the facts and drops the problems.
 */
#include "model/class_facts.h"

#include <QMetaEnum>

namespace dd {

namespace {

std::optional<QSize> sizeText(const QString &text)
{
    // The size is split at the first lower-case 'x', and both parts must be positive integers.
    // "75x25" gives 75 by 25, while "75X25", "x25" and "0x10" give nothing.
    const qsizetype x = text.indexOf(QLatin1Char('x'));
    bool wideOk = false, highOk = false;
    const int width = x < 0 ? 0 : text.left(x).toInt(&wideOk);
    const int height = x < 0 ? 0 : text.mid(x + 1).toInt(&highOk);
    if (!wideOk || !highOk || width <= 0 || height <= 0)
        return std::nullopt;
    return QSize(width, height);
}

std::optional<bool> flagText(const QString &text)
{
    // Only the exact lower-case words count; "True" is unreadable.
    if (text == QLatin1StringView("true"))
        return true;
    if (text == QLatin1StringView("false"))
        return false;
    return std::nullopt;
}

template <typename Enum>
std::optional<Enum> enumText(const char *text)
{
    bool ok = false;
    // The text must be a key of the Q_ENUM type Enum, looked up with Qt's keyToValue.
    const int value = QMetaEnum::fromType<Enum>().keyToValue(text, &ok);
    return ok ? std::optional<Enum>(Enum(value)) : std::nullopt;
}

// Reads one class info into `facts`; false when the name is unknown or the value unreadable.
bool readFact(ClassFacts &facts, QLatin1StringView name, const char *value)
{
    const QString text = QString::fromLatin1(value);
    const auto flag = [&](bool &fact) {
        const std::optional<bool> read = flagText(text);
        if (read)
            fact = *read;
        return read.has_value();
    };
    if (name == QLatin1StringView("PreName"))
        return true; // the naming prefix, read by the component itself
    if (name == QLatin1StringView("View")) {
        const auto view = enumText<ClassFacts::View>(value);
        // An unreadable view or folder part leaves the earlier value in place and reports false.
        facts.view = view.value_or(facts.view);
        return view.has_value();
    }
    if (name == QLatin1StringView("FolderPart")) {
        const auto part = enumText<ClassFacts::FolderPart>(value);
        facts.folderPart = part.value_or(facts.folderPart);
        return part.has_value();
    }
    if (name == QLatin1StringView("DefaultSize") || name == QLatin1StringView("FixedSize")) {
        const std::optional<QSize> size = sizeText(text);
        if (size && name == QLatin1StringView("DefaultSize"))
            facts.defaultSize = *size;
        else if (size)
            facts.fixedSize = size;
        return size.has_value();
    }
    if (name == QLatin1StringView("FixedHeight")) {
        bool ok = false;
        const int height = text.toInt(&ok);
        if (ok && height > 0)
            facts.fixedHeight = height;
        return ok && height > 0;
    }
    if (name == QLatin1StringView("ToolkitBase")) {
        // The base name is stored even when empty, but an empty one is still reported as a
        // problem.
        facts.toolkitBase = text;
        return !text.isEmpty();
    }
    if (name == QLatin1StringView("HoldsControls"))
        return flag(facts.holdsControls);
    if (name == QLatin1StringView("KeepsCaption"))
        return flag(facts.keepsCaption);
    if (name == QLatin1StringView("PlacedWithoutText"))
        return flag(facts.placedWithoutText);
    if (name == QLatin1StringView("PlacedOnRoot"))
        return flag(facts.placedOnRoot);
    return false;
}

} // namespace

ClassFactsReading readClassFacts(const QMetaObject &meta)
{
    ClassFactsReading reading;
    // Class info of the bases comes first, so a descendant's own declaration wins.
    for (int i = 0; i < meta.classInfoCount(); ++i) {
        const QMetaClassInfo info = meta.classInfo(i);
        // Each problem reads as Class: "Name" = "Value", so a bad entry names its class.
        if (!readFact(reading.facts, QLatin1StringView(info.name()), info.value()))
            reading.problems.append(QStringLiteral("%1: \"%2\" = \"%3\"")
                                        .arg(QLatin1StringView(meta.className()), QLatin1StringView(info.name()),
                                             QLatin1StringView(info.value())));
    }
    return reading;
}

ClassFacts classFacts(const QMetaObject &meta) { return readClassFacts(meta).facts; }

// The object must not be null. Its runtime class is read, not the static type of the pointer.
ClassFacts classFacts(const QObject *object) { return classFacts(*object->metaObject()); }

} // namespace dd
