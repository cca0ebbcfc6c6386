/*
 * Builds the default catalogue as XML text: a fixed declaration and memberlist root, then one
 * member element per entry of defaultCatalogueMembers in their order. It converts the text to
 * Windows-1252 bytes, and writeDefaultCatalogue hands those bytes to the atomic file writer.
 */
#include "assist/catalogue_default.h"

#include "assist/catalogue_default_members.h"
#include "fileio/atomic_file.h"
#include "model/windows1252.h"

namespace dd::assist {
namespace {

QString escaped(QStringView text)
{
    // Escapes the four characters that could end or break a double-quoted attribute value; the
    // apostrophe passes through because every value here is written in double quotes. «a<b & "c"»
    // becomes «a&lt;b &amp; &quot;c&quot;».
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QLatin1String imageName(MemberImage image)
{
    switch (image) {
    case MemberImage::Event: return QLatin1String("event");
    case MemberImage::Constant: return QLatin1String("constant");
    case MemberImage::Method: break;
    }
    // Method, and any value outside the enum, falls through to "method".
    return QLatin1String("method");
}

} // namespace

QByteArray defaultCatalogueBytes()
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"
                                  "<memberlist name=\"Global Methods\" casesensitive=\"no\">\r\n");
    for (const DefaultMember &m : defaultCatalogueMembers()) {
        text += QLatin1String("<member ") + QLatin1String(m.kind == MemberKind::Function ? "function" : "const")
            + QLatin1String("=\"") + escaped(QStringView(m.value)) + QLatin1String("\" help=\"")
            + escaped(QStringView(m.help)) + QLatin1String("\" image=\"") + imageName(m.image)
            + QLatin1String("\"/>\r\n");
    }
    text += QLatin1String("</memberlist>\r\n");
    return toWindows1252(text);
}

std::optional<QString> writeDefaultCatalogue(const QString &path)
{
    return fileio::writeFileAtomically(path, defaultCatalogueBytes());
}

} // namespace dd::assist
