// The layout reader against stand-in components: what a good layout builds, and the message
// each kind of broken layout gives.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include "component_registry.h"
#include "control.h"
#include "layout_reader.h"
#include "vcl_types.h"

namespace {

// Font class with two properties declared with MEMBER, so Height and Name can be written by
// property name through Qt's meta-object system, as dotted layout names like Font.Height require.
class TStandInFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(QString Name MEMBER Name)

public:
    using QObject::QObject;
    int Height = 0;
    QString Name;
};

// Control class with one property of each value kind the reader handles: integer, string, boolean,
// enum, colour, flag set, a read-only sub-object, and a path read into a pixmap, an icon or a
// plain string. It also has a read-only Count, and an OnClick signal that passes its sender so
// handler wiring can be checked.
class TStandInControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER Left)
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(bool Checked MEMBER Checked)
    Q_PROPERTY(Vcl::TShapeType Shape MEMBER Shape)
    Q_PROPERTY(Vcl::TColor Color MEMBER Color)
    Q_PROPERTY(Vcl::TBorderIcons Icons MEMBER Icons)
    Q_PROPERTY(TStandInFont* Font READ Font)
    Q_PROPERTY(bool ParentFont MEMBER ParentFont)
    Q_PROPERTY(QPixmap Picture READ GetPicture WRITE SetPicture)
    Q_PROPERTY(QIcon Icon READ GetIcon WRITE SetIcon)
    Q_PROPERTY(QString PictureName MEMBER PictureName)
    Q_PROPERTY(int Count READ Count)

public:
    // The font object is a child of the control and the Font property has only a READ accessor, so
    // layout values are written into that existing object instead of replacing it.
    explicit TStandInControl(QWidget* parent) : QWidget(parent), font_(new TStandInFont(this)) {}
    TStandInFont* Font() const { return font_; }
    // Count has no WRITE accessor, and the broken-layout table expects a layout that sets it to be
    // reported as an unknown property.
    int Count() const { return 0; }
    QPixmap GetPicture() const { return Picture; }
    void SetPicture(const QPixmap& picture) { Picture = picture; }
    QIcon GetIcon() const { return Icon; }
    void SetIcon(const QIcon& icon) { Icon = icon; }

    int Left = 0;
    QString Caption;
    bool Checked = false;
    // Each default differs from what the good layout sets (stRectangle against stCircle, clBtnFace
    // against clWindowText, biHelp against the sets read), so a passing check shows the reader
    // wrote the value.
    TShapeType Shape = stRectangle;
    TColor Color = clBtnFace;
    TBorderIcons Icons = biHelp;
    // Starts true; the tests expect it to turn false only on a control whose layout writes a Font
    // property.
    bool ParentFont = true;
    QPixmap Picture;
    QIcon Icon;
    QString PictureName;

signals:
    void OnClick(QObject* Sender);

private:
    TStandInFont* font_;
};

// Container with only a Caption; in the good layout it holds Control2, whose parent widget must
// become this box.
class TStandInBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)

public:
    explicit TStandInBox(QWidget* parent) : QWidget(parent) {}
    QString Caption;
};

// Non-visual component whose owner becomes its QObject parent; the reader puts it under the form
// itself rather than under the client area.
class TStandInTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Interval MEMBER Interval)

public:
    explicit TStandInTimer(QObject* owner) : QObject(owner) {}
    int Interval = 0;

signals:
    void OnTimer(QObject* Sender);
};

// A control of the layer itself, to read the layer's own properties through a layout. It notes
// what it finds each time it is told that its properties are all read.
class TStandInLayerControl : public TControl {
    Q_OBJECT

public:
    explicit TStandInLayerControl(QWidget* parent) : TControl(parent) {}
    // One line is appended on each PropertiesRead call, so the count of entries shows how often
    // the reader announced the end of reading.
    QStringList Reports;

protected:
    void PropertiesRead() override {
        // In the layout that TellsEachLayerControlOnce reads, Timer1 comes after Layer1, so
        // finding it here shows the call waits until the whole layout is built.
        const bool timerMade = window()->findChild<QObject*>(QStringLiteral("Timer1")) != nullptr;
        Reports << QStringLiteral("%1 %2, %3, %4")
                       .arg(Font()->Name())
                       .arg(Font()->Height())
                       .arg(Reading() ? u"reading" : u"read")
                       .arg(timerMade ? u"timer made" : u"no timer yet");
    }
};

