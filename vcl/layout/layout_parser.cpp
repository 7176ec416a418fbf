#include "layout_parser.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& ObjectHeader() {
    static const QRegularExpression header(QStringLiteral(R"(^object\s+(\w+)\s*:\s*(\w+)$)"));
    return header;
}

const QRegularExpression& PropertyLine() {
    static const QRegularExpression line(QStringLiteral(R"(^([A-Za-z_]\w*(?:\.[A-Za-z_]\w*)*)\s*=\s*(.*)$)"));
    return line;
}

const QRegularExpression& Identifier() {
    static const QRegularExpression identifier(QStringLiteral(R"(^[A-Za-z_]\w*$)"));
    return identifier;
}

const QRegularExpression& Integer() {
    static const QRegularExpression integer(QStringLiteral(R"(^-?\d+$)"));
    return integer;
}

const QRegularExpression& Set() {
    static const QRegularExpression set(QStringLiteral(R"(^\[\s*(\w+(?:\s*,\s*\w+)*)?\s*\]$)"));
    return set;
}

// Quoted parts and #nnn codes, one after the other with nothing between; false on anything else.
bool ReadString(const QString& source, QString& text) {
    qsizetype at = 0;
    while (at < source.size()) {
        if (source[at] == u'\'') {
            for (++at;; ++at) {
                if (at == source.size())
                    return false;
                if (source[at] == u'\'') {
                    if (at + 1 < source.size() && source[at + 1] == u'\'')
                        ++at;
                    else
                        break;
                }
                text += source[at];
            }
            ++at;
        } else if (source[at] == u'#') {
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
    return !source.isEmpty();
}

TLayoutValue ParseValue(const QString& source, const QString& fileName, int line) {
    TLayoutValue value;
    value.Source = source;
    if (Integer().match(source).hasMatch()) {
        bool ok = false;
        value.Integer = source.toLongLong(&ok);
        if (ok)
            return value;
    } else if (Identifier().match(source).hasMatch()) {
        value.Kind = TLayoutValueKind::Identifier;
        value.Text = source;
        return value;
    } else if (const auto set = Set().match(source); set.hasMatch()) {
        value.Kind = TLayoutValueKind::Set;
        value.Items = set.captured(1).split(u',', Qt::SkipEmptyParts);
        for (QString& item : value.Items)
            item = item.trimmed();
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

    TLayoutObject Parse(const QString& text) {
        const QStringList lines = text.split(u'\n');
        for (qsizetype index = 0; index < lines.size(); ++index)
            ReadLine(lines[index].trimmed(), static_cast<int>(index) + 1);
        if (!open_.empty())
            Fail(open_.back()->Line, QStringLiteral("unterminated object '%1'").arg(open_.back()->Name));
        if (!haveTop_)
            Fail(1, QStringLiteral("no object"));
        return std::move(top_);
    }

private:
    void ReadLine(const QString& line, int number) {
        if (line.isEmpty())
            return;
        if (open_.empty())
            ReadTop(line, number);
        else if (line == u"end")
            open_.pop_back();
        else if (const auto header = ObjectHeader().match(line); header.hasMatch())
            Open(open_.back()->Children.emplace_back(), header, number);
        else if (const auto property = PropertyLine().match(line); property.hasMatch())
            AddProperty(property, number);
        else
            Fail(number, QStringLiteral("unexpected '%1'").arg(line));
    }

    void ReadTop(const QString& line, int number) {
        const auto header = ObjectHeader().match(line);
        if (haveTop_ || !header.hasMatch())
            Fail(number, QStringLiteral("unexpected '%1'").arg(line));
        haveTop_ = true;
        Open(top_, header, number);
    }

    void Open(TLayoutObject& object, const QRegularExpressionMatch& header, int number) {
        object.Name = header.captured(1);
        object.ClassName = header.captured(2);
        object.Line = number;
        open_.push_back(&object);
    }

    void AddProperty(const QRegularExpressionMatch& match, int number) {
        TLayoutObject& object = *open_.back();
        const QString name = match.captured(1);
        if (!object.Children.empty())
            Fail(number, QStringLiteral("property '%1' after nested objects").arg(name));
        object.Properties.push_back({name, ParseValue(match.captured(2), fileName_, number), number});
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
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(what)
                    : QStringLiteral("%1: %2").arg(fileName, what);
}

}  // namespace

TLayoutError::TLayoutError(const QString& fileName, int line, const QString& what)
    : std::runtime_error(Located(fileName, line, what).toStdString()) {}

TLayoutObject ParseLayout(const QString& text, const QString& fileName) {
    return TLayoutParser(fileName).Parse(text);
}
