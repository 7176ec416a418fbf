// TForm: a top-level window of the program. Its frame and title bar are drawn by the layer
// (a frameless Qt window), and its controls live in the client area, a child widget whose
// coordinates are the layout's own: a layout reader creates the form's controls with
// ClientArea() as their parent.
//
// A form subclass reads its layout in its constructor. OnCreate fires at the first call of
// Loaded(); later calls do nothing. TApplication::CreateForm calls it once the form is built
// and stored in its reference, so the creation handler already finds the form's global set;
// a form made without CreateForm calls Loaded() itself once its layout is read.
//
// Its frame and title bar are a TWindowFrame of its own. A form is created hidden; showing it
// activates it and, when nothing in it has the focus yet, focuses its first tab stop.
#pragma once

#include <QIcon>

#include "control.h"

class TFormKeys;
class TModalSession;
class TWindowFrame;

class TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Vcl::TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(QIcon Icon READ Icon WRITE SetIcon)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    // The screen resolution and font height a layout was designed at; kept, not used: the
    // layer draws at the layout's own pixels.
    Q_PROPERTY(int PixelsPerInch MEMBER pixelsPerInch_)
    Q_PROPERTY(int TextHeight MEMBER textHeight_)

public:
    // owner: the application object when CreateForm makes the form; CreateForm takes the
    // ownership itself, so any owner (or none) leaves the form a top-level window.
    explicit TForm(QObject* owner = nullptr);
    ~TForm() override;

    Q_INVOKABLE QWidget* ClientArea() const;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int ClientWidth() const;
    void SetClientWidth(int clientWidth);
    int ClientHeight() const;
    void SetClientHeight(int clientHeight);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle borderStyle);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons borderIcons);
    QIcon Icon() const { return icon_; }
    void SetIcon(const QIcon& icon);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult modalResult);

    QAccessible::Role AccessibleRole() const override;
    QString AccessibleCaption() const override { return caption_; }

    // Fires OnCreate, the first time only.
    void Loaded();

    // Shows the form modally and returns its modal result once it is non-zero, or mrCancel
    // when the application is told to terminate meanwhile.
    TModalResult ShowModal();
    // On a modally shown form: sets ModalResult to mrCancel. Otherwise hides the form, and
    // when it is the main form, terminates the application.
    void Close();

    TWindowFrame& Frame() const { return *frame_; }

    // Moves the focus to the next (or previous) tab stop after the focused control.
    void SelectNext(bool forward);

    void setVisible(bool visible) override;
    // Makes the shown form the active window.
    void Activate();

signals:
    void OnCreate(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool HasFixedSize() const;
    void ResizeForClient(const QSize& clientSize);
    void FocusFirstControl();

    QWidget* clientArea_;
    TFormKeys* keys_;
    TWindowFrame* frame_;
    QString caption_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = TBorderIcons(biSystemMenu) | biMinimize | biMaximize;
    QIcon icon_;
    TModalResult modalResult_ = mrNone;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    TModalSession* modalSession_ = nullptr;
    bool created_ = false;
};