// Form class that layouts are read into. Its pointer properties are fields bound by object name,
// its public slots are handlers that events may name, and Hidden is a private slot that must not
// be found. ClientArea is Q_INVOKABLE, and the tests expect visual children under it while Timer1
// stays a child of the form.
class TStandInForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(TStandInFont* Font READ Font)
    Q_PROPERTY(TStandInControl* Control1 MEMBER Control1)
    Q_PROPERTY(TStandInBox* Box1 MEMBER Box1)
    Q_PROPERTY(TStandInControl* Control2 MEMBER Control2)
    Q_PROPERTY(TStandInTimer* Timer1 MEMBER Timer1)
    Q_PROPERTY(TStandInLayerControl* Layer1 MEMBER Layer1)

public:
    // Has no parent, so tests can create it on the stack and every component read into it is
    // destroyed with it.
    TStandInForm() : clientArea_(new QWidget(this)), font_(new TStandInFont(this)) {}
    Q_INVOKABLE QWidget* ClientArea() const { return clientArea_; }
    TStandInFont* Font() const { return font_; }

    QString Caption;
    TStandInControl* Control1 = nullptr;
    TStandInBox* Box1 = nullptr;
    TStandInControl* Control2 = nullptr;
    TStandInTimer* Timer1 = nullptr;
    TStandInLayerControl* Layer1 = nullptr;
    // Senders and Handled grow in step, one entry per handler call, so both can be compared in
    // order with what was emitted.
    QList<QObject*> Senders;
    QStringList Handled;

signals:
    void OnCreate(QObject* Sender);

public slots:
    void FormCreate(QObject* Sender) { Record(QStringLiteral("FormCreate"), Sender); }
    void Control1Click(QObject* Sender) { Record(QStringLiteral("Control1Click"), Sender); }
    void TimerFired(QObject* Sender) { Record(QStringLiteral("TimerFired"), Sender); }

private slots:
    // Private slot; naming it as a handler must give 'unknown handler', just as a misspelled name
    // does.
    void Hidden(QObject*) {}

private:
    void Record(const QString& handler, QObject* sender) {
        Handled << handler;
        Senders << sender;
    }

    QWidget* clientArea_;
    TStandInFont* font_;
};

class LayoutReader : public testing::Test {
protected:
    // The four classes are registered by name before every test; TNoSuchClass and TOtherForm are
    // never registered, and the form is passed in as an object, not looked up.
    void SetUp() override {
        RegisterComponentClass<TStandInControl>(QStringLiteral("TStandInControl"));
        RegisterComponentClass<TStandInBox>(QStringLiteral("TStandInBox"));
        RegisterComponentClass<TStandInTimer>(QStringLiteral("TStandInTimer"));
        RegisterComponentClass<TStandInLayerControl>(QStringLiteral("TStandInLayerControl"));
    }

    // The message of the error that reading text into a fresh form gives, or "" when none.
    static std::string ErrorOf(const QString& text) {
        // A fresh form for each call, so components built by one case before its error cannot
        // affect the next.
        TStandInForm form;
        try {
            ReadLayoutText(&form, text, QStringLiteral("test.txt"));
        } catch (const TLayoutError& error) {
            return error.what();
        }
        // Returned when reading succeeds; an empty string never equals an expected message, so
        // that case fails visibly.
        return {};
    }
};

