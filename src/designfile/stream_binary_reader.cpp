/*
 * Parses the binary component stream into an ObjectNode tree by recursive descent over a byte
 * buffer. readStream checks the signature and hands over to readObject. readObject reads optional
 * prefix flags, the class and object names, a zero-terminated property list through readProperties
 * and readValue, then child objects until a zero byte. Every read checks the remaining length
 * through need, and the first failure records error_ and unwinds every call with false. depth_
 * counts open objects, lists and collections, names_ shares one QString per distinct name, and
 * properties_ supplies the vectors that property lists are gathered into.
 */
#include "designfile/extended_float.h"
#include "designfile/stream_binary.h"
#include "designfile/stream_property_gatherer.h"
#include "model/windows1252.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>

namespace dd::stream {
namespace {

const QString kInvalidFormat = QStringLiteral("Invalid stream format");

// Every read checks the remaining bytes first; the first error stops the whole read.
class BinaryReader {
public:
    // The bytes are not copied, so they must stay valid while the reader runs; the keys of names_
    // are views into them too.
    BinaryReader(const char *data, qsizetype size) : data_(reinterpret_cast<const uchar *>(data)), size_(size) {}

    ReadResult<ObjectNode> readStream()
    {
        // Fewer than four bytes, or any other first four, fail at offset 0 before any record is
        // read.
        if (size_ < 4 || std::memcmp(data_, "TPF0", 4) != 0)
            return ReadResult<ObjectNode>::failure(kInvalidFormat, ErrorPosition::byte(0));
        pos_ = 4;
        ObjectNode root;
        // readObject has already recorded error_ by the time it returns false.
        if (!readObject(root))
            return ReadResult<ObjectNode>::failure(error_);
        return root;
    }

private:
    // Always returns false so callers can end with return fail(...). The offset given is usually
    // where the failing item began, not where reading stopped.
    bool fail(const QString &message, qsizetype at)
    {
        error_ = {message, ErrorPosition::byte(at)};
        return false;
    }

    bool invalid(const QString &detail, qsizetype at) { return fail(kInvalidFormat % u": " % detail, at); }

    // Written as count <= size_ - pos_ so no sum can overflow. For example, with 3 bytes left a
    // count of 4 fails at pos_ with a read error.
    bool need(qsizetype count)
    {
        return count <= size_ - pos_ || fail(QStringLiteral("Stream read error"), pos_);
    }

    // Each successful readObject, readList and readCollection undoes its increment at its end.
    // After a failure the count is not restored, since nothing more is read.
    bool enter(qsizetype at)
    {
        return ++depth_ <= kMaxNesting
            || invalid(QStringLiteral("nesting deeper than %1 levels").arg(kMaxNesting), at);
    }

    bool readByte(quint8 &out)
    {
        if (!need(1))
            return false;
        out = data_[pos_++];
        return true;
    }

    template <typename T>
    bool readLittleEndian(T &out)
    {
        if (!need(sizeof(T)))
            return false;
        out = qFromLittleEndian<T>(data_ + pos_);
        pos_ += sizeof(T);
        return true;
    }

    // The 32-bit count is in units, and unitSize turns it into the bytes to check: a wide text of
    // 3 units needs 6 bytes after the count. pos_ is left at the first unit, not past the data.
    bool readLength(qsizetype &out, int unitSize)
    {
        quint32 count = 0;
        if (!readLittleEndian(count))
            return false;
        out = qsizetype(count);
        return need(out * unitSize);
    }

    // One length byte and up to 255 bytes of Windows-1252 text. An empty short string is valid
    // here, unlike an empty name.
    bool readShortString(QString &out)
    {
        quint8 length = 0;
        if (!readByte(length) || !need(length))
            return false;
        out = fromWindows1252(reinterpret_cast<const char *>(data_ + pos_), length);
        pos_ += length;
        return true;
    }

    // Object names may be empty, and being unique they are not worth sharing.
    bool readName(QString &out, bool objectName = false)
    {
        // Empty is an error for every name but an object's name, and errors point at the length
        // byte. A name already in names_ is returned without checking again. A new one must pass
        // isIdentifier and, unless it is an object name, is stored for later lookups under a view
        // into the stream bytes.
        const qsizetype at = pos_;
        quint8 length = 0;
        if (!readByte(length) || !need(length))
            return false;
        if (length == 0) {
            out.clear();
            return objectName || invalid(QStringLiteral("bad name ''"), at);
        }
        const std::string_view raw(reinterpret_cast<const char *>(data_ + pos_), length);
        pos_ += length;
        auto known = names_.find(raw);
        if (known == names_.end()) {
            const QString name = fromWindows1252(raw.data(), raw.size());
            if (!isIdentifier(name))
                return invalid(u"bad name '" % name % u'\'', at);
            if (objectName) {
                out = name;
                return true;
            }
            known = names_.emplace(raw, name).first;
        }
        out = known->second;
        return true;
    }

