// The program's resources: both layouts read against the windows they describe, the icons in
// the form that the program and the desktop need, and the icon theme's pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMetaEnum>
#include <QtEndian>

#include <set>
#include <vector>

#include "layout_parser.h"
#include "vcl_types.h"

namespace {

// Paths starting with ":/" are read from the Qt resource system rather than the file system: the
// two layouts and the two PNG icons that the program itself loads.
const char* const kMainLayout = ":/pelmira/TFORM1.txt";
const char* const kAboutLayout = ":/pelmira/TFAPROPOS.txt";
const char* const kMainIcon = ":/pelmira/mainicon.png";
const char* const kWindowIcon = ":/pelmira/window_icon.png";
// The same icons for the Windows build.
const char* const kMainIconFile = PELMIRA_RESOURCES_DIR "/icons/mainicon.ico";
// PELMIRA_RESOURCES_DIR must expand to a string literal, because adjacent literals are joined at
// compile time; the two .ico files are read from that directory on disk.
const char* const kWindowIconFile = PELMIRA_RESOURCES_DIR "/icons/window_icon.ico";

// Reads the whole file as UTF-8 and parses it, passing the path along for the parser. A failure to
// open is recorded with EXPECT, not ASSERT, so the test goes on and parses whatever readAll
// returns.
TLayoutObject Layout(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return ParseLayout(QString::fromUtf8(file.readAll()), path);
}

// One component together with the name of the object that directly holds it. Object points into
// the parsed tree, so that tree must outlive any vector of these.
struct Placed {
    const TLayoutObject* Object;
    QString Enclosing;
};

// Walks depth-first, each object before its children, and the children in file order. For example,
// GroupBox1 is followed by SpinEdit1 (enclosing "GroupBox1") before GroupBox2 comes, which is the
// order kMainComponents lists.
void Flatten(const TLayoutObject& object, const QString& enclosing, std::vector<Placed>& placed) {
    placed.push_back({&object, enclosing});
    for (const TLayoutObject& child : object.Children)
        Flatten(child, object.Name, placed);
}

// Flattens everything below the top object but leaves the top itself out. Its direct children get
// the top's name as their enclosing name, e.g. "Form1".
std::vector<Placed> Components(const TLayoutObject& top) {
    std::vector<Placed> placed;
    for (const TLayoutObject& child : top.Children)
        Flatten(child, top.Name, placed);
    return placed;
}

// Returns the first property whose name matches exactly, case included, or null. A later duplicate
// of the same name is never seen.
const TLayoutProperty* Find(const TLayoutObject& object, const QString& name) {
    for (const TLayoutProperty& property : object.Properties)
        if (property.Name == name)
            return &property;
    return nullptr;
}

// A string's characters, any other value as written; "(none)" when the layout leaves it out.
std::string ValueOf(const TLayoutObject& object, const QString& name) {
    const TLayoutProperty* const property = Find(object, name);
    if (!property)
        return "(none)";
    const TLayoutValue& value = property->Value;
    // Strings compare by their characters, so the tables can hold "année" as it reads. Every other
    // kind compares by its source text, so sets and numbers such as "[fsBold]" or "-11" must match
    // as written.
    return (value.Kind == TLayoutValueKind::String ? value.Text : value.Source).toStdString();
}

// The expected identity and box of one component. The four geometry fields are compared as text,
// with -1 standing for a property the layout does not store.
struct Component {
    const char* Name;
    const char* ClassName;
    const char* Enclosing;
    int Left, Top, Width, Height;  // -1: not stored
};

// Listed in the flattening order of Components, which ExpectComponents checks index by index.
// Reordering either the layout file or this table therefore fails the test. MSOfficeCaption1
// stores no box at all.
const Component kMainComponents[] = {
    {"Shape1", "TShape", "Form1", 70, 24, 50, 65},
    {"Shape2", "TShape", "Form1", 70, 24, 50, 65},
    {"Shape3", "TShape", "Form1", 0, 107, 353, 9},
    {"Shape4", "TShape", "Form1", 0, 0, 17, 107},
    {"Bevel1", "TBevel", "Form1", 168, 0, 2, 105},
    {"Bpropos", "TButton", "Form1", 184, 64, 67, 41},
    {"GroupBox1", "TGroupBox", "Form1", 176, 0, 81, 49},
    {"SpinEdit1", "TSpinEdit", "GroupBox1", 8, 16, 65, 22},
    {"GroupBox2", "TGroupBox", "Form1", 264, 0, 81, 49},
    {"SpinEdit2", "TSpinEdit", "GroupBox2", 8, 16, 65, 22},
    {"GroupBox3", "TGroupBox", "Form1", 264, 56, 81, 49},
    {"SpinEdit3", "TSpinEdit", "GroupBox3", 8, 16, 65, 22},
    {"MSOfficeCaption1", "TMSOfficeCaption", "Form1", -1, -1, -1, -1},
};

// Every component sits directly on the dialog. The order follows the file, not the names: Bevel4
// comes first, and Label4 comes after Label6.
const Component kAboutComponents[] = {
    {"Bevel4", "TBevel", "Fapropos", 8, 192, 185, 30},
    {"Bevel2", "TBevel", "Fapropos", 56, 8, 241, 65},
    {"Image1", "TImage", "Fapropos", 8, 16, 32, 32},
    {"Label1", "TLabel", "Fapropos", 104, 16, 136, 13},
    {"Label2", "TLabel", "Fapropos", 72, 32, 198, 13},
    {"Label3", "TLabel", "Fapropos", 72, 56, 201, 13},
    {"Bevel1", "TBevel", "Fapropos", 0, 80, 297, 3},
    {"Label5", "TLabel", "Fapropos", 8, 168, 283, 13},
    {"Label6", "TLabel", "Fapropos", 16, 200, 157, 13},
    {"Label4", "TLabel", "Fapropos", 56, 120, 69, 13},
    {"Label7", "TLabel", "Fapropos", 184, 88, 62, 13},
    {"Label8", "TLabel", "Fapropos", 184, 104, 87, 13},
    {"Label9", "TLabel", "Fapropos", 184, 120, 82, 13},
    {"Label10", "TLabel", "Fapropos", 8, 88, 154, 13},
    {"Bevel3", "TBevel", "Fapropos", 1, 152, 297, 3},
    {"Label11", "TLabel", "Fapropos", 184, 136, 43, 13},
    {"Label12", "TLabel", "Fapropos", 8, 56, 36, 12},
    {"Button1", "TButton", "Fapropos", 208, 192, 81, 25},
};

// Turns -1 into the same "(none)" that ValueOf gives for a missing property, so "not stored" is
// checked rather than skipped. For example, Geometry(-1) and ValueOf(MSOfficeCaption1, "Left")
// both give "(none)".
std::string Geometry(int value) {
    return value < 0 ? "(none)" : std::to_string(value);
}

// Checks the top object's name and class, then compares each component's name, class, holder and
// four box properties against the table, position by position.
void ExpectComponents(const QString& path, const char* formName, const char* formClass,
                      const std::vector<Component>& expected) {
    const TLayoutObject top = Layout(path);
    EXPECT_EQ(top.Name.toStdString(), formName);
    EXPECT_EQ(top.ClassName.toStdString(), formClass);
    const std::vector<Placed> components = Components(top);
    // ASSERT ends the test on a count mismatch, because the loop below indexes components by the
    // table's positions and would otherwise read past the end.
    ASSERT_EQ(components.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const Component& want = expected[index];
        const TLayoutObject& got = *components[index].Object;
        // Tags every failure inside this iteration with the expected component's name, since the
        // EXPECT lines below carry no name of their own.
        SCOPED_TRACE(want.Name);
        EXPECT_EQ(got.Name.toStdString(), want.Name);
        EXPECT_EQ(got.ClassName.toStdString(), want.ClassName);
        EXPECT_EQ(components[index].Enclosing.toStdString(), want.Enclosing);
        EXPECT_EQ(ValueOf(got, u"Left"_qs), Geometry(want.Left));
        EXPECT_EQ(ValueOf(got, u"Top"_qs), Geometry(want.Top));
        EXPECT_EQ(ValueOf(got, u"Width"_qs), Geometry(want.Width));
        EXPECT_EQ(ValueOf(got, u"Height"_qs), Geometry(want.Height));
    }
}

TEST(Layouts, TheMainWindowHoldsItsThirteenComponentsInOrderAtTheirPlaces) {
    // The table is copied into a vector so that ExpectComponents can take either table. Thirteen
    // is the length of kMainComponents.
    ExpectComponents(kMainLayout, "Form1", "TForm1", {std::begin(kMainComponents), std::end(kMainComponents)});
}

TEST(Layouts, TheAboutDialogHoldsItsEighteenComponentsInOrderAtTheirPlaces) {
    ExpectComponents(kAboutLayout, "Fapropos", "TFapropos", {std::begin(kAboutComponents), std::end(kAboutComponents)});
}

// One expected property value. Object is matched against component names, so all components
// sharing a name in one layout would be held to the same settings.
struct Setting {
    const char* Object;
    const char* Property;
    const char* Value;  // a string's characters, any other value as written
};

// Expands to five Settings describing one object's font. The colour is always clWindowText and the
// other four values are passed in. The expansion is comma-separated braces, so it fits only inside
// an initializer list.
#define FORM_FONT(object, charset, height, name, style)                                     \
    {object, "Font.Charset", charset}, {object, "Font.Color", "clWindowText"},               \
        {object, "Font.Height", height}, {object, "Font.Name", name}, {object, "Font.Style", style}

// Covers the form itself and each component. Components' Left, Top, Width and Height are left out,
// because ExpectComponents checks them and ExpectSettings tolerates them. The form's own Left and
// Top must be listed, because that tolerance does not extend to the top object.
const Setting kMainSettings[] = {
    {"Form1", "Left", "200"},
    {"Form1", "Top", "108"},
    {"Form1", "BorderIcons", "[biSystemMenu, biMinimize]"},
    {"Form1", "BorderStyle", "bsSingle"},
    {"Form1", "Caption", "Tavrolex Pelmira version 1.0"},
    {"Form1", "ClientHeight", "116"},
    {"Form1", "ClientWidth", "353"},
    FORM_FONT("Form1", "DEFAULT_CHARSET", "-11", "MS Sans Serif", "[]"),
    {"Form1", "Icon", ":/pelmira/window_icon.png"},
    {"Form1", "OnCreate", "FormCreate"},
    {"Form1", "PixelsPerInch", "96"},
    {"Form1", "TextHeight", "13"},
    {"Shape1", "Shape", "stCircle"},
    {"Shape1", "AccessibleName", "lune"},
    {"Shape1", "ShowHint", "True"},
    {"Shape2", "Shape", "stCircle"},
    {"Shape2", "Brush.Color", "clBlack"},
    {"Shape2", "AccessibleName", "ombre de la lune"},
    {"Shape2", "ShowHint", "True"},
    {"Shape3", "Align", "alBottom"},
    {"Shape3", "Brush.Color", "clMaroon"},
    {"Shape4", "Align", "alLeft"},
    {"Shape4", "Brush.Color", "clNavy"},
    {"Bpropos", "Caption", "&A propos..."},
    {"Bpropos", "TabOrder", "0"},
    {"Bpropos", "OnClick", "BproposClick"},
    {"GroupBox1", "Caption", "année"},
    {"GroupBox1", "TabOrder", "1"},
    {"GroupBox2", "Caption", "mois"},
    {"GroupBox2", "TabOrder", "2"},
    {"GroupBox3", "Caption", "jour"},
    {"GroupBox3", "TabOrder", "3"},
    {"SpinEdit1", "EditorEnabled", "False"},
    {"SpinEdit1", "MinValue", "0"},
    {"SpinEdit1", "MaxValue", "0"},
    {"SpinEdit1", "Value", "0"},
    {"SpinEdit1", "TabOrder", "0"},
    {"SpinEdit1", "OnChange", "Button1Click"},
    {"SpinEdit2", "EditorEnabled", "False"},
    {"SpinEdit2", "MinValue", "1"},
    {"SpinEdit2", "MaxValue", "12"},
    {"SpinEdit2", "Value", "1"},
    {"SpinEdit2", "TabOrder", "0"},
    {"SpinEdit2", "OnChange", "Button1Click"},
    {"SpinEdit3", "EditorEnabled", "False"},
    {"SpinEdit3", "MinValue", "1"},
    {"SpinEdit3", "MaxValue", "31"},
    {"SpinEdit3", "Value", "1"},
    {"SpinEdit3", "TabOrder", "0"},
    {"SpinEdit3", "OnChange", "Button1Click"},
    {"MSOfficeCaption1", "Color", "clMaroon"},
    {"MSOfficeCaption1", "CompanyText.Caption", "Tavrolex"},
    {"MSOfficeCaption1", "CompanyText.FontKind", "fkSystemBI"},
    {"MSOfficeCaption1", "CompanyText.Visible", "True"},
    {"MSOfficeCaption1", "AppNameText.Caption", "Pelmira"},
    {"MSOfficeCaption1", "AppNameText.FontKind", "fkSystemB"},
    {"MSOfficeCaption1", "AppNameText.Visible", "True"},
    {"MSOfficeCaption1", "CaptionText.Caption", "version 1.0"},
    {"MSOfficeCaption1", "CaptionText.FontKind", "fkSystem"},
    {"MSOfficeCaption1", "CaptionText.Visible", "True"},
};

// Follows the same rules as kMainSettings. Entries for one object may appear in any order, because
// each lookup goes by property name.
const Setting kAboutSettings[] = {
    {"Fapropos", "Left", "272"},
    {"Fapropos", "Top", "175"},
    {"Fapropos", "BorderIcons", "[]"},
    {"Fapropos", "BorderStyle", "bsDialog"},
    {"Fapropos", "Caption", "A propos de Pelmira"},
    {"Fapropos", "ClientHeight", "227"},
    {"Fapropos", "ClientWidth", "298"},
    FORM_FONT("Fapropos", "DEFAULT_CHARSET", "-11", "MS Sans Serif", "[]"),
    {"Fapropos", "PixelsPerInch", "96"},
    {"Fapropos", "TextHeight", "13"},
    {"Bevel4", "Style", "bsRaised"},
    {"Image1", "AutoSize", "True"},
    {"Image1", "AccessibleName", "logo de Pelmira"},
    {"Image1", "Picture", ":/pelmira/mainicon.png"},
    {"Label1", "Caption", "Pelmira version 1.0 "},
    FORM_FONT("Label1", "DEFAULT_CHARSET", "-11", "MS Sans Serif", "[fsBold]"),
    {"Label1", "ParentFont", "False"},
    {"Label2", "Caption", "Copyright © 1997 Tavrolex"},
    {"Label3", "Alignment", "taCenter"},
    {"Label3", "AutoSize", "False"},
    {"Label3", "Caption", "FREEWARE"},
    {"Label5", "Caption", "Pour des Sharewares et des Freewares Français de qualité :"},
    {"Label6", "Caption", "www.tavrolex.example"},
    FORM_FONT("Label6", "DEFAULT_CHARSET", "-11", "MS Sans Serif", "[fsBold]"),
    {"Label6", "ParentFont", "False"},
    {"Label4", "Caption", "jean@tavrolex.example"},
    {"Label7", "Caption", "Jean Tavrolex"},
    {"Label8", "Caption", "12, rue des Lunes"},
    {"Label9", "Caption", "99999 Selenville"},
    {"Label10", "Caption", "Adresse postale et electronique :"},
    {"Label11", "Caption", "FRANCE"},
    {"Label12", "Caption", "30/12/97"},
    FORM_FONT("Label12", "ANSI_CHARSET", "-9", "Arial", "[]"),
    {"Label12", "ParentFont", "False"},
    {"Button1", "Caption", "&Ok"},
    {"Button1", "TabOrder", "0"},
    {"Button1", "OnClick", "Button1Click"},
};

// Each setting as listed, and no property that is neither a setting nor the component's box.
void ExpectSettings(const QString& path, const std::vector<Setting>& settings) {
    // Each test parses the layout afresh, so the pointers collected below point into this local
    // tree only.
    const TLayoutObject top = Layout(path);
    std::vector<Placed> everything = Components(top);
    // Puts the top object first, with an empty enclosing name, so that the same loop checks the
    // form's own properties as well.
    everything.insert(everything.begin(), {&top, QString()});
    // Box properties may appear on components without being listed, since the component tables
    // already check their values.
    const std::set<std::string> box{"Left", "Top", "Width", "Height"};
    for (const Placed& placed : everything) {
        const TLayoutObject& object = *placed.Object;
        std::set<std::string> listed;
        // Scans the whole table for each object. A listed property missing from the layout reads
        // as "(none)" and fails the comparison, so every listed setting must be present.
        for (const Setting& setting : settings) {
            if (object.Name.toStdString() != setting.Object)
                continue;
            listed.insert(setting.Property);
            EXPECT_EQ(ValueOf(object, QString::fromUtf8(setting.Property)), setting.Value)
                << setting.Object << "." << setting.Property;
        }
        // Checks the reverse direction: any stored property that is neither listed nor a
        // component's box is reported. Adding a property to a layout therefore needs a matching
        // table entry.
        for (const TLayoutProperty& property : object.Properties) {
            const std::string name = property.Name.toStdString();
            // Tells the form apart by address rather than by name, so only the top object itself
            // loses the box allowance.
            const bool isBox = placed.Object != &top && box.count(name);
            EXPECT_TRUE(isBox || listed.count(name)) << object.Name.toStdString() << "." << name << " is not expected";
        }
    }
}

TEST(Layouts, TheMainWindowSetsExactlyWhatItsDescriptionSays) {
    ExpectSettings(kMainLayout, {std::begin(kMainSettings), std::end(kMainSettings)});
}

TEST(Layouts, TheAboutDialogSetsExactlyWhatItsDescriptionSays) {
    ExpectSettings(kAboutLayout, {std::begin(kAboutSettings), std::end(kAboutSettings)});
}

// The properties of the layer's classes that a layout may name.
std::set<std::string> Vocabulary(const QString& className) {
    // The font properties become part of every control's vocabulary through the insert below.
    const std::set<std::string> font{"Font.Name", "Font.Height", "Font.Color", "Font.Style", "Font.Charset"};
    std::set<std::string> control{"Left", "Top", "Width", "Height", "Align", "Color", "Visible", "ParentFont",
                                  "AccessibleName", "Hint", "ShowHint", "ParentShowHint"};
    control.insert(font.begin(), font.end());
    std::set<std::string> own;
    // Form classes are recognised by their two concrete names. Any class not matched here gets
    // only the control and font names.
    if (className == u"TForm1" || className == u"TFapropos")
        own = {"BorderIcons", "BorderStyle", "Caption", "ClientHeight", "ClientWidth", "Icon", "OnCreate",
               "PixelsPerInch", "TextHeight"};
    else if (className == u"TShape")
        own = {"Shape", "Pen.Color", "Pen.Width", "Pen.Style", "Brush.Color", "Brush.Style"};
    else if (className == u"TBevel")
        own = {"Shape", "Style"};
    else if (className == u"TLabel")
        own = {"Caption", "AutoSize", "Alignment", "Transparent"};
    else if (className == u"TImage")
        own = {"Picture", "AutoSize", "Stretch", "Center"};
    else if (className == u"TButton")
        own = {"Caption", "TabOrder", "ModalResult", "OnClick"};
    else if (className == u"TGroupBox")
        own = {"Caption", "TabOrder"};
    else if (className == u"TSpinEdit")
        own = {"Value", "MinValue", "MaxValue", "Increment", "EditorEnabled", "TabOrder", "OnChange"};
    else if (className == u"TMSOfficeCaption")
        return {"Color", "NumColors", "Enabled",
                "CompanyText.Caption", "CompanyText.FontKind", "CompanyText.Visible",
                "AppNameText.Caption", "AppNameText.FontKind", "AppNameText.Visible",
                "CaptionText.Caption", "CaptionText.FontKind", "CaptionText.Visible"};
    // TMSOfficeCaption returned earlier with its own names only. Every other class arrives here
    // and gets its own names plus the control and font names.
    own.insert(control.begin(), control.end());
    return own;
}

// For both layouts, every property of the top object and of each component must belong to its
// class's vocabulary. Failures name the file and the property's line.
TEST(Layouts, NameOnlyPropertiesOfTheLayersClasses) {
    for (const char* path : {kMainLayout, kAboutLayout}) {
        const TLayoutObject top = Layout(path);
        std::vector<Placed> everything = Components(top);
        everything.insert(everything.begin(), {&top, QString()});
        for (const Placed& placed : everything) {
            const std::set<std::string> vocabulary = Vocabulary(placed.Object->ClassName);
            for (const TLayoutProperty& property : placed.Object->Properties)
                EXPECT_TRUE(vocabulary.count(property.Name.toStdString()))
                    << path << ":" << property.Line << ": " << property.Name.toStdString();
        }
    }
}

// Converts the text to Latin-1 for the meta-object lookup and returns true as soon as any
// enumerator registered on Vcl::staticMetaObject has it as a key. Which enumerator holds the key
// does not matter.
bool IsLayerEnumText(const QString& text) {
    const QByteArray key = text.toLatin1();
    for (int index = 0; index < Vcl::staticMetaObject.enumeratorCount(); ++index) {
        bool known = false;
        // keyToValue reports through known whether the key exists; the value it returns is not
        // used.
        Vcl::staticMetaObject.enumerator(index).keyToValue(key.constData(), &known);
        if (known)
            return true;
    }
    return false;
}

// The caption component brings its own vocabulary for the kinds of its texts' fonts.
bool IsCaptionFontKind(const TLayoutProperty& property) {
    // Matches by the end of the name, e.g. "CompanyText.FontKind", so those values are never
    // looked up among the enumerators.
    return property.Name.endsWith(u".FontKind");
}

// Set items are always checked. A single identifier is checked unless the property is an event,
// the value is True or False, or it is a caption font kind. For example, BorderIcons
// "[biSystemMenu, biMinimize]" checks both items and BorderStyle "bsSingle" is checked, but
// OnCreate "FormCreate" is not.
TEST(Layouts, NameOnlyEnumTextsThatTheLayerKnows) {
    for (const char* path : {kMainLayout, kAboutLayout}) {
        const TLayoutObject top = Layout(path);
        std::vector<Placed> everything = Components(top);
        everything.insert(everything.begin(), {&top, QString()});
        for (const Placed& placed : everything) {
            for (const TLayoutProperty& property : placed.Object->Properties) {
                const TLayoutValue& value = property.Value;
                const bool isEvent = property.Name.startsWith(u"On");
                // Looks at Text whatever the value's kind; this only matters together with the
                // Identifier condition below.
                const bool isBoolean = value.Text == u"True" || value.Text == u"False";
                QStringList texts = value.Items;
                if (value.Kind == TLayoutValueKind::Identifier && !isEvent && !isBoolean && !IsCaptionFontKind(property))
                    texts << value.Text;
                for (const QString& text : texts)
                    EXPECT_TRUE(IsLayerEnumText(text)) << path << ":" << property.Line << ": " << text.toStdString();
            }
        }
    }
}

// The header fields of an icon file holding one image, as the file gives them.
struct IconFile {
    // Type and Count come from the 6-byte directory header, and Width through ImageOffset from the
    // 16-byte entry that follows it. The Bitmap fields come from the 40-byte bitmap header after
    // that. Every field stays zero when the file is too short.
    quint16 Type = 0, Count = 0;
    quint8 Width = 0, Height = 0, PaletteSize = 0;
    quint16 BitCount = 0;
    quint32 ImageSize = 0, ImageOffset = 0;
    qint32 BitmapWidth = 0, BitmapHeight = 0;
    quint16 BitmapBitCount = 0;
    quint32 Compression = 0, ColorsUsed = 0;
    qsizetype FileSize = 0;
};

IconFile ReadIconFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    IconFile icon;
    icon.FileSize = bytes.size();
    // The minimum is 22 bytes of directory and entry plus 40 of bitmap header. A shorter file
    // returns only FileSize, and the zeros then fail the test's comparisons.
    if (bytes.size() < 22 + 40)
        return icon;
    // Every multi-byte field in this format is little-endian, so qFromLittleEndian reads it
    // byte-wise on any host, with no unaligned casts.
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    icon.Type = qFromLittleEndian<quint16>(data + 2);
    icon.Count = qFromLittleEndian<quint16>(data + 4);
    icon.Width = data[6];
    icon.Height = data[7];
    icon.PaletteSize = data[8];
    icon.BitCount = qFromLittleEndian<quint16>(data + 12);
    icon.ImageSize = qFromLittleEndian<quint32>(data + 14);
    icon.ImageOffset = qFromLittleEndian<quint32>(data + 18);
    // Reads the bitmap header at offset 22, directly after the single entry, whatever ImageOffset
    // says. The test checks separately that ImageOffset is 22.
    const uchar* const bitmap = data + 22;
    icon.BitmapWidth = qFromLittleEndian<qint32>(bitmap + 4);
    icon.BitmapHeight = qFromLittleEndian<qint32>(bitmap + 8);
    icon.BitmapBitCount = qFromLittleEndian<quint16>(bitmap + 14);
    icon.Compression = qFromLittleEndian<quint32>(bitmap + 16);
    icon.ColorsUsed = qFromLittleEndian<quint32>(bitmap + 32);
    return icon;
}