// Covers string forms: '' for a quote, #-codes joined to quoted parts, non-ASCII text typed
// directly, an empty string, and #65#66'C' expected as ABC. It also covers a negative integer,
// True and False, enum and colour identifiers, non-empty and empty sets, dotted font names, and
// one handler shared by two controls.
const QString kGoodLayout = QStringLiteral(R"(object Form1: TStandInForm
  Caption = 'Fran'#231'ais d''abord, ann'#233'e'
  Font.Height = -11
  OnCreate = FormCreate

  object Control1: TStandInControl
    Left = -5
    Caption = 'année'
    Checked = True
    Shape = stCircle
    Color = clWindowText
    Icons = [biSystemMenu, biMinimize]
    Font.Height = -9
    Font.Name = 'Arial'
    OnClick = Control1Click
  end
  object Box1: TStandInBox
    Caption = ''
    object Control2: TStandInControl
      Checked = False
      Icons = []
      Caption = #65#66'C'
      OnClick = Control1Click
    end
  end
  object Timer1: TStandInTimer
    Interval = 400
    OnTimer = TimerFired
  end
end
)");

TEST_F(LayoutReader, BuildsComponentsBindsFieldsAndPlacesThemInTheirContainers) {
    TStandInForm form;
    ReadLayoutText(&form, kGoodLayout, QStringLiteral("good.txt"));

    EXPECT_EQ(form.objectName(), u"Form1");
    ASSERT_TRUE(form.Control1 && form.Box1 && form.Control2 && form.Timer1);
    EXPECT_EQ(form.Control1->objectName(), u"Control1");
    EXPECT_EQ(form.Control2->objectName(), u"Control2");
    EXPECT_EQ(form.Timer1->objectName(), u"Timer1");
    // Visual components at the top go under ClientArea and nested ones under the object that
    // encloses them; the non-visual Timer1 goes under the form itself.
    EXPECT_EQ(form.Control1->parentWidget(), form.ClientArea());
    EXPECT_EQ(form.Box1->parentWidget(), form.ClientArea());
    EXPECT_EQ(form.Control2->parentWidget(), form.Box1);
    EXPECT_EQ(form.Timer1->parent(), &form);
}

TEST_F(LayoutReader, SetsEveryKindOfValue) {
    TStandInForm form;
    ReadLayoutText(&form, kGoodLayout, QStringLiteral("good.txt"));
    const TStandInControl& control1 = *form.Control1;
    const TStandInControl& control2 = *form.Control2;

    EXPECT_EQ(form.Caption, QStringLiteral("Français d'abord, année"));
    EXPECT_EQ(control1.Caption, QStringLiteral("année"));
    EXPECT_EQ(control2.Caption, u"ABC");
    EXPECT_EQ(form.Box1->Caption, u"");
    EXPECT_EQ(control1.Left, -5);
    EXPECT_EQ(form.Timer1->Interval, 400);
    EXPECT_TRUE(control1.Checked);
    EXPECT_FALSE(control2.Checked);
    EXPECT_EQ(control1.Shape, stCircle);
    EXPECT_EQ(control1.Color, clWindowText);
    EXPECT_EQ(control1.Icons, biSystemMenu | biMinimize);
    // An empty set gives no flags, so it clears the biHelp default rather than leaving it.
    EXPECT_EQ(control2.Icons, TBorderIcons());
}

TEST_F(LayoutReader, DottedNamesWriteIntoSubObjectsAndTurnParentFontOff) {
    TStandInForm form;
    ReadLayoutText(&form, kGoodLayout, QStringLiteral("good.txt"));

    EXPECT_EQ(form.Font()->Height, -11);
    EXPECT_EQ(form.Control1->Font()->Height, -9);
    EXPECT_EQ(form.Control1->Font()->Name, u"Arial");
    // Writing any Font property on Control1 turns its ParentFont off; Control2 writes none and
    // keeps the default true.
    EXPECT_FALSE(form.Control1->ParentFont);
    EXPECT_TRUE(form.Control2->ParentFont);
}