    // An integer value limited to 32 bits: child positions and collection indexes.
    bool readSmallInteger(qint32 &out)
    {
        // Only the three narrow integer tags are accepted; Int64 or any other tag fails at the
        // tag's offset.
        const qsizetype at = pos_;
        quint8 tag = 0;
        if (!readByte(tag))
            return false;
        switch (Tag(tag)) {
        case Tag::Int8: return readWidened<qint8>(out);
        case Tag::Int16: return readWidened<qint16>(out);
        case Tag::Int32: return readLittleEndian(out);
        default: return invalid(QStringLiteral("integer expected"), at);
        }
    }

    // Reads a little-endian Narrow value and sign-extends it into Wide: byte FF under Int8 gives
    // -1, and bytes 34 12 under Int16 give 4660.
    template <typename Narrow, typename Wide>
    bool readWidened(Wide &out)
    {
        Narrow v = 0;
        if (!readLittleEndian(v))
            return false;
        out = v;
        return true;
    }

    bool readObject(ObjectNode &node)
    {
        if (!enter(pos_) || !need(1))
            return false;
        // A first byte with its high four bits all set is a prefix of flags rather than the length
        // byte of the class name; only the bits in the mask are kept.
        if ((data_[pos_] & 0xF0) == 0xF0) {
            // An inline object's text form cannot say inherited too; the inline word covers both.
            node.flags = data_[pos_++] & (ObjectNode::Inherited | ObjectNode::ChildPosition | ObjectNode::Inline);
            if (node.flags & ObjectNode::Inline)
                node.flags &= ~ObjectNode::Inherited;
            // The child position follows the flag byte as an integer value limited to 32 bits.
            if (node.flags & ObjectNode::ChildPosition) {
                qint32 position = 0;
                if (!readSmallInteger(position))
                    return false;
                node.childPosition = position;
            }
        }
        // The class name comes first, then the object name, which may be empty.
        if (!readName(node.className) || !readName(node.name, true))
            return false;
        if (!readProperties(node.properties))
            return false;
        // After the properties, child objects follow until a zero byte; each nested readObject
        // consumes its own terminator.
        for (;;) {
            if (!need(1))
                return false;
            if (data_[pos_] == 0)
                break;
            if (!readObject(node.children.emplace_back()))
                return false;
        }
        // Skips the zero that ends the children.
        ++pos_;
        --depth_;
        return true;
    }

    bool readProperties(QList<Property> &out)
    {
        // A collection value read inside this loop asks the gatherer for its items at depth_ after
        // enter has raised it, one level deeper than this list.
        std::vector<Property> &gathered = properties_.start(depth_);
        for (;;) {
            if (!need(1))
                return false;
            if (data_[pos_] == 0)
                break;
            Property &property = gathered.emplace_back();
            if (!readName(property.name) || !readValue(property.value))
                return false;
        }
        ++pos_;
        // take turns the gathered entries into the node's QList once the terminating zero has been
        // passed.
        out = PropertyGatherer::take(gathered);
        return true;
    }

    bool readValue(Value &out)
    {
        // at is the tag's offset, used by every error this value reports.
        const qsizetype at = pos_;
        quint8 tag = 0;
        if (!readByte(tag))
            return false;
        switch (Tag(tag)) {
        case Tag::Null: out = Value::null(); return true;
        case Tag::List: return readList(out, at);
        case Tag::Int8: return readInteger<qint8>(out);
        case Tag::Int16: return readInteger<qint16>(out);
        case Tag::Int32: return readInteger<qint32>(out);
        case Tag::Int64: return readInteger<qint64>(out);
        // Extended holds 10 bytes that fromExtended converts to a double. A nullopt result fails,
        // and pos_ moves only after a successful conversion.
        case Tag::Extended: {
            if (!need(10))
                return false;
            const std::optional<double> v = fromExtended(data_ + pos_);
            if (!v)
                return invalid(QStringLiteral("floating value out of range"), at);
            pos_ += 10;
            out = Value::extended(*v);
            return true;
        }
        // Single and Date are the raw IEEE bits of a float and a double; finiteReal rejects NaN
        // and the infinities.
        case Tag::Single: {
            quint32 bits = 0;
            if (!readLittleEndian(bits))
                return false;
            return finiteReal(Value::Kind::Single, std::bit_cast<float>(bits), out, at);
        }
        case Tag::Date: {
            quint64 bits = 0;
            if (!readLittleEndian(bits))
                return false;
            return finiteReal(Value::Kind::Date, std::bit_cast<double>(bits), out, at);
        }
        // Currency keeps the raw 64-bit integer as read, with no scaling here.
        case Tag::Currency: {
            qint64 raw = 0;
            if (!readLittleEndian(raw))
                return false;
            out = Value::currency(raw);
            return true;
        }
        case Tag::ShortText: {
            QString text;
            if (!readShortString(text))
                return false;
            out = Value::text(text);
            return true;
        }
        // LongText has a 32-bit byte count followed by Windows-1252 bytes, which readLength has
        // already checked are all present.
        case Tag::LongText: {
            qsizetype length = 0;
            if (!readLength(length, 1))
                return false;
            out = Value::text(fromWindows1252(reinterpret_cast<const char *>(data_ + pos_), length));
            pos_ += length;
            return true;
        }
        // WideText counts little-endian UTF-16 units. This form and Utf8Text pass true as the
        // text's second argument, while ShortText and LongText pass nothing.
        case Tag::WideText: {
            qsizetype count = 0;
            if (!readLength(count, 2))
                return false;
            QString text(count, Qt::Uninitialized);
            QChar *units = text.data();
            for (qsizetype i = 0; i < count; ++i)
                units[i] = QChar(qFromLittleEndian<quint16>(data_ + pos_ + 2 * i));
            pos_ += 2 * count;
            out = Value::text(text, true);
            return true;
        }
        case Tag::Utf8Text: {
            qsizetype length = 0;
            if (!readLength(length, 1))
                return false;
            out = Value::text(QString::fromUtf8(reinterpret_cast<const char *>(data_ + pos_), length), true);
            pos_ += length;
            return true;
        }
        case Tag::Identifier: {
            QString name;
            if (!readName(name))
                return false;
            out = Value::identifier(name);
            return true;
        }
        case Tag::False: out = Value::boolean(false); return true;
        case Tag::True: out = Value::boolean(true); return true;
        case Tag::Nil: out = Value::nil(); return true;
        // Binary bytes are copied as they are, after a 32-bit length.
        case Tag::Binary: {
            qsizetype length = 0;
            if (!readLength(length, 1))
                return false;
            out = Value::binary(QByteArray(reinterpret_cast<const char *>(data_ + pos_), length));
            pos_ += length;
            return true;
        }
        case Tag::Set: return readSet(out);
        case Tag::Collection: return readCollection(out, at);
        }
        // Tags beyond the enumeration have no case and land here; for example, tag 21 gives
        // 'unknown value tag 21'.
        return invalid(QStringLiteral("unknown value tag %1").arg(tag), at);
    }

