/*
 * Turns layout text into a TLayoutObject tree in two layers. TCursor and the free Take, Read and
 * Is functions recognise single lines and values, and TLayoutParser walks the lines while keeping
 * a stack of open objects, which it feeds with headers, property lines and "end" lines. Each line
 * is trimmed, and blank ones are skipped. The first line must be the top object's header, and
 * anything after that object closes is rejected. Each value is classified into a TLayoutValue when
 * its line is read, so a bad value stops parsing at its own line with a TLayoutError.
 */
#include "layout_parser.h"

#include <QStringView>

#include <optional>
#include <utility>

namespace {

// Reads a line character by character, a character being a whole code point. Letters, digits
// and spaces are those of every script; a name starts with a Latin letter or an underscore.
class TCursor {
public:
    explicit TCursor(QStringView text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    qsizetype Position() const { return at_; }
    // The result views the same text, so it is valid only while that text lives.
    QStringView From(qsizetype start) const { return text_.sliced(start, at_ - start); }
    QStringView Rest() const { return text_.sliced(at_); }

    // Takes the next character when test accepts it.
    template <typename Test>
    bool Take(Test test) {
        if (AtEnd())
            return false;
        // A surrogate pair counts as one character of size 2, so test sees the whole code point,
        // and a refused character leaves the position unchanged.
        const auto [character, size] = Next();
        if (!test(character))
            return false;
        at_ += size;
        return true;
    }

    bool Take(char32_t wanted) {
        return Take([wanted](char32_t character) { return character == wanted; });
    }

    // Compares UTF-16 units, not code points, and takes nothing on a partial match.
    bool TakeText(QStringView word) {
        if (!Rest().startsWith(word))
            return false;
        at_ += word.size();
        return true;
    }

    // Takes every next character that test accepts; true when there was one at least.
    template <typename Test>
    bool TakeAll(Test test) {
        bool any = false;
        while (Take(test))
            any = true;
        return any;
    }

    void SkipSpaces() { TakeAll(&TCursor::IsSpace); }

    static bool IsSpace(char32_t character) { return QChar::isSpace(character); }
    static bool IsDigit(char32_t character) { return QChar::isDigit(character); }
    static bool IsWord(char32_t character) { return character == U'_' || QChar::isLetterOrNumber(character); }
    // Only ASCII letters may start a name: "Ä" may follow the first character but may not be it.
    static bool IsNameStart(char32_t character) {
        return character == U'_' || (character < 0x80 && QChar::isLetter(character));
    }

private:
    struct TCodePoint {
        char32_t Value;
        qsizetype Size;
    };

    // Precondition: not AtEnd, which Take checks first. A high surrogate with no low surrogate
    // after it is returned alone with its own value.
    TCodePoint Next() const {
        const QChar first = text_[at_];
        if (first.isHighSurrogate() && at_ + 1 < text_.size() && text_[at_ + 1].isLowSurrogate())
            return {QChar::surrogateToUcs4(first, text_[at_ + 1]), 2};
        return {first.unicode(), 1};
    }

    QStringView text_;
    // Counted in UTF-16 units, so Position and From index the view directly; a surrogate pair
    // advances it by 2.
    qsizetype at_ = 0;
};

struct THeader {
    QString Name;
    QString ClassName;
};

struct TPropertyLine {
    QString Name;
    QString Value;
};

// Letters, digits or underscores, one at least; empty when there is none.
QStringView TakeWord(TCursor& cursor) {
    // Unlike a name, a word may begin with a digit or a non-Latin letter, so "1a" is a word.
    const qsizetype start = cursor.Position();
    cursor.TakeAll(&TCursor::IsWord);
    return cursor.From(start);
}

// A name: a Latin letter or an underscore, then letters, digits or underscores.
bool TakeName(TCursor& cursor) {
    if (!cursor.Take(&TCursor::IsNameStart))
        return false;
    cursor.TakeAll(&TCursor::IsWord);
    return true;
}

// "object Name: Class".
std::optional<THeader> ReadHeader(QStringView line) {
    // At least one space must follow "object", so "objectX: T" is no header. The line arrives
    // trimmed, so AtEnd rejects anything written after the class.
    TCursor cursor(line);
    if (!cursor.TakeText(u"object") || !cursor.TakeAll(&TCursor::IsSpace))
        return std::nullopt;
    const QStringView name = TakeWord(cursor);
    cursor.SkipSpaces();
    // Spaces around the colon are optional: "object A : T" and "object A:T" both read.
    if (name.isEmpty() || !cursor.Take(U':'))
        return std::nullopt;
    cursor.SkipSpaces();
    const QStringView className = TakeWord(cursor);
    if (className.isEmpty() || !cursor.AtEnd())
        return std::nullopt;
    return THeader{name.toString(), className.toString()};
}

// "Name = value" or "Sub.Name = value": the dotted name and the value as written.
std::optional<TPropertyLine> ReadPropertyLine(QStringView line) {
    TCursor cursor(line);
    // No spaces are allowed around the dots: "Font.Height" reads, and "Font . Height" does not.
    if (!TakeName(cursor))
        return std::nullopt;
    while (cursor.Take(U'.'))
        if (!TakeName(cursor))
            return std::nullopt;
    // From(0) yields the whole dotted name, because the cursor started at the beginning of the
    // line.
    const QStringView name = cursor.From(0);
    cursor.SkipSpaces();
    if (!cursor.Take(U'='))
        return std::nullopt;
    cursor.SkipSpaces();
    // The value is the rest of the line, still unparsed. The line is trimmed, so the value has no
    // trailing spaces; it may be empty, which ParseValue then rejects.
    return TPropertyLine{name.toString(), cursor.Rest().toString()};
}

bool IsIdentifier(QStringView source) {
    TCursor cursor(source);
    return TakeName(cursor) && cursor.AtEnd();
}

bool IsInteger(QStringView source) {
    TCursor cursor(source);
    // The minus is optional, but at least one digit is required, so "-" or "-x" is no integer.
    cursor.Take(U'-');
    return cursor.TakeAll(&TCursor::IsDigit) && cursor.AtEnd();
}

// "[a, b]": the words between the brackets, none for "[]".
std::optional<QStringList> ReadSet(QStringView source) {
    TCursor cursor(source);
    if (!cursor.Take(U'['))
        return std::nullopt;
    cursor.SkipSpaces();
    QStringList items;
    // Items are words, so "[1a]" reads. "[a,]" and "[a b]" fail, while "[]" and "[ ]" give an
    // empty list.
    if (const QStringView first = TakeWord(cursor); !first.isEmpty()) {
        items << first.toString();
        for (cursor.SkipSpaces(); cursor.Take(U','); cursor.SkipSpaces()) {
            cursor.SkipSpaces();
            const QStringView item = TakeWord(cursor);
            if (item.isEmpty())
                return std::nullopt;
            items << item.toString();
        }
    }
    cursor.SkipSpaces();
    if (!cursor.Take(U']') || !cursor.AtEnd())
        return std::nullopt;
    return items;
}

// Quoted parts and #nnn codes, one after the other with nothing between; false on anything else.
bool ReadString(const QString& source, QString& text) {
    // Example: 'Fran'#231'ais d''abord' appends "Fran", then the character of code point 231, then
    // "ais d'abord", where the doubled quote stands for one. Text is appended to, never cleared.
    qsizetype at = 0;
    while (at < source.size()) {
        if (source[at] == u'\'') {
            for (++at;; ++at) {
                if (at == source.size())
                    return false;
                if (source[at] == u'\'') {
                    // On a doubled quote the first is skipped, so the second is appended; a single
                    // quote ends the part.
                    if (at + 1 < source.size() && source[at + 1] == u'\'')
                        ++at;
                    else
                        break;
                }
                text += source[at];
            }
            ++at;
        } else if (source[at] == u'#') {
            // A '#' with no digits after it gives an empty number that toUInt rejects, so the
            // whole string fails.
            const qsizetype digits = ++at;
            while (at < source.size() && source[at].isDigit())
                ++at;
            bool ok = false;
            const uint code = source.mid(digits, at - digits).toUInt(&ok);
            if (!ok || code > 0x10FFFF)
                return false;
            const char32_t character = code;
            text += QString::fromUcs4(&character, 1);
        } else {
            return false;
        }
    }
    // An empty source is no string, but "''" is one, with empty text.
    return !source.isEmpty();
}

// Kinds are tried in this order, so True reads as an identifier. A number too large for qint64
// passes IsInteger and fails toLongLong, so it is rejected rather than tried as another kind.
TLayoutValue ParseValue(const QString& source, const QString& fileName, int line) {
    TLayoutValue value;
    value.Source = source;
    if (IsInteger(source)) {
        bool ok = false;
        value.Integer = source.toLongLong(&ok);
        if (ok)
            return value;
    } else if (IsIdentifier(source)) {
        value.Kind = TLayoutValueKind::Identifier;
        value.Text = source;
        return value;
    } else if (auto items = ReadSet(source)) {
        value.Kind = TLayoutValueKind::Set;
        value.Items = std::move(*items);
        return value;
    } else if (ReadString(source, value.Text)) {
        value.Kind = TLayoutValueKind::String;
        return value;
    }
    throw TLayoutError(fileName, line, QStringLiteral("bad value '%1'").arg(source));
}

class TLayoutParser {
public:
    explicit TLayoutParser(QString fileName) : fileName_(std::move(fileName)) {}