TEST_F(LayoutReader, EventsReachTheFormsHandlersAtOnceWithTheirSender) {
    TStandInForm form;
    ReadLayoutText(&form, kGoodLayout, QStringLiteral("good.txt"));

    // The handlers are connected by the time ReadLayoutText returns, and the two controls that
    // name Control1Click each record their own sender.
    emit form.OnCreate(&form);
    emit form.Control1->OnClick(form.Control1);
    emit form.Control2->OnClick(form.Control2);
    emit form.Timer1->OnTimer(form.Timer1);

    EXPECT_EQ(form.Handled, (QStringList{u"FormCreate"_qs, u"Control1Click"_qs, u"Control1Click"_qs, u"TimerFired"_qs}));
    EXPECT_EQ(form.Senders, (QList<QObject*>{&form, form.Control1, form.Control2, form.Timer1}));
}

TEST_F(LayoutReader, PicturesLoadFromTheirPathIntoIconPixmapOrString) {
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("picture.png"));
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    TStandInForm form;
    // The same path goes into three properties of different types, and each property decides how
    // the path is used.
    ReadLayoutText(&form, QStringLiteral("object Form1: TStandInForm\n"
                                         "  object Control1: TStandInControl\n"
                                         "    Picture = '%1'\n"
                                         "    Icon = '%1'\n"
                                         "    PictureName = '%1'\n"
                                         "  end\n"
                                         "end\n").arg(path),
                   QStringLiteral("pictures.txt"));

    // The QPixmap property gets the decoded 4 x 3 red image, the QIcon property a non-null icon,
    // and the QString property the path text itself.
    EXPECT_EQ(form.Control1->Picture.size(), QSize(4, 3));
    EXPECT_EQ(form.Control1->Picture.toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_FALSE(form.Control1->Icon.isNull());
    EXPECT_EQ(form.Control1->PictureName, path);
}