TEST(Icons, EachIsOne32By32ImageWithA256ColourPaletteAndATransparencyMask) {
    // Worked size: a 40-byte header, 256 palette entries of 4 bytes (1024), one byte per pixel
    // (1024), and a 1-bit mask whose 32-pixel rows take 4 bytes each (128). That totals 2216, so
    // the file must be 22 + 2216 = 2238 bytes.
    constexpr quint32 kHeader = 40, kPalette = 256 * 4, kPixels = 32 * 32, kMask = 32 * 4;
    for (const char* path : {kMainIconFile, kWindowIconFile}) {
        SCOPED_TRACE(path);
        const IconFile icon = ReadIconFile(path);
        // In the icon format, type 1 marks an icon rather than a cursor.
        EXPECT_EQ(icon.Type, 1);
        EXPECT_EQ(icon.Count, 1);
        EXPECT_EQ(icon.Width, 32);
        EXPECT_EQ(icon.Height, 32);
        EXPECT_EQ(icon.PaletteSize, 0);  // 0 stands for 256
        EXPECT_EQ(icon.BitCount, 8);
        EXPECT_EQ(icon.ImageOffset, 22u);
        EXPECT_EQ(icon.ImageSize, kHeader + kPalette + kPixels + kMask);
        EXPECT_EQ(icon.FileSize, qsizetype(22 + icon.ImageSize));
        EXPECT_EQ(icon.BitmapWidth, 32);
        EXPECT_EQ(icon.BitmapHeight, 64);  // the colours and the mask
        EXPECT_EQ(icon.BitmapBitCount, 8);
        EXPECT_EQ(icon.Compression, 0u);
        EXPECT_EQ(icon.ColorsUsed, 256u);
    }
}