    // Line numbers start at 1. Trimming also drops the '\r' of CRLF line ends.
    TLayoutObject Parse(const QString& text) {
        const QStringList lines = text.split(u'\n');
        for (qsizetype index = 0; index < lines.size(); ++index)
            ReadLine(lines[index].trimmed(), static_cast<int>(index) + 1);
        // Reports the innermost object still open, at the line of its header.
        if (!open_.empty())
            Fail(open_.back()->Line, QStringLiteral("unterminated object '%1'").arg(open_.back()->Name));
        // Reached only when the text has no non-blank line.
        if (!haveTop_)
            Fail(1, QStringLiteral("no object"));
        return std::move(top_);
    }

private:
    void ReadLine(const QString& line, int number) {
        if (line.isEmpty())
            return;
        // With no object open, only the top header is accepted. An extra "end" or any line after
        // the top object closes goes to ReadTop and fails there.
        if (open_.empty())
            ReadTop(line, number);
        else if (line == u"end")
            open_.pop_back();
        else if (const auto header = ReadHeader(line))
            Open(open_.back()->Children.emplace_back(), *header, number);
        else if (const auto property = ReadPropertyLine(line))
            AddProperty(*property, number);
        else
            Fail(number, QStringLiteral("unexpected '%1'").arg(line));
    }