TEST_F(LayoutReader, ReadsFromAFileAndNamesItInMessages) {
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("TSTANDINFORM.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("object Form1: TStandInForm\n  Caption = 'fête'\n  Lefft = 1\nend\n");
    file.close();
    TStandInForm form;

    try {
        ReadLayout(&form, path);
        FAIL() << "no error";
    } catch (const TLayoutError& error) {
        // Messages take the form path:line: text, using the path passed to ReadLayout.
        EXPECT_EQ(error.what(), (path + QStringLiteral(":3: unknown property 'Lefft'")).toStdString());
    }
    // Properties read before the failing line stay set; the error does not roll them back.
    EXPECT_EQ(form.Caption, QStringLiteral("fête"));
}

TEST_F(LayoutReader, AMissingLayoutIsAnError) {
    TStandInForm form;
    EXPECT_THROW(
        {
            try {
                ReadLayout(&form, QStringLiteral(":/nowhere/TSTANDINFORM.txt"));
            } catch (const TLayoutError& error) {
                EXPECT_STREQ(error.what(), ":/nowhere/TSTANDINFORM.txt: cannot read the layout");
                // Rethrown so that EXPECT_THROW checks the exception type as well as the message.
                throw;
            }
        },
        TLayoutError);
}

// Reads TControl's own properties through a layout: position and size, Align, Color, and every
// Font sub-property, including a charset identifier and a style set.
TEST_F(LayoutReader, SetsTheLayersOwnControlAndFontProperties) {
    TStandInForm form;
    ReadLayoutText(&form, QStringLiteral("object Form1: TStandInForm\n"
                                         "  object Layer1: TStandInLayerControl\n"
                                         "    Left = 8\n"
                                         "    Top = 16\n"
                                         "    Width = 65\n"
                                         "    Height = 22\n"
                                         "    Align = alBottom\n"
                                         "    Color = clMaroon\n"
                                         "    Font.Charset = ANSI_CHARSET\n"
                                         "    Font.Color = clWindowText\n"
                                         "    Font.Height = -9\n"
                                         "    Font.Name = 'Arial'\n"
                                         "    Font.Style = [fsBold, fsItalic]\n"
                                         "  end\n"
                                         "end\n"),
                   QStringLiteral("layer.txt"));
    const TStandInLayerControl& control = *form.Layer1;

    EXPECT_EQ(control.Align(), alBottom);  // which moves it to the bottom edge, keeping its height
    EXPECT_EQ(control.Height(), 22);
    EXPECT_EQ(control.Color(), clMaroon);
    EXPECT_EQ(control.Font()->Charset(), ANSI_CHARSET);
    EXPECT_EQ(control.Font()->Color(), clWindowText);
    EXPECT_EQ(control.Font()->Height(), -9);
    EXPECT_EQ(control.Font()->Name(), u"Arial");
    EXPECT_EQ(control.Font()->Style(), fsBold | fsItalic);
    // As with TStandInControl, writing Font properties turns ParentFont off.
    EXPECT_FALSE(control.ParentFont());
}

TEST_F(LayoutReader, TellsEachLayerControlOnceWhenTheWholeLayoutIsRead) {
    TStandInForm form;
    ReadLayoutText(&form, QStringLiteral("object Form1: TStandInForm\n"
                                         "  object Layer1: TStandInLayerControl\n"
                                         "    Font.Height = -9\n"
                                         "    Font.Name = 'Arial'\n"
                                         "  end\n"
                                         "  object Timer1: TStandInTimer\n"
                                         "  end\n"
                                         "end\n"),
                   QStringLiteral("layer.txt"));
    EXPECT_EQ(form.Layer1->Reports, QStringList{u"Arial -9, read, timer made"_qs});
    // Reading() has gone back to false once ReadLayoutText returns, which matches the 'read' in
    // the single report.
    EXPECT_FALSE(form.Layer1->Reading());
}

// One broken-layout case: a label used in the failure output, the body to wrap, and the exact
// message expected.
struct BrokenLayout {
    const char* Kind;
    const char* Body;      // the lines between the form's first line and its "end"
    const char* Message;
};

const BrokenLayout kBrokenLayouts[] = {
    {"unknown class", "  object Control1: TNoSuchClass\n  end\n", "test.txt:2: unknown class 'TNoSuchClass'"},
    {"unknown property", "  Lefft = 1\n", "test.txt:2: unknown property 'Lefft'"},
    {"read-only property", "  object Control1: TStandInControl\n    Count = 1\n  end\n",
     "test.txt:3: unknown property 'Count'"},
    {"unknown property of a sub-object", "  Font.Heigth = -11\n", "test.txt:2: unknown property 'Font.Heigth'"},
    {"unknown sub-object", "  Fnt.Height = -11\n", "test.txt:2: unknown sub-object 'Fnt'"},
    {"property that is no sub-object", "  Caption.Height = -11\n", "test.txt:2: unknown sub-object 'Caption'"},
    {"unknown enum text", "  object Control1: TStandInControl\n    Shape = stCircel\n  end\n",
     "test.txt:3: unknown enum text 'stCircel'"},
    {"unknown flag in a set", "  object Control1: TStandInControl\n    Icons = [biSystemMenu, biMaximise]\n  end\n",
     "test.txt:3: unknown enum text 'biMaximise'"},
    {"unknown field", "  object Control9: TStandInControl\n  end\n", "test.txt:2: unknown field 'Control9'"},
    {"field of another class", "  object Box1: TStandInControl\n  end\n",
     "test.txt:2: field 'Box1' cannot hold a 'TStandInControl'"},
    {"a form property is no field", "  object Caption: TStandInControl\n  end\n", "test.txt:2: unknown field 'Caption'"},
    {"unknown handler", "  OnCreate = FormCreat\n", "test.txt:2: unknown handler 'FormCreat'"},
    {"handler that is not public", "  OnCreate = Hidden\n", "test.txt:2: unknown handler 'Hidden'"},
    {"unknown event", "  object Timer1: TStandInTimer\n    OnClick = TimerFired\n  end\n",
     "test.txt:3: unknown event 'OnClick'"},
    {"unterminated string", "  Caption = 'Pelmira\n", "test.txt:2: bad value ''Pelmira'"},
    {"characters after a string", "  Caption = 'Pel'mira\n", "test.txt:2: bad value ''Pel'mira'"},
    {"character code without digits", "  Caption = 'Pel'#\n", "test.txt:2: bad value ''Pel'#'"},
    {"number with letters", "  object Control1: TStandInControl\n    Left = 12px\n  end\n",
     "test.txt:3: bad value '12px'"},
    {"unclosed set", "  object Control1: TStandInControl\n    Icons = [biSystemMenu\n  end\n",
     "test.txt:3: bad value '[biSystemMenu'"},
    {"set ending in a comma", "  object Control1: TStandInControl\n    Icons = [biSystemMenu,]\n  end\n",
     "test.txt:3: bad value '[biSystemMenu,]'"},
    {"set starting with a comma", "  object Control1: TStandInControl\n    Icons = [ ,biMinimize]\n  end\n",
     "test.txt:3: bad value '[ ,biMinimize]'"},
    {"text after a set", "  object Control1: TStandInControl\n    Icons = [biMinimize] x\n  end\n",
     "test.txt:3: bad value '[biMinimize] x'"},
    {"string for a number", "  object Control1: TStandInControl\n    Left = '12'\n  end\n",
     "test.txt:3: bad value ''12'' for 'Left'"},
    {"number for a string", "  Caption = 12\n", "test.txt:2: bad value '12' for 'Caption'"},
    {"identifier for a boolean", "  object Control1: TStandInControl\n    Checked = Yes\n  end\n",
     "test.txt:3: bad value 'Yes' for 'Checked'"},
    {"set for an enum", "  object Control1: TStandInControl\n    Shape = [stCircle]\n  end\n",
     "test.txt:3: bad value '[stCircle]' for 'Shape'"},
    {"identifier for a set", "  object Control1: TStandInControl\n    Icons = biMinimize\n  end\n",
     "test.txt:3: bad value 'biMinimize' for 'Icons'"},
    {"picture not found", "  object Control1: TStandInControl\n    Picture = ':/nowhere.ico'\n  end\n",
     "test.txt:3: picture not found ':/nowhere.ico'"},
    {"icon not found", "  object Control1: TStandInControl\n    Icon = ':/nowhere.ico'\n  end\n",
     "test.txt:3: picture not found ':/nowhere.ico'"},
    {"line that is no property", "  Caption: 'Pelmira'\n", "test.txt:2: unexpected 'Caption: 'Pelmira''"},
    {"name that starts with a digit", "  1Left = 1\n", "test.txt:2: unexpected '1Left = 1'"},
    {"dotted name that ends in a dot", "  Font. = 1\n", "test.txt:2: unexpected 'Font. = 1'"},
    {"object without a space before its name", "  objectControl1: TStandInControl\n  end\n",
     "test.txt:2: unexpected 'objectControl1: TStandInControl'"},
    {"object without a class", "  object Control1:\n  end\n", "test.txt:2: unexpected 'object Control1:'"},
    {"property after nested objects", "  object Timer1: TStandInTimer\n  end\n  Caption = 'Pelmira'\n",
     "test.txt:4: property 'Caption' after nested objects"},
    {"visual component inside a non-visual one",
     "  object Timer1: TStandInTimer\n    object Control1: TStandInControl\n    end\n  end\n",
     "test.txt:3: visual component 'Control1' inside non-visual 'Timer1'"},
    {"unterminated nested object", "  object Box1: TStandInBox\n    object Control2: TStandInControl\n  end\n",
     "test.txt:1: unterminated object 'Form1'"},
};

TEST_F(LayoutReader, EachBrokenLayoutNamesTheFileTheLineAndTheName) {
    for (const BrokenLayout& broken : kBrokenLayouts) {
        // u""_qs makes the wrapper lines QStrings so they join with the UTF-8 body.
        const QString text = u"object Form1: TStandInForm\n"_qs + QString::fromUtf8(broken.Body) + u"end\n"_qs;
        EXPECT_EQ(ErrorOf(text), broken.Message) << broken.Kind;
    }
}

TEST_F(LayoutReader, TheLayoutMustBeOneObjectOfTheFormsClass) {
    const struct {
        const char* Kind;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"another class", "object Form1: TOtherForm\nend\n",
         "test.txt:1: layout class 'TOtherForm' is not the form's class 'TStandInForm'"},
        {"no object", "\n  \n", "test.txt:1: no object"},
        {"no object line", "Caption = 'Pelmira'\n", "test.txt:1: unexpected 'Caption = 'Pelmira''"},
        {"text after the end", "object Form1: TStandInForm\nend\nend\n", "test.txt:3: unexpected 'end'"},
        {"a second object", "object Form1: TStandInForm\nend\nobject Form2: TStandInForm\nend\n",
         "test.txt:3: unexpected 'object Form2: TStandInForm'"},
        {"unterminated", "object Form1: TStandInForm\n  Caption = 'Pelmira'\n", "test.txt:1: unterminated object 'Form1'"},
        {"unterminated inner object", "object Form1: TStandInForm\n  object Box1: TStandInBox\n",
         "test.txt:2: unterminated object 'Box1'"},
    };
    for (const auto& broken : cases)
        EXPECT_EQ(ErrorOf(QString::fromUtf8(broken.Text)), broken.Message) << broken.Kind;
}