    template <typename T>
    bool readInteger(Value &out)
    {
        // Every integer tag widens to qint64, so Int8 through Int64 all give the same kind of
        // value.
        qint64 v = 0;
        if (!readWidened<T>(v))
            return false;
        out = Value::integer(v);
        return true;
    }

    // Single values arrive already widened to double; a finite float stays finite, so the check is
    // the same for both.
    bool finiteReal(Value::Kind kind, double v, Value &out, qsizetype at)
    {
        if (!std::isfinite(v))
            return invalid(QStringLiteral("floating value out of range"), at);
        out = kind == Value::Kind::Single ? Value::single(v) : Value::date(v);
        return true;
    }

    // Lists count toward the nesting limit and end at a zero byte. That byte is also the Null tag,
    // so a Null can never be a list item.
    bool readList(Value &out, qsizetype at)
    {
        if (!enter(at))
            return false;
        QList<Value> values;
        for (;;) {
            if (!need(1))
                return false;
            if (data_[pos_] == 0)
                break;
            if (!readValue(values.emplace_back()))
                return false;
        }
        ++pos_;
        --depth_;
        out = Value::list(values);
        return true;
    }

    // A set is a run of names ended by a zero byte, and it does not count toward nesting.
    bool readSet(Value &out)
    {
        QStringList names;
        for (;;) {
            if (!need(1))
                return false;
            if (data_[pos_] == 0)
                break;
            if (!readName(names.emplace_back()))
                return false;
        }
        ++pos_;
        out = Value::set(names);
        return true;
    }

    bool readCollection(Value &out, qsizetype at)
    {
        if (!enter(at))
            return false;
        QList<CollectionItem> items;
        for (;;) {
            if (!need(1))
                return false;
            if (data_[pos_] == 0)
                break;
            CollectionItem &item = items.emplace_back();
            // An item starts with its index value unless the next byte is already the List tag,
            // which means it has no index. The List tag must then open the item's properties; for
            // example, bytes 02 03 01 … 00 give index 3.
            if (data_[pos_] != quint8(Tag::List)) {
                qint32 index = 0;
                if (!readSmallInteger(index))
                    return false;
                item.index = index;
            }
            const qsizetype markAt = pos_;
            quint8 mark = 0;
            if (!readByte(mark))
                return false;
            if (mark != quint8(Tag::List))
                return invalid(QStringLiteral("collection item expected"), markAt);
            if (!readProperties(item.properties))
                return false;
        }
        // Skips the zero after the last item.
        ++pos_;
        --depth_;
        out = Value::collection(items);
        return true;
    }

    const uchar *data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    // The number of open objects, lists and collections, which enter checks against kMaxNesting.
    int depth_ = 0;
    ReadError error_;
    // Names repeat all over a design (properties, classes, colours): one shared QString per
    // distinct name saves an allocation per property and most of the tree's memory. A tree of
    // comparisons, not a hash: Qt's seeded hash of short keys costs more than the few
    // comparisons among a design's names, and no crafted file can make lookups degrade.
    std::map<std::string_view, QString, std::less<>> names_;
    PropertyGatherer properties_;
};

} // namespace

// Each call uses a fresh reader, so names_ and depth_ never carry over from another stream.
ReadResult<ObjectNode> readBinaryStream(const char *data, qsizetype size)
{
    return BinaryReader(data, size).readStream();
}

} // namespace dd::stream