    void ReadTop(const QString& line, int number) {
        const auto header = ReadHeader(line);
        // Fails both on a second top object and on any line that is not a header.
        if (haveTop_ || !header)
            Fail(number, QStringLiteral("unexpected '%1'").arg(line));
        haveTop_ = true;
        // top_ is a member rather than a vector element, so its address on open_ stays valid for
        // the whole parse.
        Open(top_, *header, number);
    }

    void Open(TLayoutObject& object, const THeader& header, int number) {
        object.Name = header.Name;
        object.ClassName = header.ClassName;
        object.Line = number;
        open_.push_back(&object);
    }

    void AddProperty(const TPropertyLine& property, int number) {
        TLayoutObject& object = *open_.back();
        // Once an object has a child, further property lines for it are rejected, which keeps its
        // properties before its nested objects.
        if (!object.Children.empty())
            Fail(number, QStringLiteral("property '%1' after nested objects").arg(property.Name));
        // Parsing the value here makes a bad value fail at its own line.
        object.Properties.push_back({property.Name, ParseValue(property.Value, fileName_, number), number});
    }

    [[noreturn]] void Fail(int line, const QString& what) const { throw TLayoutError(fileName_, line, what); }

    QString fileName_;
    TLayoutObject top_;
    bool haveTop_ = false;
    // The objects not closed yet, outermost first; each lives in its parent's Children, which
    // grow only while that parent is the innermost open object.
    std::vector<TLayoutObject*> open_;
};

QString Located(const QString& fileName, int line, const QString& what) {
    // A line of 0 or less is left out, so ReadLayout reports an unreadable file as "path: cannot
    // read the layout".
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(what)
                    : QStringLiteral("%1: %2").arg(fileName, what);
}

}  // namespace

TLayoutError::TLayoutError(const QString& fileName, int line, const QString& what)
    : std::runtime_error(Located(fileName, line, what).toStdString()) {}

// A fresh parser per call, so no state carries over from one layout to the next.
TLayoutObject ParseLayout(const QString& text, const QString& fileName) {
    return TLayoutParser(fileName).Parse(text);
}
