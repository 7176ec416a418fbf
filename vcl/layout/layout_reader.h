// Builds a form from its layout (see layout_parser.h): sets the form's own properties, creates
// the components the layout names through the component registry, sets their properties,
// binds each component to the form's field of the same name and each event to the form's
// handler of the name given.
//
// What a form class provides, all through Qt's meta-object system:
// - its class name is the class of the layout's top object ("object Form1: TForm1");
// - one field per component, a pointer property named as the component, written by the reader:
//       Q_PROPERTY(TShape* Shape1 MEMBER Shape1)   ...   TShape* Shape1 = nullptr;
// - one public slot per handler, taking the sender: void FormCreate(QObject* Sender);
// - optionally Q_INVOKABLE QWidget* ClientArea() const: the widget that its visual components
//   are placed in, when that is not the form widget itself. A visual component holding others
//   (a group box) may provide it too.
//
// Layout lines and what they do:
// - "Name = value" writes the Q_PROPERTY Name: integers, strings, True/False, enum texts
//   (Q_ENUM), sets of flags (Q_FLAG), and for a QIcon, QPixmap or QImage property a string
//   naming the picture's file or resource;
// - "Font.Height = -11" writes Height on the QObject that the pointer property Font returns;
//   writing into Font also turns the object's ParentFont off, when it has one;
// - "OnClick = BproposClick" connects the object's signal OnClick(QObject*) to the form's slot
//   BproposClick(QObject*), directly.
// A visual component (a QWidget) is created inside its enclosing object's client area, any
// other one with the form as its owner. A control is told once the whole layout is read
// (TControl::EndReading), so that what depends on several of its properties is done once.
// Everything the reader cannot resolve throws a TLayoutError naming the file, the line and
// the name.
#pragma once

#include <QObject>
#include <QString>

#include "layout_parser.h"

// Reads the UTF-8 layout at path, a Qt resource (":/app/TFORM1.txt") or a file.
void ReadLayout(QObject* form, const QString& path);

// The same from the text itself; fileName only names it in messages.
void ReadLayoutText(QObject* form, const QString& text, const QString& fileName);
