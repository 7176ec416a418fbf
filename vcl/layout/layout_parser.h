// A form layout as text, read into a tree: nested objects, each with a name, a class and its
// property lines in the order of the text.
//
//   object Form1: TForm1
//     Left = 200
//     BorderIcons = [biSystemMenu, biMinimize]
//     Caption = 'Fran'#231'ais d''abord'
//     Font.Height = -11
//     OnCreate = FormCreate
//     object Shape1: TShape
//       Shape = stCircle
//     end
//   end
//
// A value is an integer, a string (quoted parts, with '' for a quote, joined with #nnn
// character codes, nnn a Unicode code point), an identifier or a set of identifiers in
// brackets. Properties come before the nested objects of their object. Blank lines are ignored.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// A layout that cannot be read, as "<file>:<line>: <what>".
class TLayoutError : public std::runtime_error {
public:
    TLayoutError(const QString& fileName, int line, const QString& what);
};

enum class TLayoutValueKind { Integer, String, Identifier, Set };

struct TLayoutValue {
    TLayoutValueKind Kind = TLayoutValueKind::Integer;
    QString Source;      // the value as written, for messages
    qint64 Integer = 0;
    QString Text;        // a string's characters or an identifier
    QStringList Items;   // a set's identifiers
};

struct TLayoutProperty {
    QString Name;        // possibly dotted: "Font.Height"
    TLayoutValue Value;
    int Line = 0;
};

struct TLayoutObject {
    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<TLayoutProperty> Properties;
    std::vector<TLayoutObject> Children;
};

// The top object of the layout; throws TLayoutError naming fileName and the line at fault.
TLayoutObject ParseLayout(const QString& text, const QString& fileName);
