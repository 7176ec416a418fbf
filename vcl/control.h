// TControl: the base of every visible component. A control is a Qt widget placed in its
// parent's client coordinates; its properties read as Left() / SetLeft(int) and are declared
// to the meta-object system under the names a form layout uses.
//
// TGraphicControl: a control without a window of its own in the classic sense: it is not
// opaque, takes no focus and no mouse input, and always lies below its windowed siblings.
//
// TWinControl: a control that can take the keyboard focus, in its parent's tab order.
#pragma once

#include <QAccessible>
#include <QWidget>

#include "font.h"
#include "vcl_types.h"

class TControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    // The name a screen reader speaks for a control that shows no text (see accessibility.h).
    Q_PROPERTY(QString AccessibleName READ accessibleName WRITE SetAccessibleName)
    // The words the platform's tooltip shows while the pointer rests on the control, when its
    // ShowHint is on (see form_hints.h). ParentShowHint, on by default, makes ShowHint its
    // parent's; setting ShowHint turns it off.
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)

public:
    explicit TControl(QWidget* parent);

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    int Left() const { return x(); }
    void SetLeft(int left);
    int Top() const { return y(); }
    void SetTop(int top);
    int Width() const { return width(); }
    void SetWidth(int width);
    int Height() const { return height(); }
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    TFont* Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);
    void SetAccessibleName(const QString& name);
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const;
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    // What the control is to assistive technology, the name its own text gives (empty when it
    // shows none) and the value it shows (see accessibility.h).
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::Client; }
    virtual QString AccessibleCaption() const { return {}; }
    virtual QString AccessibleValue() const { return {}; }
    // Whether the control is a level of its own in the accessible tree; the controls inside one
    // that is not count as its parent's children.
    virtual bool IsAccessibleLevel() const { return true; }
    // Whether the controls inside this one that show no text of their own take its name.
    virtual bool NamesItsContents() const { return false; }
    // What the control shows, told in words for whoever cannot see it; empty when its name
    // says enough. A new description is announced once it has settled (see accessibility.h).
    QString AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const QString& description);
    // The interface assistive technology reads the control through; presenter is the widget
    // that stands for it in the tree (see AccessiblePresenter).
    virtual QAccessibleInterface* CreateAccessibleInterface(QWidget* presenter);

    // A layout reader sets a control's properties one by one. Between BeginReading() and
    // EndReading() what depends on several of them, such as an auto-sized label's size in its
    // font, waits; EndReading() then does it once, through PropertiesRead().
    void BeginReading() { reading_ = true; }
    void EndReading();
    bool Reading() const { return reading_; }

signals:
    void OnClick(QObject* Sender);

protected:
    // Where a change of font or colour shows; the default repaints the control.
    virtual void FontChanged();
    virtual void PropertiesRead() {}

private:
    TAlign align_ = alNone;
    TColor color_ = clBtnFace;
    TFont* font_;
    bool parentFont_ = true;
    QString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    QString accessibleDescription_;
    bool reading_ = false;
};

class TGraphicControl : public TControl {
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget* parent);

    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }
};

class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)

public:
    explicit TWinControl(QWidget* parent);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
    bool TabStop() const { return tabStop_; }
    // A control whose focus lives in a part of it passes the setting on to that part. A tab
    // stop takes the focus by Tab from Qt; a press gives it through the control itself, once the
    // control has taken the press (see FocusByMouse).
    virtual void SetTabStop(bool tabStop);

protected:
    // Qt's own focus on a click comes before the press reaches the control, and moving the
    // focus may run handlers that handle waiting input: the release of a quick click would
    // then come before its press. So a control takes the press first, then the focus.
    void FocusByMouse();

private:
    int tabOrder_ = -1;
    bool tabStop_ = false;
};

// Whether a control draws itself enabled: it is, unless it or a parent inside its window is
// disabled. A window disabled as a whole, as a modal form disables the others, keeps its look.
bool DrawsEnabled(const QWidget& control);