// Parses into a tree without building any component. A leading blank line and CRLF endings still
// give true line numbers (Form1 on 2, Label1 on 8), spaces around set items are dropped, and each
// value keeps its kind.
TEST(LayoutParser, KeepsNestingOrderLinesAndTheKindOfEachValue) {
    const TLayoutObject top = ParseLayout(QStringLiteral("\r\n"
                                                         "object Form1: TForm1\r\n"
                                                         "  Left = -200\r\n"
                                                         "  Style = [ fsBold ,fsItalic ]\r\n"
                                                         "  object Shape1: TShape\r\n"
                                                         "    Shape = stCircle\r\n"
                                                         "  end\r\n"
                                                         "  object Label1: TLabel\r\n"
                                                         "    Caption = 'l''a'#32'b'\r\n"
                                                         "  end\r\n"
                                                         "end\r\n"),
                                          QStringLiteral("TFORM1.txt"));

    EXPECT_EQ(top.Name, u"Form1");
    EXPECT_EQ(top.ClassName, u"TForm1");
    EXPECT_EQ(top.Line, 2);
    ASSERT_EQ(top.Properties.size(), 2u);
    EXPECT_EQ(top.Properties[0].Value.Kind, TLayoutValueKind::Integer);
    EXPECT_EQ(top.Properties[0].Value.Integer, -200);
    EXPECT_EQ(top.Properties[1].Value.Kind, TLayoutValueKind::Set);
    EXPECT_EQ(top.Properties[1].Value.Items, (QStringList{u"fsBold"_qs, u"fsItalic"_qs}));
    EXPECT_EQ(top.Properties[1].Line, 4);
    ASSERT_EQ(top.Children.size(), 2u);
    EXPECT_EQ(top.Children[0].Name, u"Shape1");
    EXPECT_EQ(top.Children[0].Properties.at(0).Value.Kind, TLayoutValueKind::Identifier);
    EXPECT_EQ(top.Children[1].ClassName, u"TLabel");
    EXPECT_EQ(top.Children[1].Line, 8);
    EXPECT_EQ(top.Children[1].Properties.at(0).Value.Kind, TLayoutValueKind::String);
    // Quoted parts, a doubled quote and a #-code are joined into the single expected text.
    EXPECT_EQ(top.Children[1].Properties.at(0).Value.Text, u"l'a b");
}

}  // namespace

#include "layout_reader_test.moc"
