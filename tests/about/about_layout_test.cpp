/*
 * Checks the About dialog, as the fixture creates it, against its stored layout. The properties
 * and the one slot it declares are read through Qt's meta-object system, then come the window
 * settings and font, each control's class, order and place among the client area's children, the
 * captions and bevel styles, and the labels' fonts. The last test checks that the texts keep
 * inside the client area and their frames without touching each other. Each test reads the
 * fixture's Fapropos and Form1; only the ownership test destroys the application.
 */
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>

#include <string>
#include <vector>

#include "about_fixture.h"
#include "text_drawing.h"

namespace {

// propertyOffset and methodOffset skip what TFapropos inherits, so only the properties and methods
// it declares itself are listed, in declaration order, and the single declared method must be the
// button's click handler.
TEST_F(AboutTest, DeclaresItsEighteenComponentsInOrderAndOneHandler) {
    const QMetaObject& meta = TFapropos::staticMetaObject;
    QStringList fields;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        fields << QString::fromLatin1(meta.property(i).name());
    EXPECT_EQ(fields, (QStringList{"Image1", "Button1", "Label1", "Label2", "Label3", "Bevel1", "Label5", "Label6", "Label4",
                                   "Label7", "Label8", "Label9", "Bevel2", "Label10", "Bevel3", "Bevel4", "Label11", "Label12"}));
    for (const QString& field : fields) {
        // value<QObject*>() gives null when the property holds no object; the ASSERT stops there
        // before objectName is read on it.
        const auto* component = Fapropos->property(field.toLatin1()).value<QObject*>();
        ASSERT_NE(component, nullptr) << field.toStdString();
        EXPECT_EQ(component->objectName(), field);
    }
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    EXPECT_EQ(methods, QStringList{"Button1Click(QObject*)"});
}

// The dialog is a top-level window kept hidden until shown, and destroying the application must
// delete it: QPointer turns null only once its object is destroyed.
TEST_F(AboutTest, IsCreatedHiddenAfterTheMainWindowAndOwnedByTheApplication) {
    EXPECT_EQ(App().MainForm(), Form1);
    EXPECT_FALSE(Fapropos->isVisible());
    EXPECT_TRUE(Fapropos->isWindow());
    const QPointer<TFapropos> dialog = Fapropos;
    DestroyApplication();
    EXPECT_TRUE(dialog.isNull());
}

// The stored caption is mirrored into Qt's windowTitle, and ClientArea is the widget given the
// stored client width and height, 298 by 227.
TEST_F(AboutTest, FormPropertiesAreTheLayoutsOwn) {
    EXPECT_EQ(Fapropos->Caption(), QStringLiteral("A propos de Pelmira"));
    EXPECT_EQ(Fapropos->windowTitle(), QStringLiteral("A propos de Pelmira"));
    EXPECT_EQ(Fapropos->pos(), QPoint(272, 175));
    EXPECT_EQ(Fapropos->ClientWidth(), 298);
    EXPECT_EQ(Fapropos->ClientHeight(), 227);
    EXPECT_EQ(Fapropos->ClientArea()->size(), QSize(298, 227));
    EXPECT_EQ(Fapropos->BorderStyle(), bsDialog);
    EXPECT_EQ(Fapropos->BorderIcons(), TBorderIcons());
    EXPECT_EQ(Fapropos->Color(), clBtnFace);
    EXPECT_TRUE(Fapropos->Icon().isNull());
    const TFont& font = *Fapropos->Font();
    EXPECT_EQ(font.Name(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_EQ(font.Style(), TFontStyles());
    // Read by name through QObject::property; a missing property gives an invalid QVariant, whose
    // toInt() is 0 and fails the check.
    EXPECT_EQ(Fapropos->property("PixelsPerInch").toInt(), 96);
    EXPECT_EQ(Fapropos->property("TextHeight").toInt(), 13);
}

// One row of the expected layout: object name, the class name the meta-object reports, and the
// bounds as left, top, width and height.
struct TPlace {
    const char* Name;
    const char* Kind;
    QRect Bounds;
};

// As the layout gives them; an auto-sized label's size is its text's and is checked apart.
const std::vector<TPlace> Places = {
    {"Bevel4", "TBevel", {8, 192, 185, 30}},   {"Bevel2", "TBevel", {56, 8, 241, 65}},
    {"Image1", "TImage", {8, 16, 32, 32}},     {"Label1", "TLabel", {104, 16, 136, 13}},
    {"Label2", "TLabel", {72, 32, 198, 13}},   {"Label3", "TLabel", {72, 56, 201, 13}},
    {"Bevel1", "TBevel", {0, 80, 297, 3}},     {"Label5", "TLabel", {8, 168, 283, 13}},
    {"Label6", "TLabel", {16, 200, 157, 13}},  {"Label4", "TLabel", {56, 120, 69, 13}},
    {"Label7", "TLabel", {184, 88, 62, 13}},   {"Label8", "TLabel", {184, 104, 87, 13}},
    {"Label9", "TLabel", {184, 120, 82, 13}},  {"Label10", "TLabel", {8, 88, 154, 13}},
    {"Bevel3", "TBevel", {1, 152, 297, 3}},    {"Label11", "TLabel", {184, 136, 43, 13}},
    {"Label12", "TLabel", {8, 56, 36, 12}},    {"Button1", "TButton", {208, 192, 81, 25}},
};

// Controls are taken from the client area's children in child order, skipping any child that is no
// TControl, so the table must follow creation order (the first control is Bevel4 at 8,192). An
// auto-sized label's size is compared with TextExtent of its caption and font, not with the
// table's width and height.
TEST_F(AboutTest, ComponentsStandInTheLayoutsOrderAtTheirPlaces) {
    const QObjectList children = Fapropos->ClientArea()->children();
    std::vector<QWidget*> components;
    for (QObject* child : children)
        if (auto* control = qobject_cast<TControl*>(child))
            components.push_back(control);
    // Stops before components is indexed past its end when the counts differ.
    ASSERT_EQ(components.size(), Places.size());
    for (std::size_t i = 0; i < Places.size(); ++i) {
        const TPlace& place = Places[i];
        SCOPED_TRACE(place.Name);
        QWidget* component = components[i];
        EXPECT_EQ(component->objectName(), QString::fromLatin1(place.Name));
        EXPECT_STREQ(component->metaObject()->className(), place.Kind);
        // isVisibleTo asks about visibility relative to the dialog, so it holds while the dialog
        // itself is still hidden.
        EXPECT_TRUE(component->isVisibleTo(Fapropos));
        EXPECT_EQ(component->pos(), place.Bounds.topLeft());
        auto* label = qobject_cast<TLabel*>(component);
        if (label != nullptr && label->AutoSize())
            EXPECT_EQ(label->size(), TextExtent(label->Caption(), *label->Font()));
        else
            EXPECT_EQ(component->size(), place.Bounds.size());
    }
}

TEST_F(AboutTest, TheLayoutsTextsAndSettings) {
    EXPECT_EQ(Fapropos->Label1->Caption(), QStringLiteral("Pelmira version 1.0 "));
    EXPECT_EQ(Fapropos->Label3->Caption(), QStringLiteral("FREEWARE"));
    EXPECT_EQ(Fapropos->Label5->Caption(), QStringLiteral("Pour des Sharewares et des Freewares Français de qualité :"));
    EXPECT_EQ(Fapropos->Label10->Caption(), QStringLiteral("Adresse postale et electronique :"));
    EXPECT_EQ(Fapropos->Label12->Caption(), QStringLiteral("30/12/97"));
    EXPECT_EQ(Fapropos->Button1->Caption(), QStringLiteral("&Ok"));
    EXPECT_EQ(Fapropos->Button1->TabOrder(), 0);
    // mrNone means a click on the button sets no modal result of its own.
    EXPECT_EQ(Fapropos->Button1->ModalResult(), mrNone);
    EXPECT_EQ(Fapropos->Label3->Alignment(), taCenter);
    EXPECT_FALSE(Fapropos->Label3->AutoSize());
    EXPECT_EQ(Fapropos->Bevel4->Style(), bsRaised);
    for (TBevel* bevel : {Fapropos->Bevel1, Fapropos->Bevel2, Fapropos->Bevel3, Fapropos->Bevel4})
        EXPECT_EQ(bevel->Shape(), bsBox) << bevel->Name().toStdString();
    for (TBevel* bevel : {Fapropos->Bevel1, Fapropos->Bevel2, Fapropos->Bevel3})
        EXPECT_EQ(bevel->Style(), bsLowered) << bevel->Name().toStdString();
    EXPECT_TRUE(Fapropos->Image1->AutoSize());
    EXPECT_FALSE(Fapropos->Image1->Stretch());
    EXPECT_FALSE(Fapropos->Image1->Center());
    // findChildren searches recursively, so every label under the client area must be opaque on
    // the dialog colour with a caption. All of them must auto-size except Label3, whose fixed
    // width lets the look test find its text centred.
    for (TLabel* label : Fapropos->ClientArea()->findChildren<TLabel*>()) {
        SCOPED_TRACE(label->Name().toStdString());
        EXPECT_FALSE(label->Transparent());
        EXPECT_EQ(label->BackgroundColor(), clBtnFace);
        EXPECT_FALSE(label->Caption().isEmpty());
        EXPECT_EQ(label->AutoSize(), label != Fapropos->Label3);
    }
}

// Every label except Label12, which has its own smaller font, takes the form's font. Label1 and
// Label6 take it in bold, so they must drop ParentFont.
TEST_F(AboutTest, LabelsUseTheFormsFontButTheBoldTwoAndTheSmallDate) {
    for (TLabel* label : Fapropos->ClientArea()->findChildren<TLabel*>()) {
        SCOPED_TRACE(label->Name().toStdString());
        const TFont& font = *label->Font();
        EXPECT_EQ(font.Color(), clWindowText);
        if (label == Fapropos->Label12) {
            EXPECT_FALSE(label->ParentFont());
            EXPECT_EQ(font.Name(), QStringLiteral("Arial"));
            EXPECT_EQ(font.Height(), -9);
            EXPECT_EQ(font.Charset(), ANSI_CHARSET);
            EXPECT_EQ(font.Style(), TFontStyles());
            // ToQFont must map Label12's font to that first family and turn the height of -9 into
            // a pixel size of 9.
            EXPECT_EQ(font.ToQFont().families().value(0), QStringLiteral("Liberation Sans"));
            EXPECT_EQ(font.ToQFont().pixelSize(), 9);
            continue;
        }
        const bool bold = label == Fapropos->Label1 || label == Fapropos->Label6;
        EXPECT_EQ(label->ParentFont(), !bold);
        EXPECT_EQ(font.Name(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(font.Height(), -11);
        EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
        EXPECT_EQ(font.Style(), bold ? TFontStyles(fsBold) : TFontStyles());
    }
    EXPECT_TRUE(Fapropos->Button1->ParentFont());
}

// The maker's details are ours to choose; chosen texts must still fit the bands they sit in,
// and texts side by side must read as apart.
TEST_F(AboutTest, TextsFitTheirBandsAndOverlapNothing) {
    // The gap widens each label sideways only. Label10 spans x 8 to 161, so it widens to 0 to 169,
    // and a label on the same rows must start at x 170 or later, leaving 8 clear pixels. Labels
    // stacked above one another must merely not overlap.
    constexpr int MinimumGap = 8;
    const QRect client = Fapropos->ClientArea()->rect();
    const QList<TLabel*> labels = Fapropos->ClientArea()->findChildren<TLabel*>();
    for (TLabel* label : labels) {
        SCOPED_TRACE(label->Name().toStdString());
        EXPECT_TRUE(client.contains(label->geometry()));
        EXPECT_FALSE(label->geometry().intersects(Fapropos->Image1->geometry()));
        EXPECT_FALSE(label->geometry().intersects(Fapropos->Button1->geometry()));
        // adjusted(-8, 0, 8, 0) moves the left edge 8 to the left and the right edge 8 to the
        // right, keeping top and bottom.
        const QRect withGap = label->geometry().adjusted(-MinimumGap, 0, MinimumGap, 0);
        for (TLabel* other : labels)
            EXPECT_TRUE(other == label || !withGap.intersects(other->geometry())) << other->Name().toStdString();
        for (TBevel* bevel : Fapropos->ClientArea()->findChildren<TBevel*>()) {
            // Shrinking the bevel by one pixel means a label that touches a bevel must lie wholly
            // inside it, off its one-pixel edge, so text never crosses a frame line.
            const QRect inside = bevel->geometry().adjusted(1, 1, -1, -1);
            const bool apart = !label->geometry().intersects(bevel->geometry());
            EXPECT_TRUE(apart || inside.contains(label->geometry())) << bevel->Name().toStdString();
        }
    }
    // Label1 to Label3 must lie inside the top frame, and Label6 inside the raised Bevel4 beside
    // the button.
    const QRect topFrame = Fapropos->Bevel2->geometry().adjusted(1, 1, -1, -1);
    for (TLabel* label : {Fapropos->Label1, Fapropos->Label2, Fapropos->Label3})
        EXPECT_TRUE(topFrame.contains(label->geometry())) << label->Name().toStdString();
    EXPECT_TRUE(Fapropos->Bevel4->geometry().adjusted(1, 1, -1, -1).contains(Fapropos->Label6->geometry()));
}

}  // namespace