// Per-category pixel counts; CountPixels puts each pixel into exactly one category.
struct Census {
    int Transparent = 0, Black = 0, Warm = 0, Grey = 0, Other = 0;
};

Census CountPixels(const QImage& image) {
    Census census;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The tests run in order and the first match wins: alpha 0, then dark in every
            // channel, then warm, then exact grey, else other. For example, (60,60,60) counts as
            // Black, not Grey; (192,192,192) counts as Grey; and (255,200,0) counts as Warm. A
            // partly transparent pixel is sorted by its colour alone.
            const QColor color = image.pixelColor(x, y);
            if (color.alpha() == 0)
                ++census.Transparent;
            else if (color.red() < 100 && color.green() < 100 && color.blue() < 100)
                ++census.Black;
            else if (color.red() > 200 && color.green() > 90 && color.blue() < 100)
                ++census.Warm;
            else if (color.red() == color.green() && color.green() == color.blue())
                ++census.Grey;
            else
                ++census.Other;
        }
    }
    return census;
}

TEST(Icons, TheProgramIconIsAWarmMoonOnATransparentGround) {
    // A path without a leading ":/" would be read from the file system instead of the resources.
    const QImage image(kMainIcon);
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.pixelColor(31, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 31).alpha(), 0);
    EXPECT_GT(image.pixelColor(0, 0).alpha(), 0) << "the line starts in the upper-left corner";
    EXPECT_GT(image.pixelColor(31, 31).alpha(), 0) << "the line ends in the lower-right corner";
    const Census census = CountPixels(image);
    // More than 512 of the 1024 pixels must be transparent. With Grey and Other at zero, only
    // transparent, dark and warm pixels remain.
    EXPECT_GT(census.Transparent, 32 * 32 / 2);
    EXPECT_GT(census.Warm, 100);
    EXPECT_GT(census.Black, 50);
    EXPECT_EQ(census.Grey + census.Other, 0);
}

