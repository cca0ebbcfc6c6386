/*
 * Loads the function catalogue, an XML file of function and constant entries, into completion
 * lists and a list of names, and looks single entries up by name. A missing file is first written
 * from the default catalogue. A write, read or parse failure is returned in CatalogueLoad.failure,
 * and a document without a root sets empty. Loading walks every element recursively, while lookup
 * checks only the root's direct children and never writes a default.
 */
#include "assist/catalogue.h"

#include <QDir>
#include <QFile>

#include "assist/catalogue_default.h"
#include "assist/catalogue_xml.h"
#include "dictionary/data_folder.h"
#include "fileio/whole_file.h"

namespace dd::assist {
namespace {

struct MemberText {
    bool isConst;
    QString value;
};

MemberText memberText(const XmlElement &node)
{
    // A function attribute wins over const. An element with neither counts as a constant with an
    // empty value, and so gets an empty name.
    if (const QString *function = node.attribute(u"function"))
        return {false, *function};
    const QString *constant = node.attribute(u"const");
    return {true, constant ? *constant : QString()};
}

void addNode(const XmlElement &node, CompletionLists *proposal, QStringList *names)
{
    const MemberText member = memberText(node);
    const QString entryName = catalogueEntryName(member.isConst, member.value);
    if (proposal) {
        // The shown item is the prefix plus the full value, and the inserted text is just the
        // name. The two lists grow together, so their indexes line up.
        proposal->itemList.append(QLatin1String(kCatalogueEntryPrefix) + member.value);
        proposal->insertList.append(entryName);
    }
    if (names)
        names->append(entryName);
    for (const XmlElement &child : node.children)
        addNode(child, proposal, names);
}

ReadResult<XmlDocument> readCatalogue(const QString &path)
{
    QString error;
    // The read is capped at kCatalogueFileLimit; a failure carries the reader's message with no
    // position.
    const std::optional<QByteArray> bytes = fileio::readWholeFile(path, kCatalogueFileLimit, &error);
    if (!bytes)
        return ReadResult<XmlDocument>::failure(error, ErrorPosition{});
    return readXmlDocument(bytes->constData(), bytes->size());
}

} // namespace

QString catalogueFilePath(Language language)
{
    return QDir(dataFolder()).filePath(languageFacts(language).catalogueFileName);
}

QString catalogueEntryName(bool isConst, const QString &value)
{
    if (isConst)
        return value;
    const qsizetype paren = value.indexOf(u'(');
    // A function's name is the text before its first '(': "Foo(a, b)" gives "Foo". A function
    // value without a parenthesis gives an empty name.
    return paren < 0 ? QString() : value.left(paren);
}

QString catalogueFailureMessage(const QString &path, const ReadError &failure)
{
    return QStringLiteral("The function catalogue %1 cannot be read: %2.").arg(QDir::toNativeSeparators(path), describe(failure));
}

CatalogueLoad loadCatalogue(const QString &path, CompletionLists *proposal, QStringList *names)
{
    CatalogueLoad outcome;
    if (!QFile::exists(path)) {
        // An optional holding a message means the default could not be written; the load stops
        // there.
        if (const std::optional<QString> notWritten = writeDefaultCatalogue(path)) {
            outcome.failure = ReadError{*notWritten, ErrorPosition{}};
            return outcome;
        }
    }
    ReadResult<XmlDocument> document = readCatalogue(path);
    if (!document.ok()) {
        outcome.failure = document.error;
        return outcome;
    }
    if (!document.value->root) {
        outcome.empty = true;
        return outcome;
    }
    for (const XmlElement &node : document.value->root->children)
        addNode(node, proposal, names);
    return outcome;
}

// Returns an empty entry when the file is missing or unreadable or nothing matches; the first
// matching top-level element wins.
CatalogueEntryText findCatalogueEntry(const QString &path, const QString &name)
{
    if (!QFile::exists(path))
        return {};
    const ReadResult<XmlDocument> document = readCatalogue(path);
    if (!document.ok() || !document.value->root)
        return {};
    for (const XmlElement &node : document.value->root->children) {
        const MemberText member = memberText(node);
        if (catalogueEntryName(member.isConst, member.value) == name) {
            const QString *help = node.attribute(u"help");
            return {member.value, help ? *help : QString()};
        }
    }
    return {};
}

} // namespace dd::assist