TEST(Icons, TheWindowIconIsAGreyMoonOnATransparentGround) {
    const QImage image(kWindowIcon);
    ASSERT_EQ(image.size(), QSize(32, 32));
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(image.pixelColor(corner).alpha(), 0);
    const Census census = CountPixels(image);
    // More than 341 pixels must be transparent, a third of 1024 rounded down. No warm or other
    // pixel may appear.
    EXPECT_GT(census.Transparent, 32 * 32 / 3);
    EXPECT_GT(census.Grey, 100);
    EXPECT_GT(census.Black, 50);
    EXPECT_EQ(census.Warm + census.Other, 0);
}

// Sets every fully transparent pixel to 0, so two images compare equal when they differ only in
// the hidden colour under zero alpha. Partly transparent pixels keep their colour. Converting to
// ARGB32 first makes both sides of == share one format.
QImage Opaque(const QImage& image) {
    QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < converted.height(); ++y)
        for (int x = 0; x < converted.width(); ++x)
            if (qAlpha(converted.pixel(x, y)) == 0)
                converted.setPixel(x, y, 0);
    return converted;
}

// Each themed size must load at exactly that size; a file that fails to load gives a null image
// and fails the check. Only the 32-pixel file is compared with the program's icon, and only by
// visible pixels.
TEST(Icons, TheIconThemeHasTheProgramIconAtEachSize) {
    const QString directory = QStringLiteral(PELMIRA_RESOURCES_DIR "/icons/");
    for (const int size : {32, 48, 64, 128}) {
        const QImage image(directory + QStringLiteral("pelmira-%1.png").arg(size));
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
    }
    EXPECT_EQ(Opaque(QImage(directory + u"pelmira-32.png"_qs)), Opaque(QImage(kMainIcon)));
}

TEST(Icons, TheProgramReadsTheWindowsBuildsIconsPixelForPixel) {
    // Both sides are converted to ARGB32, so the comparison is between pixels and not between the
    // formats each loader chose. Colour and alpha must match exactly, even under transparent
    // pixels, unlike the themed-icon test that goes through Opaque.
    EXPECT_EQ(QImage(kMainIcon).convertToFormat(QImage::Format_ARGB32), QImage(kMainIconFile).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(QImage(kWindowIcon).convertToFormat(QImage::Format_ARGB32), QImage(kWindowIconFile).convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
